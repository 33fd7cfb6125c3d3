#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// A rampage started or was prolonged (true), or ended (false).
class RampageFatalityStateChangedEvent : public IObserverEvent {
public:
    explicit RampageFatalityStateChangedEvent(bool state) : state_(state) {}

    bool State() const { return state_; }

private:
    bool state_;
};

} // namespace vexium

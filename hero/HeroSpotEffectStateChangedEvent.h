#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The standing-still bonus switched on or off.
class HeroSpotEffectStateChangedEvent : public IObserverEvent {
public:
    explicit HeroSpotEffectStateChangedEvent(bool activated) : activated_(activated) {}

    bool Activated() const { return activated_; }

private:
    bool activated_;
};

} // namespace vexium

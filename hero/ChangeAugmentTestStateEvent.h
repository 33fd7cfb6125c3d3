#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The augment test mode (every augment spawned at a random level) is switched on or off.
class ChangeAugmentTestStateEvent : public IObserverEvent {
public:
    explicit ChangeAugmentTestStateEvent(bool activated) : activated_(activated) {}

    bool Activated() const { return activated_; }

private:
    bool activated_;
};

} // namespace vexium

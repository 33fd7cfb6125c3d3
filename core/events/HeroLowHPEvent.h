#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The hero's low-health state, reported when the hero takes damage, is revived or regenerates.
class HeroLowHPEvent : public IObserverEvent {
public:
    explicit HeroLowHPEvent(bool activated) : activated_(activated) {}

    // True while the low-health state is on.
    bool Activated() const { return activated_; }

private:
    bool activated_;
};

} // namespace vexium

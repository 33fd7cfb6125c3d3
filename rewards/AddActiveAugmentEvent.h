#pragma once

#include "core/events/IObserverEvent.h"
#include "data/augments/AugmentType.h"

namespace vexium {

// An augment's run level became 1 (a level-up pick, a lucky-case prize, or an equipped augment at
// the run's start): it joins the run.
class AddActiveAugmentEvent : public IObserverEvent {
public:
    explicit AddActiveAugmentEvent(AugmentType augmentTypeToAdd) : augmentTypeToAdd_(augmentTypeToAdd) {}

    AugmentType AugmentTypeToAdd() const { return augmentTypeToAdd_; }

private:
    AugmentType augmentTypeToAdd_;
};

} // namespace vexium

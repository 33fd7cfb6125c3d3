#pragma once

#include "core/events/IObserverEvent.h"
#include "data/augments/AugmentType.h"

#include <utility>
#include <vector>

namespace vexium {

// The types present in the run's augment map, after a change.
class ActiveAugmentsCollectionChangedEvent : public IObserverEvent {
public:
    explicit ActiveAugmentsCollectionChangedEvent(std::vector<AugmentType> activeAugments)
        : activeAugments_(std::move(activeAugments)) {}

    const std::vector<AugmentType>& ActiveAugments() const { return activeAugments_; }

private:
    std::vector<AugmentType> activeAugments_;
};

} // namespace vexium

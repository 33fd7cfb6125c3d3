#pragma once

#include "core/events/IObserverEvent.h"
#include "data/augments/AugmentVariant.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// Opens the lucky train reel with the augments it may land on; `CompleteAction` runs once it has.
class LuckyTrainActivatedEvent : public IObserverEvent {
public:
    LuckyTrainActivatedEvent(std::vector<AugmentVariant> availableAugments,
                             std::function<void()> completeAction)
        : availableAugments_(std::move(availableAugments)), completeAction_(std::move(completeAction)) {}

    const std::vector<AugmentVariant>& AvailableAugments() const { return availableAugments_; }
    const std::function<void()>& CompleteAction() const { return completeAction_; }

private:
    std::vector<AugmentVariant> availableAugments_;
    std::function<void()> completeAction_;
};

} // namespace vexium

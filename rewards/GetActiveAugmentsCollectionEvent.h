#pragma once

#include "core/events/IObserverEvent.h"
#include "data/augments/AugmentType.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// A request for the augments active in the run: the run's augments answer during the publish by
// calling the callback with their list.
class GetActiveAugmentsCollectionEvent : public IObserverEvent {
public:
    using Callback = std::function<void(const std::vector<AugmentType>&)>;

    explicit GetActiveAugmentsCollectionEvent(Callback callback)
        : getActivatedAugmentsAction_(std::move(callback)) {}

    const Callback& GetActivatedAugmentsAction() const { return getActivatedAugmentsAction_; }

private:
    Callback getActivatedAugmentsAction_;
};

} // namespace vexium

#pragma once

#include "core/events/IObserverEvent.h"
#include "powers/model/FatalityType.h"

#include <utility>
#include <vector>

namespace vexium {

// The run's fatalities after a spawn, in the order they joined.
class ActiveFatalitiesCollectionChangedEvent : public IObserverEvent {
public:
    explicit ActiveFatalitiesCollectionChangedEvent(std::vector<FatalityType> activeFatalities)
        : activeFatalities_(std::move(activeFatalities)) {}

    const std::vector<FatalityType>& ActiveFatalities() const { return activeFatalities_; }

private:
    std::vector<FatalityType> activeFatalities_;
};

} // namespace vexium

/*
 * Carries a callback to the holder of the run's fatalities, so the asker receives the types
 * without needing a reference to FatalitiesSpawnControl.
 */
#pragma once

#include "core/events/IObserverEvent.h"
#include "powers/model/FatalityType.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// Asks for the run's fatalities; answered at once through the callback.
class GetActiveFatalitiesCollectionEvent : public IObserverEvent {
public:
    using Callback = std::function<void(const std::vector<FatalityType>&)>;

    explicit GetActiveFatalitiesCollectionEvent(Callback getActivatedFatalitiesAction)
        : getActivatedFatalitiesAction_(std::move(getActivatedFatalitiesAction)) {}

    // May be an empty function, since the constructor takes any callback unchecked; a handler has
    // to test it before calling.
    const Callback& GetActivatedFatalitiesAction() const { return getActivatedFatalitiesAction_; }

private:
    Callback getActivatedFatalitiesAction_;
};

} // namespace vexium

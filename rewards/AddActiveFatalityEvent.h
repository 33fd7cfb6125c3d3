#pragma once

#include "core/events/IObserverEvent.h"
#include "powers/model/FatalityType.h"

namespace vexium {

// A fatality recipe is complete (a level-up pick or a lucky-case prize): asks to add the fatality to
// the run.
class AddActiveFatalityEvent : public IObserverEvent {
public:
    explicit AddActiveFatalityEvent(FatalityType addedFatality) : addedFatality_(addedFatality) {}

    FatalityType AddedFatality() const { return addedFatality_; }

private:
    FatalityType addedFatality_;
};

} // namespace vexium

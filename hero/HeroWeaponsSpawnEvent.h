#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The weapons the hero holds changed: 1 once the saved weapon is equipped, 2 with the second copy.
class HeroWeaponsSpawnEvent : public IObserverEvent {
public:
    explicit HeroWeaponsSpawnEvent(int weaponsCount) : weaponsCount_(weaponsCount) {}

    int WeaponsCount() const { return weaponsCount_; }

private:
    int weaponsCount_;
};

} // namespace vexium

#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// One of the hero's own weapons starts a reload with shots left in its clip.
class CharacterReloadEvent : public IObserverEvent {
public:
    explicit CharacterReloadEvent(int weaponIndex) : weaponIndex_(weaponIndex) {}

    // The weapon's place in the hero's weapons container.
    int WeaponIndex() const { return weaponIndex_; }

private:
    int weaponIndex_;
};

} // namespace vexium

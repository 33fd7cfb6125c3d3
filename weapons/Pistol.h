#pragma once

#include "weapons/Weapon.h"

namespace vexium {

// The plain firearm: one bullet per shot along the aim.
class Pistol : public Weapon {
protected:
    engine::RoutineHandle Shoot() override;
    // The shot: its cue, the shoot animation, the aim, the interval cooldown and the bullet.
    void FireEvent(engine::Vector3 direction);
};

} // namespace vexium

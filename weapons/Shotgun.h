#pragma once

#include "weapons/Weapon.h"

#include <vector>

namespace vexium {

// A close-range firearm: each shot is a fan of pellets spread evenly about the aim, every pellet
// with the full damage; the pellets' own rule turns their damage by the target's distance.
class Shotgun : public Weapon {
public:
    // The angles of the fan, in degrees counter-clockwise of the aim: `count` steps of `spread`,
    // centred on the aim.
    static std::vector<float> PelletAngles(int count, float spread);

protected:
    engine::RoutineHandle Shoot() override;
    void FireEvent(engine::Vector3 direction);
};

} // namespace vexium

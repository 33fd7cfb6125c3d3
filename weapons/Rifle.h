#pragma once

#include "weapons/Weapon.h"

namespace vexium {

// A fast firearm whose bullets stray up to its spread counter-clockwise of the aim; its clip grows
// twice as fast above the growth level.
class Rifle : public Weapon {
protected:
    void SetMagazineSize() override;
    engine::RoutineHandle Shoot() override;
    void FireEvent(engine::Vector3 direction);
};

} // namespace vexium

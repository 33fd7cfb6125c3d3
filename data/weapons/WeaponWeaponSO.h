#pragma once

#include "data/weapons/WeaponType.h"

#include <memory>
#include <vector>

namespace vexium {

// Defined with the weapons themselves; only carried here.
class WeaponSO;

struct WeaponsSO {
    WeaponType type{};
    std::shared_ptr<WeaponSO> weapon;
};

// The weapon config of each weapon; the first row of a type counts.
struct WeaponWeaponSO {
    std::vector<WeaponsSO> weaponSO;
};

} // namespace vexium

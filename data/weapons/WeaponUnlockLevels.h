#pragma once

#include "data/weapons/WeaponType.h"

#include <optional>

namespace vexium {

// The account level whose level-up reward hands the player a weapon, as every screen that tells the
// player when a weapon comes names it: the Pistol from the start, the Shotgun at 7, the Sniper at 10
// and the Rifle at 15. The LightWhip and the Lopata come from the store only, so they have none.
constexpr std::optional<int> WeaponUnlockLevel(WeaponType type) {
    switch (type) {
    case WeaponType::Pistol:
        return 1;
    case WeaponType::Shotgun:
        return 7;
    case WeaponType::Sniper:
        return 10;
    case WeaponType::Rifle:
        return 15;
    case WeaponType::LightWhip:
    case WeaponType::Lopata:
        break;
    }
    return std::nullopt;
}

} // namespace vexium

#pragma once

#include "data/weapons/WeaponType.h"

#include <string>
#include <vector>

namespace vexium {

struct WeaponSprite {
    WeaponType type{};
    // Sprite asset id.
    std::string image;
};

// The picture of each weapon; the first row of a type counts.
struct WeaponSpritesSO {
    std::vector<WeaponSprite> weaponSprites;
};

} // namespace vexium

#pragma once

#include "data/weapons/WeaponStatsType.h"

#include <string>
#include <vector>

namespace vexium {

struct WeaponStatIcons {
    WeaponStatsType type{};
    // Sprite asset id.
    std::string icon;
};

// The icon of each weapon stat, shown by the weaponry stat rows.
struct WeaponStatIconsSO {
    std::vector<WeaponStatIcons> iconsList;
};

} // namespace vexium

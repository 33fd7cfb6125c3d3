#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The advanced perks of the evolve tree, bought for coins and Vexium together.
enum class TreePerksAdvanced : int {
    HealthFromHearts = 0,
    CoinsFromEnemies = 1,
    DamageFromRanged = 2,
    XpMultiplier = 3,
    AoeDamageReduction = 4,
};

template <> struct EnumNames<TreePerksAdvanced> {
    static constexpr EnumNameEntry<TreePerksAdvanced> entries[] = {
        {TreePerksAdvanced::HealthFromHearts, "HealthFromHearts"},
        {TreePerksAdvanced::CoinsFromEnemies, "CoinsFromEnemies"},
        {TreePerksAdvanced::DamageFromRanged, "DamageFromRanged"},
        {TreePerksAdvanced::XpMultiplier, "XpMultiplier"},
        {TreePerksAdvanced::AoeDamageReduction, "AoeDamageReduction"},
    };
};

} // namespace vexium

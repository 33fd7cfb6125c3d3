#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The four upgradable stats of a weapon.
enum class WeaponStatsType : int {
    Damage = 0,
    AttackSpeed = 1,
    CritChance = 2,
    KnockBack = 3,
};

template <> struct EnumNames<WeaponStatsType> {
    static constexpr EnumNameEntry<WeaponStatsType> entries[] = {
        {WeaponStatsType::Damage, "Damage"},
        {WeaponStatsType::AttackSpeed, "AttackSpeed"},
        {WeaponStatsType::CritChance, "CritChance"},
        {WeaponStatsType::KnockBack, "KnockBack"},
    };
};

} // namespace vexium

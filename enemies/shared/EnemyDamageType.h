#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// How an enemy hurts the hero; the hero's damage-reduction perks key on it.
enum class EnemyDamageType {
    Melee = 0,
    Ranged = 1,
    MeleeAoe = 2,
    RangedAoe = 3,
};

template <> struct EnumNames<EnemyDamageType> {
    static constexpr EnumNameEntry<EnemyDamageType> entries[] = {
        {EnemyDamageType::Melee, "Melee"},
        {EnemyDamageType::Ranged, "Ranged"},
        {EnemyDamageType::MeleeAoe, "MeleeAoe"},
        {EnemyDamageType::RangedAoe, "RangedAoe"},
    };
};

} // namespace vexium

#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// How far the hero stands from a boss, in five classes; each unique attack starts only in its own.
enum class AttackRangeType {
    ExtraMelee = 0,
    Melee = 1,
    Middle = 2,
    Ranged = 3,
    Unlimited = 4,
};

template <> struct EnumNames<AttackRangeType> {
    static constexpr EnumNameEntry<AttackRangeType> entries[] = {
        {AttackRangeType::ExtraMelee, "ExtraMelee"}, {AttackRangeType::Melee, "Melee"},
        {AttackRangeType::Middle, "Middle"},         {AttackRangeType::Ranged, "Ranged"},
        {AttackRangeType::Unlimited, "Unlimited"},
    };
};

} // namespace vexium

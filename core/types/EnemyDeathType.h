#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The colour of an enemy's death poof; key of the death-animation pools.
enum class EnemyDeathType {
    Blue = 0,
    Green = 1,
    Purple = 2,
    Red = 3,
    None = 4,
    Gold = 5,
};

template <> struct EnumNames<EnemyDeathType> {
    static constexpr EnumNameEntry<EnemyDeathType> entries[] = {
        {EnemyDeathType::Blue, "Blue"}, {EnemyDeathType::Green, "Green"}, {EnemyDeathType::Purple, "Purple"},
        {EnemyDeathType::Red, "Red"},   {EnemyDeathType::None, "None"},   {EnemyDeathType::Gold, "Gold"},
    };
};

} // namespace vexium

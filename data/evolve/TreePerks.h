#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The basic perks of the evolve tree.
enum class TreePerks : int {
    Dodge = 0,
    Health = 1,
    Armor = 2,
    Speed = 3,
};

template <> struct EnumNames<TreePerks> {
    static constexpr EnumNameEntry<TreePerks> entries[] = {
        {TreePerks::Dodge, "Dodge"},
        {TreePerks::Health, "Health"},
        {TreePerks::Armor, "Armor"},
        {TreePerks::Speed, "Speed"},
    };
};

} // namespace vexium

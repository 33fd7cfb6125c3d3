#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The rarity of a weapon or an augment.
enum class ItemTier {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

template <> struct EnumNames<ItemTier> {
    static constexpr EnumNameEntry<ItemTier> entries[] = {
        {ItemTier::Common, "Common"},
        {ItemTier::Rare, "Rare"},
        {ItemTier::Epic, "Epic"},
        {ItemTier::Legendary, "Legendary"},
    };
};

} // namespace vexium

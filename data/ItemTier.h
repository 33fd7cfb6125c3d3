#pragma once

namespace vexium {

// The rarity of a weapon or an augment.
enum class ItemTier {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

} // namespace vexium

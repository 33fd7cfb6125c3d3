#pragma once

#include "core/types/ItemTier.h"
#include "engine/math/Color.h"

namespace vexium {

// The tier colours of augment names in a run's cards.
class ShopCardItem {
public:
    ShopCardItem() = delete;

    // Common white, Rare (126, 227, 1), Epic (202, 55, 233), Legendary (251, 218, 9), all opaque. Any
    // other value throws ArgumentOutOfRangeException naming "itemTier".
    static engine::Color GetColor(ItemTier itemTier);
};

} // namespace vexium

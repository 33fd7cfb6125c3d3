#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/types/ItemTier.h"
#include "data/augments/AugmentRarityView.h"

#include <utility>

namespace vexium {

// The rarity frames of each tier; it must hold every tier.
class AugmentsRaritySpritesSo {
public:
    AugmentsRaritySpritesSo() = default;
    explicit AugmentsRaritySpritesSo(GenericDictionary<ItemTier, AugmentRarityView> tierSpritesDict)
        : tierSpritesDict_(std::move(tierSpritesDict)) {}

    bool ContainsKey(ItemTier tier) const { return tierSpritesDict_.ContainsKey(tier); }
    // Throws std::out_of_range for a tier it does not hold.
    const AugmentRarityView& Item(ItemTier tier) const { return tierSpritesDict_[tier]; }

private:
    GenericDictionary<ItemTier, AugmentRarityView> tierSpritesDict_;
};

} // namespace vexium

/*
 * Maps tiers and weapon types to positions in the sprite arrays; a value without a picture of its
 * own falls back to entry 0, keeping lookups in bounds.
 */
#include "menus/weaponry/WeaponryGridLooks.h"

namespace vexium {

std::size_t WeaponryGridLooks::TierIndex(ItemTier tier) {
    switch (tier) {
    case ItemTier::Rare:
        return 1;
    case ItemTier::Epic:
        return 2;
    case ItemTier::Legendary:
        return 3;
    default:
        return 0;
    }
}

const std::string& WeaponryGridLooks::WeaponShard(WeaponType type) const {
    const int index = static_cast<int>(type);
    return weaponShardSprites[index >= 1 && index <= 5 ? static_cast<std::size_t>(index) : 0];
}

} // namespace vexium

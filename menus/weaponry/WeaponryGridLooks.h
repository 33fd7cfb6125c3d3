#pragma once

#include "core/types/ItemTier.h"
#include "data/weapons/WeaponType.h"
#include "engine/math/Vector.h"

#include <array>
#include <functional>
#include <string>

namespace vexium {

struct AugmentVariant;
struct WeaponVariant;

// What the weaponry grids share with their page: the tier frames, the shard pictures and the rating
// sprites, how the items stand in rows, and the cards a tapped item opens.
struct WeaponryGridLooks {
    std::array<std::string, 4> weaponTierSprites;
    std::array<std::string, 4> augmentTierSprites;
    // By WeaponType, Pistol first.
    std::array<std::string, 6> weaponShardSprites;
    std::array<std::string, 4> augmentShardSprites;
    std::array<std::string, 5> ratingSprites;
    engine::Vector2 cellSize{230.0f, 270.0f};
    int columns = 4;
    // The weapon card and the augment card of the page, opened by a tapped item; empty until the
    // page hands them over.
    std::function<void(const WeaponVariant&)> showWeaponInfo;
    std::function<void(const AugmentVariant&)> showAugmentInfo;

    // Rare 1, Epic 2, Legendary 3, anything else 0.
    static std::size_t TierIndex(ItemTier tier);
    const std::string& WeaponTierSprite(ItemTier tier) const { return weaponTierSprites[TierIndex(tier)]; }
    const std::string& AugmentTierSprite(ItemTier tier) const { return augmentTierSprites[TierIndex(tier)]; }
    const std::string& AugmentShardTier(ItemTier tier) const { return augmentShardSprites[TierIndex(tier)]; }
    const std::string& WeaponShard(WeaponType type) const;
};

} // namespace vexium

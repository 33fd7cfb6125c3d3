#pragma once

#include "data/augments/AugmentType.h"
#include "data/augments/AugmentVariant.h"
#include "data/weapons/WeaponType.h"
#include "data/weapons/WeaponVariant.h"

#include <string>
#include <vector>

namespace vexium {

// What the weaponry page's three grids list, and in which order. Sort order 0 is by level (by shards
// in the shards grid), 1 by quality (tier); both descending and stable, so entries with equal keys
// keep the order of the progress lists.
struct WeaponryGridEntries {
    WeaponryGridEntries() = delete;

    static constexpr int kByLevel = 0;
    static constexpr int kByQuality = 1;

    // Every weapon but the equipped one.
    static std::vector<WeaponVariant> Weapons(const std::vector<WeaponVariant>& weapons, WeaponType equipped,
                                              int sortOrder);
    // Every unlocked augment that sits in none of the equipped weapon's slots.
    static std::vector<AugmentVariant> Augments(const std::vector<AugmentVariant>& augments,
                                                const std::vector<AugmentType>& equippedSlots, int sortOrder);
    // Every weapon holding shards, the equipped and the locked ones included.
    static std::vector<WeaponVariant> ShardWeapons(const std::vector<WeaponVariant>& weapons, int sortOrder);
    // Every augment holding shards, but Magnet and Shield, which are never sold as shards.
    static std::vector<AugmentVariant> ShardAugments(const std::vector<AugmentVariant>& augments,
                                                     int sortOrder);
    // The locked augments that have received a shard, in the progress list's order: the augments
    // grid unlocks them.
    static std::vector<AugmentVariant> LockedWithShards(const std::vector<AugmentVariant>& augments);
};

// What one grid item shows.
struct WeaponryGridItemRules {
    WeaponryGridItemRules() = delete;

    // Shards to evolve from level L: 1 to unlock, 2 x L after.
    static int EvolveShards(int level) { return level == 0 ? 1 : 2 * level; }
    // "Lvl. MAX" at the augment's maximum, "Lvl. {L}" otherwise.
    static std::string AugmentLevelText(int level, int maxLevel);
    // An augment's dot: shards and coins enough to evolve it, below its maximum.
    static bool AugmentBadge(int level, int maxLevel, int shards, int coins, int coinsMultiplier);
    // A weapon's dot: an unlocked weapon with a stat to raise, or shards and coins enough to evolve it.
    static bool WeaponBadge(int level, int shards, int coins, int coinsMultiplier, bool statUpgradable);
    static constexpr int kRatingSprites = 5;
    // The rating sprite of a weapon at level L: one per ten levels, the top one from 41 on (above 50
    // too, so a strong weapon never shows a lower rating).
    static int RatingSprite(int level);
};

} // namespace vexium

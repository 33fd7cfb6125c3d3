/*
 * Turns copies of the progress lists into what the grids show, and works out an item's label, dot
 * and rating. Each list method filters into a new vector in source order, then hands it to one of
 * two sorters, which differ only in the key used when the order is not by quality;
 * LockedWithShards skips the sort. The callers' lists are never changed, so the results are
 * snapshots to be built again once a level or shard count moves. The item rules are plain
 * arithmetic on their arguments.
 */
#include "menus/weaponry/WeaponryGridEntries.h"

#include <algorithm>

namespace vexium {

namespace {

// Descending and stable by `key`.
template <class Record, class Key> void SortDescending(std::vector<Record>& records, Key key) {
    // The comparison must stay strict: with >= two equal keys would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(records.begin(), records.end(),
                     [&key](const Record& a, const Record& b) { return key(a) > key(b); });
}

template <class Record> void SortByLevelOrTier(std::vector<Record>& records, int sortOrder) {
    // A value other than kByQuality sorts by level, so an unknown order still gives a sorted list.
    if (sortOrder == WeaponryGridEntries::kByQuality) {
        SortDescending(records, [](const Record& r) { return static_cast<int>(r.Tier); });
    } else {
        SortDescending(records, [](const Record& r) { return r.Level; });
    }
}

template <class Record> void SortByShardsOrTier(std::vector<Record>& records, int sortOrder) {
    if (sortOrder == WeaponryGridEntries::kByQuality) {
        SortDescending(records, [](const Record& r) { return static_cast<int>(r.Tier); });
    } else {
        SortDescending(records, [](const Record& r) { return r.ShardsAmount; });
    }
}

} // namespace

std::vector<WeaponVariant> WeaponryGridEntries::Weapons(const std::vector<WeaponVariant>& weapons,
                                                        WeaponType equipped, int sortOrder) {
    std::vector<WeaponVariant> entries;
    std::copy_if(weapons.begin(), weapons.end(), std::back_inserter(entries),
                 [equipped](const WeaponVariant& w) { return w.Type != equipped; });
    SortByLevelOrTier(entries, sortOrder);
    return entries;
}

std::vector<AugmentVariant> WeaponryGridEntries::Augments(const std::vector<AugmentVariant>& augments,
                                                          const std::vector<AugmentType>& equippedSlots,
                                                          int sortOrder) {
    std::vector<AugmentVariant> entries;
    std::copy_if(augments.begin(), augments.end(), std::back_inserter(entries),
                 [&equippedSlots](const AugmentVariant& a) {
                     // Level 0 means locked. An augment drops out while any slot holds it and
                     // returns on the first build after it leaves the slots.
                     return a.Level > 0 && std::find(equippedSlots.begin(), equippedSlots.end(), a.Type) ==
                                               equippedSlots.end();
                 });
    SortByLevelOrTier(entries, sortOrder);
    return entries;
}

std::vector<WeaponVariant> WeaponryGridEntries::ShardWeapons(const std::vector<WeaponVariant>& weapons,
                                                             int sortOrder) {
    std::vector<WeaponVariant> entries;
    std::copy_if(weapons.begin(), weapons.end(), std::back_inserter(entries),
                 [](const WeaponVariant& w) { return w.ShardsAmount > 0; });
    SortByShardsOrTier(entries, sortOrder);
    return entries;
}

std::vector<AugmentVariant> WeaponryGridEntries::ShardAugments(const std::vector<AugmentVariant>& augments,
                                                               int sortOrder) {
    std::vector<AugmentVariant> entries;
    std::copy_if(augments.begin(), augments.end(), std::back_inserter(entries), [](const AugmentVariant& a) {
        return a.Type != AugmentType::Magnet && a.Type != AugmentType::Shield && a.ShardsAmount > 0;
    });
    SortByShardsOrTier(entries, sortOrder);
    return entries;
}

std::vector<AugmentVariant>
WeaponryGridEntries::LockedWithShards(const std::vector<AugmentVariant>& augments) {
    std::vector<AugmentVariant> entries;
    std::copy_if(augments.begin(), augments.end(), std::back_inserter(entries),
                 [](const AugmentVariant& a) { return a.Level == 0 && a.ShardsAmount > 0; });
    return entries;
}

std::string WeaponryGridItemRules::AugmentLevelText(int level, int maxLevel) {
    return level == maxLevel ? "Lvl. MAX" : "Lvl. " + std::to_string(level);
}

bool WeaponryGridItemRules::AugmentBadge(int level, int maxLevel, int shards, int coins,
                                         int coinsMultiplier) {
    // At level 3 with a multiplier of 100 this takes 6 shards and 400 coins. At the maximum level
    // no surplus lights the dot.
    return shards >= EvolveShards(level) && level != maxLevel && coins >= (level + 1) * coinsMultiplier;
}

bool WeaponryGridItemRules::WeaponBadge(int level, int shards, int coins, int coinsMultiplier,
                                        bool statUpgradable) {
    // At level 0 an upgradable stat is ignored and only the unlock price counts: 1 shard and one
    // coinsMultiplier of coins.
    if (level > 0 && statUpgradable) {
        return true;
    }
    return shards >= EvolveShards(level) && coins >= coinsMultiplier * (level + 1);
}

int WeaponryGridItemRules::RatingSprite(int level) {
    if (level <= 10) {
        return 0;
    }
    // Subtracting 1 keeps round levels in the lower band: 20 gives 19 / 10 = 1, while 21 gives 2.
    // Level 51 would give 5, past the last sprite, so the result is capped at 4.
    return std::min((level - 1) / 10, kRatingSprites - 1);
}

} // namespace vexium

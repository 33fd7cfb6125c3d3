// What the weaponry page's grids list and in which order, and what one grid item shows: the level
// label, the red dot and the rating sprite.

#include "menus/weaponry/WeaponryGridEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

// Checks which records the weaponry grids list, in what order, and what a grid item shows, by
// calling the rules directly on hand-made records without booting a game. The builders set the
// fields that the filters and sorts are tested on, and TypesOf cuts a returned list down to its
// types so that content and order are compared at once. The list tests share two constant lists,
// so a change to a level, tier, shard count or position there can change several expectations. The
// last test passes bare numbers to the item rules.
WeaponVariant Weapon(WeaponType type, ItemTier tier, int level, int shards) {
    WeaponVariant weapon;
    weapon.Type = type;
    weapon.Tier = tier;
    weapon.Level = level;
    weapon.ShardsAmount = shards;
    return weapon;
}

AugmentVariant Augment(AugmentType type, ItemTier tier, int level, int shards) {
    AugmentVariant augment;
    augment.Type = type;
    augment.Tier = tier;
    augment.Level = level;
    augment.ShardsAmount = shards;
    return augment;
}

// Type appears only in the result and cannot be deduced, so callers name both arguments. Their
// calls sit in an extra pair of parentheses because the comma between the template arguments would
// otherwise split the macro's arguments.
template <class Record, class Type> std::vector<Type> TypesOf(const std::vector<Record>& records) {
    std::vector<Type> types;
    for (const Record& record : records) {
        types.push_back(record.Type);
    }
    return types;
}

// In progress-list order: equal levels and equal tiers on purpose, so the sorts must keep the
// list's order among them.
const std::vector<WeaponVariant> kWeapons = {
    Weapon(WeaponType::Pistol, ItemTier::Common, 4, 0),
    Weapon(WeaponType::Shotgun, ItemTier::Rare, 2, 3),
    Weapon(WeaponType::Rifle, ItemTier::Rare, 4, 1),
    Weapon(WeaponType::Sniper, ItemTier::Epic, 0, 0),
    Weapon(WeaponType::LightWhip, ItemTier::Legendary, 0, 3),
    Weapon(WeaponType::Lopata, ItemTier::Legendary, 2, 0),
};

// The rows mix locked and unlocked augments with and without shards: DoubleWeapon and Shield are
// locked but hold shards, AirStrike is unlocked with none, and Waiver is locked with none.
const std::vector<AugmentVariant> kAugments = {
    Augment(AugmentType::Ricochet, ItemTier::Common, 3, 2),
    Augment(AugmentType::DoubleWeapon, ItemTier::Epic, 0, 3),
    Augment(AugmentType::AirStrike, ItemTier::Epic, 3, 0),
    Augment(AugmentType::Magnet, ItemTier::Rare, 1, 5),
    Augment(AugmentType::Shield, ItemTier::Legendary, 0, 2),
    Augment(AugmentType::Penetrate, ItemTier::Legendary, 5, 2),
    Augment(AugmentType::Waiver, ItemTier::Common, 0, 0),
};

TEST(WeaponryGridEntries, TheWeaponsGridListsAllButTheEquippedOneInAStableOrder) {
    using W = WeaponType;
    struct Case {
        WeaponType equipped;
        int order;
        std::vector<WeaponType> listed;
    };
    // By level with the Pistol equipped: Rifle at 4, then Shotgun and Lopata, both at 2, in list
    // order, then the locked Sniper and LightWhip at 0. By quality the LightWhip precedes the
    // Lopata, both Legendary, although its level is 0 against 2: a tie falls back to the list's
    // order and not to the level.
    const Case cases[] = {
        {W::Pistol,
         WeaponryGridEntries::kByLevel,
         {W::Rifle, W::Shotgun, W::Lopata, W::Sniper, W::LightWhip}},
        {W::Rifle,
         WeaponryGridEntries::kByLevel,
         {W::Pistol, W::Shotgun, W::Lopata, W::Sniper, W::LightWhip}},
        {W::Pistol,
         WeaponryGridEntries::kByQuality,
         {W::LightWhip, W::Lopata, W::Sniper, W::Shotgun, W::Rifle}},
        {W::Lopata,
         WeaponryGridEntries::kByQuality,
         {W::LightWhip, W::Sniper, W::Shotgun, W::Rifle, W::Pistol}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            (TypesOf<WeaponVariant, WeaponType>(WeaponryGridEntries::Weapons(kWeapons, c.equipped, c.order))),
            c.listed)
            << static_cast<int>(c.equipped) << " order " << c.order;
    }
}

TEST(WeaponryGridEntries, TheAugmentsGridListsUnlockedAugmentsOutOfTheSlots) {
    using A = AugmentType;
    // AirStrike is the one augment in a slot. None and Closed are slot states that match no
    // record, so they filter nothing out.
    const std::vector<AugmentType> slots = {A::AirStrike, A::None,   A::Closed,
                                            A::Closed,    A::Closed, A::Closed};
    // Levels 5, 3 and 1. The augments at level 0 are missing, whereas the weapons grid lists
    // locked weapons too.
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(
                  WeaponryGridEntries::Augments(kAugments, slots, WeaponryGridEntries::kByLevel))),
              (std::vector<AugmentType>{A::Penetrate, A::Ricochet, A::Magnet}));
    // Legendary, Rare, Common: Magnet now comes before Ricochet despite its lower level.
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(
                  WeaponryGridEntries::Augments(kAugments, slots, WeaponryGridEntries::kByQuality))),
              (std::vector<AugmentType>{A::Penetrate, A::Magnet, A::Ricochet}));
    // Taken out of its slot, an augment is listed again; equal levels keep the list's order.
    const std::vector<AugmentType> empty = {A::None, A::None, A::Closed, A::Closed, A::Closed, A::Closed};
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(
                  WeaponryGridEntries::Augments(kAugments, empty, WeaponryGridEntries::kByLevel))),
              (std::vector<AugmentType>{A::Penetrate, A::Ricochet, A::AirStrike, A::Magnet}));
}

TEST(WeaponryGridEntries, TheShardsGridListsEveryHolderButMagnetAndShield) {
    using A = AugmentType;
    using W = WeaponType;
    // In this grid the kByLevel order goes by shard count: Shotgun and LightWhip tie at 3 and keep
    // the list's order, then comes the Rifle with 1, although its level is the highest of the
    // three. Locked weapons are listed as long as they hold shards.
    EXPECT_EQ((TypesOf<WeaponVariant, WeaponType>(
                  WeaponryGridEntries::ShardWeapons(kWeapons, WeaponryGridEntries::kByLevel))),
              (std::vector<WeaponType>{W::Shotgun, W::LightWhip, W::Rifle}));
    EXPECT_EQ((TypesOf<WeaponVariant, WeaponType>(
                  WeaponryGridEntries::ShardWeapons(kWeapons, WeaponryGridEntries::kByQuality))),
              (std::vector<WeaponType>{W::LightWhip, W::Shotgun, W::Rifle}));
    // Magnet holds the most shards, 5, and is still left out, as is Shield with 2. DoubleWeapon
    // leads with 3, then Ricochet and Penetrate tie at 2.
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(
                  WeaponryGridEntries::ShardAugments(kAugments, WeaponryGridEntries::kByLevel))),
              (std::vector<AugmentType>{A::DoubleWeapon, A::Ricochet, A::Penetrate}));
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(
                  WeaponryGridEntries::ShardAugments(kAugments, WeaponryGridEntries::kByQuality))),
              (std::vector<AugmentType>{A::Penetrate, A::DoubleWeapon, A::Ricochet}));
    // The unlock pass takes locked holders only, Shield included: it is unlocked like any other.
    EXPECT_EQ((TypesOf<AugmentVariant, AugmentType>(WeaponryGridEntries::LockedWithShards(kAugments))),
              (std::vector<AugmentType>{A::DoubleWeapon, A::Shield}));
    // An empty list gives an empty grid.
    EXPECT_TRUE(WeaponryGridEntries::ShardWeapons({}, 0).empty());
}

TEST(WeaponryGridItemRules, LevelLabelsDotsAndRatings) {
    // The text switches to MAX when the level equals the top, and below it shows the number.
    EXPECT_EQ(WeaponryGridItemRules::AugmentLevelText(19, 19), "Lvl. MAX");
    EXPECT_EQ(WeaponryGridItemRules::AugmentLevelText(3, 19), "Lvl. 3");

    struct AugmentCase {
        int level, maxLevel, shards, coins;
        bool badge;
    };
    // With 100 coins per level: from level L the evolve asks 1 shard at 0, else 2 x L, and (L + 1) x 100.
    for (const AugmentCase& c : {AugmentCase{0, 19, 1, 100, true}, AugmentCase{0, 19, 0, 1000, false},
                                 AugmentCase{3, 19, 6, 400, true}, AugmentCase{3, 19, 5, 400, false},
                                 AugmentCase{3, 19, 6, 399, false}, AugmentCase{19, 19, 99, 99999, false}}) {
        EXPECT_EQ(WeaponryGridItemRules::AugmentBadge(c.level, c.maxLevel, c.shards, c.coins, 100), c.badge)
            << c.level << " " << c.shards << " " << c.coins;
    }

    struct WeaponCase {
        int level, shards, coins;
        bool statUpgradable, badge;
    };
    // With 200 coins per level, level 2 takes 4 shards and 3 x 200 = 600 coins. An upgradable stat
    // lights the dot by itself at level 2 without shards or coins, but not at level 0.
    for (const WeaponCase& c : {WeaponCase{2, 0, 0, true, true}, WeaponCase{0, 0, 0, true, false},
                                WeaponCase{0, 1, 200, false, true}, WeaponCase{2, 4, 600, false, true},
                                WeaponCase{2, 4, 599, false, false}, WeaponCase{2, 3, 600, false, false}}) {
        EXPECT_EQ(WeaponryGridItemRules::WeaponBadge(c.level, c.shards, c.coins, 200, c.statUpgradable),
                  c.badge)
            << c.level << " " << c.shards << " " << c.coins;
    }

    struct RatingCase {
        int level, sprite;
    };
    // The pairs sit on the borders: 10 still has sprite 0 and 11 has 1, 20 has 1 and 21 has 2, 40
    // has 3 and 41 has 4. Higher levels stay at 4, so the index does not grow past the last
    // rating.
    for (const RatingCase& c :
         {RatingCase{0, 0}, RatingCase{10, 0}, RatingCase{11, 1}, RatingCase{20, 1}, RatingCase{21, 2},
          RatingCase{40, 3}, RatingCase{41, 4}, RatingCase{50, 4}, RatingCase{51, 4}, RatingCase{90, 4}}) {
        EXPECT_EQ(WeaponryGridItemRules::RatingSprite(c.level), c.sprite) << c.level;
    }
}

} // namespace

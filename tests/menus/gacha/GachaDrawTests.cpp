// How a shard box is filled: the tier roll's odds, the shards a budget buys at each tier, what the
// player can win, and the legendary slot of a reroll.

#include "menus/MenuPlayer.h"

#include "core/utilities/ArgumentException.h"
#include "engine/platform/Random.h"
#include "menus/gacha/GachaDraw.h"
#include "popups/RewardToShardHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Tests the steps that make a shard box one by one: a roll becomes a tier, the player's items
// become candidates, some names are chosen, a budget is turned into shards, and a reroll gets its
// legendary slot. Most steps work on plain values and a seeded generator, while the legendary slot
// is checked against a player's data controllers. As the draws differ by seed, the tests check
// totals, ranges and membership over several seeds, and an exact box where a single item leaves
// nothing to chance.
int TotalShards(const std::vector<RewardWithAmount>& box) {
    return std::accumulate(box.begin(), box.end(), 0,
                           [](int sum, const RewardWithAmount& slot) { return sum + slot.amount; });
}

// A level of 0 stands for a weapon the player does not own, which keeps it out of the draw.
WeaponVariant Weapon(const std::string& name, int level) {
    WeaponVariant weapon;
    weapon.Name = name;
    weapon.Level = level;
    return weapon;
}

// The top level is needed beside the level, as an augment leaves the draw once the two are equal.
AugmentVariant Augment(const std::string& name, int level, int maxLevel) {
    AugmentVariant augment;
    augment.Name = name;
    augment.Level = level;
    augment.MaxLevel = maxLevel;
    return augment;
}

} // namespace

// Every tier takes exactly as many of the 37 rolls as its weight, and no roll falls outside them.
TEST(GachaDraw, EachTierTakesAsManyRollsAsItsWeight) {
    std::array<int, 4> rolls{};
    for (int roll = 0; roll < GachaDraw::kTotalRollWeight; ++roll) {
        // The tier's value serves as the index, so the four tiers must run from 0 to 3 in the
        // order of the weights.
        ++rolls[static_cast<std::size_t>(GachaDraw::TierOfRoll(roll))];
    }
    EXPECT_EQ(rolls, GachaDraw::kRollWeights);
    // 14 and 15 are the two sides of the border between Common and Rare. The total weight itself
    // is one past the last roll and throws rather than counting as the top tier.
    EXPECT_EQ(GachaDraw::TierOfRoll(14), ItemTier::Common);
    EXPECT_EQ(GachaDraw::TierOfRoll(15), ItemTier::Rare);
    EXPECT_EQ(GachaDraw::TierOfRoll(32), ItemTier::Legendary);
    EXPECT_THROW(GachaDraw::TierOfRoll(GachaDraw::kTotalRollWeight), ArgumentOutOfRangeException);
}

TEST(GachaDraw, TheBudgetBuysOneShardPerItemThenExtrasAtTheTiersPrice) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        int budget;
        ItemTier tier;
        int total;
    };
    const std::vector<std::string> lab = {"Pistol", "Ricochet"};
    const std::vector<std::string> secret = {"Pistol", "Ricochet", "Magnet", "Shield", "Waiver"};
    const Case cases[] = {
        {"lab, Common: 1 + 1 and 8 extra", lab, 100, ItemTier::Common, 10},
        {"lab, Rare: 1 + 1 and 3 extra", lab, 100, ItemTier::Rare, 5},
        {"lab, Epic: the budget is spent on the two", lab, 100, ItemTier::Epic, 2},
        {"lab, Legendary: 100 - 160 buys no extra", lab, 100, ItemTier::Legendary, 2},
        {"secret, Epic: 5 and 3 extra", secret, 400, ItemTier::Epic, 8},
        {"secret, Common", secret, 400, ItemTier::Common, 40},
        {"one item takes every extra", {"Pistol"}, 100, ItemTier::Common, 10},
        {"a budget below the items still gives one each", secret, 0, ItemTier::Common, 5},
    };
    // One shard per name comes first, whatever the budget. At the Common price of 10, two names
    // use 20 of 100 and the other 80 buys 8 more, 10 in all. At the Legendary price of 80 the two
    // already cost 160, so nothing is left for extras and the total stays 2.
    for (const Case& c : cases) {
        // The seed may move the extras between the items but must not change their number, so one
        // total serves all five seeds.
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            engine::Random random(seed);
            const std::vector<RewardWithAmount> box = GachaDraw::FillBox(c.names, c.budget, c.tier, random);
            ASSERT_EQ(box.size(), c.names.size()) << c.what;
            EXPECT_EQ(TotalShards(box), c.total) << c.what << ", seed " << seed;
            // The slots stand in the order of the names, which is what lets both be compared by
            // one index.
            for (std::size_t i = 0; i < box.size(); ++i) {
                EXPECT_EQ(box[i].type, RewardToShardHelper::GetRewardShardType(c.names[i])) << c.what;
                EXPECT_GE(box[i].amount, 1) << c.what;
                EXPECT_FALSE(box[i].isLvlReward) << c.what;
            }
        }
    }
    engine::Random random(1);
    EXPECT_TRUE(GachaDraw::FillBox({}, 100, ItemTier::Common, random).empty()) << "no names: no endless draw";
}

TEST(GachaDraw, APlayerWinsShardsOfOwnedWeaponsAndOfAugmentsBelowTheTop) {
    const std::vector<WeaponVariant> weapons = {Weapon("Pistol", 1), Weapon("Shotgun", 0),
                                                Weapon("Rifle", 3)};
    const std::vector<AugmentVariant> augments = {Augment("Ricochet", 0, 5), Augment("Magnet", 5, 5),
                                                  Augment("Shield", 2, 5)};
    // Shotgun is left out as not owned and Magnet as already at 5 of 5. Ricochet at level 0 stays
    // in, because augments can be won before they are unlocked.
    EXPECT_EQ(GachaDraw::Candidates(weapons, augments),
              (std::vector<std::string>{"Pistol", "Rifle", "Ricochet", "Shield"}))
        << "owned weapons, then augments below their top, locked ones too";

    // Only the Pistol owned and every augment at its top: a one-item box with every shard on it.
    const std::vector<std::string> onlyPistol =
        GachaDraw::Candidates({Weapon("Pistol", 1), Weapon("Sniper", 0)}, {Augment("Magnet", 5, 5)});
    ASSERT_EQ(onlyPistol, std::vector<std::string>{"Pistol"});
    engine::Random random(7);
    // Asking for five from a single name gives one, with no repeats to fill the box.
    const std::vector<std::string> chosen = GachaDraw::ChooseNames(onlyPistol, 5, random);
    ASSERT_EQ(chosen, std::vector<std::string>{"Pistol"});
    const std::vector<RewardWithAmount> box = GachaDraw::FillBox(chosen, 400, ItemTier::Epic, random);
    // The Epic budget of 400 pays for the first shard and 7 extras. With one slot they all land on
    // the Pistol, so the exact box can be expected under any seed.
    EXPECT_EQ(box, (std::vector<RewardWithAmount>{{RewardTypes::ShardWeaponPistol, 8, false}}));
}

TEST(GachaDraw, ChoosingTakesTheFirstAfterAShuffleEachNameOnce) {
    const std::vector<std::string> names = {"Pistol", "Rifle", "Ricochet", "Shield", "Magnet", "Waiver"};
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random random(seed);
        const std::vector<std::string> chosen = GachaDraw::ChooseNames(names, 5, random);
        // Five of six names are taken, so one is left out by the shuffle.
        ASSERT_EQ(chosen.size(), 5u);
        for (const std::string& name : chosen) {
            EXPECT_EQ(std::count(chosen.begin(), chosen.end(), name), 1) << name;
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        }
    }
    engine::Random random(1);
    // Three are asked for and three are listed, but the second Pistol is dropped, which leaves
    // two.
    EXPECT_EQ(GachaDraw::ChooseNames({"Pistol", "Pistol", "Rifle"}, 3, random).size(), 2u)
        << "a name listed twice is won once";
}

// A reroll's legendary slot replaces the first slot with 1 to 4 legendary shards of a weapon (one
// time in three) or an augment, over the draws of many seeds.
TEST(GachaDraw, TheLegendarySlotReplacesTheFirstSlot) {
    // Must be alive before the loop, as the tier lookups below go through the data controllers'
    // global accessors.
    menu_test::MenuPlayer player;
    int weapons = 0;
    int augments = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random random(seed);
        std::vector<RewardWithAmount> box = {{RewardTypes::ShardWeaponPistol, 7, false},
                                             {RewardTypes::ShardAugmentRicochet, 3, false}};
        GachaDraw::PutLegendarySlot(box, random);
        ASSERT_EQ(box.size(), 2u);
        // The second slot acts as a witness: it must come back with the same type, amount and
        // flag.
        EXPECT_EQ(box[1], (RewardWithAmount{RewardTypes::ShardAugmentRicochet, 3, false})) << "only slot 0";
        EXPECT_GE(box[0].amount, 1);
        EXPECT_LE(box[0].amount, 4);
        if (RewardToShardHelper::IsWeaponShard(box[0].type)) {
            ++weapons;
            // The slot holds a reward type, so it is turned back into a weapon type before the
            // data can tell its tier.
            const WeaponType type = RewardToShardHelper::WeaponRewardShardToAugmentType(box[0].type);
            EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(type).Tier, ItemTier::Legendary);
        } else {
            ASSERT_TRUE(RewardToShardHelper::IsAugmentShard(box[0].type));
            ++augments;
            const AugmentType type = RewardToShardHelper::AugmentRewardShardToAugmentType(box[0].type);
            EXPECT_EQ(AugmentsDataController::I()->GetAugmentByType(type).Tier, ItemTier::Legendary);
        }
    }
    // At one in three, 60 seeds give about 20 weapons and 40 augments. The bounds are much looser
    // than that, and the seeds are fixed, so the outcome repeats from run to run.
    EXPECT_GT(weapons, 5);
    EXPECT_GT(augments, weapons) << "two in three are augments";
}

// How the end-of-run screen shares a run's shards out, and the names and kinds of shard rewards.

#include "core/utilities/ArgumentException.h"
#include "engine/platform/Random.h"
#include "hud/ClockText.h"
#include "hud/ShardSplit.h"
#include "popups/RewardToShardHelper.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Draws many random splits with seeded generators and checks the parts SplitShards makes, their
// sum and the items that take them; then checks which shard kind a display name gives, and how
// ClockText writes a number of seconds. The tests share no state but kManyItems, and those that
// draw make their own generator, so one test's draws do not depend on another's. The list has six
// names, one more than the largest split checked here, so each part finds an item.
const std::vector<std::string> kManyItems = {"Pistol", "Shotgun", "Ricochet", "Magnet", "Shield", "Waiver"};

TEST(ShardSplit, TheShardsKeptAndTheNumberOfPartsFollowTheTotal) {
    struct Case {
        int total;
        int kept;
        std::set<int> partCounts;
    };
    // Eight shards are the most that is kept: totals of 9 and 100 both give parts adding up to 8.
    // Zero and negative totals give no parts.
    const Case cases[] = {
        {0, 0, {0}},
        {-3, 0, {0}},
        {1, 1, {1}},
        {2, 2, {2}},
        {3, 3, {2}},
        {4, 4, {2, 3}},
        {5, 5, {2, 3, 4}},
        {6, 6, {2, 3, 4, 5}},
        {8, 8, {2, 3, 4, 5}},
        {9, 8, {2, 3, 4, 5}},
        {100, 8, {2, 3, 4, 5}},
    };
    // One generator runs through all the cases, so adding or moving a case changes the draws of
    // those after it.
    engine::Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            const ShardSplit split = SplitShards(c.total, kManyItems, random);
            EXPECT_EQ(std::accumulate(split.parts.begin(), split.parts.end(), 0), c.kept);
            seen.insert(static_cast<int>(split.parts.size()));
            EXPECT_EQ(split.items.size(), split.parts.size());
        }
        // The match is exact both ways: a part count outside the list fails, and so does a listed
        // one that 300 draws never gave.
        EXPECT_EQ(seen, c.partCounts);
    }
}

TEST(ShardSplit, FourShardsFallIntoTwoPartsTwiceAsOftenAsIntoThree) {
    engine::Random random(11);
    int two = 0;
    const int draws = 3000;
    for (int draw = 0; draw < draws; ++draw) {
        two += SplitShards(4, kManyItems, random).parts.size() == 2 ? 1 : 0;
    }
    // At 3000 draws the standard deviation of this share is about 0.0086, the root of (2/3 * 1/3)
    // / 3000, so 0.04 leaves more than four of them on each side.
    EXPECT_NEAR(static_cast<double>(two) / draws, 2.0 / 3.0, 0.04);
}

TEST(ShardSplit, PartsAreEvenWithTheRemainderAtTheEnd) {
    engine::Random random(3);
    for (int draw = 0; draw < 200; ++draw) {
        const ShardSplit split = SplitShards(8, kManyItems, random);
        // The number of parts is random, so the loop draws until five come up. Then 8 is 5 * 1
        // with 3 left over, and the last three parts take one more each.
        if (split.parts.size() == 5) {
            EXPECT_EQ(split.parts, std::vector<int>({1, 1, 2, 2, 2}));
            return;
        }
    }
    FAIL() << "no split into five parts in 200 draws";
}

TEST(ShardSplit, EachItemTakesOnePartAndPartsWithoutAnItemGoToNoOne) {
    engine::Random random(5);
    for (int draw = 0; draw < 100; ++draw) {
        // One item against at least two parts: the item list stays shorter than the part list and
        // is not padded.
        const ShardSplit few = SplitShards(8, {"Pistol"}, random);
        EXPECT_EQ(few.items, std::vector<std::string>({"Pistol"}));
        EXPECT_GE(few.parts.size(), 2u);

        const ShardSplit twice = SplitShards(8, {"Pistol", "Pistol"}, random);
        EXPECT_EQ(twice.items, std::vector<std::string>({"Pistol"})) << "a name taken twice counts once";

        const ShardSplit many = SplitShards(8, kManyItems, random);
        EXPECT_EQ(std::set<std::string>(many.items.begin(), many.items.end()).size(), many.items.size());
    }
    EXPECT_TRUE(SplitShards(5, {}, random).items.empty());
}

TEST(RewardToShardHelper, DisplayNamesMapToTheirShardKindsAndBack) {
    struct Case {
        const char* name;
        RewardTypes shard;
    };
    const Case weapons[] = {{"Pistol", RewardTypes::ShardWeaponPistol},
                            {"Light Whip", RewardTypes::ShardWeaponLightWhip},
                            {"Shovel", RewardTypes::ShardWeaponLopata}};
    for (const Case& c : weapons) {
        EXPECT_EQ(RewardToShardHelper::GetRewardShardType(c.name), c.shard) << c.name;
        EXPECT_TRUE(RewardToShardHelper::IsWeaponShard(c.shard)) << c.name;
    }
    EXPECT_EQ(RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes::ShardWeaponLopata),
              WeaponType::Lopata);

    const Case augments[] = {{"Double Weapon", RewardTypes::ShardAugmentDoubleWeapon},
                             {"AirStrike", RewardTypes::ShardAugmentAirStrike},
                             {"Killer Drone", RewardTypes::ShardAugmentKillerDrone},
                             {"Shield", RewardTypes::ShardAugmentShield}};
    for (const Case& c : augments) {
        EXPECT_EQ(RewardToShardHelper::GetRewardShardType(c.name), c.shard) << c.name;
        EXPECT_FALSE(RewardToShardHelper::IsWeaponShard(c.shard)) << c.name;
    }
    EXPECT_EQ(RewardToShardHelper::AugmentRewardShardToAugmentType(RewardTypes::ShardAugmentKillerDrone),
              AugmentType::KillerDrone);
}

TEST(RewardToShardHelper, UnknownNamesAndKindsAreOutOfRange) {
    try {
        // The lookup goes by display name: the shovel is found as "Shovel", while "Lopata" from
        // its enum value is refused, and the error text carries the refused name.
        RewardToShardHelper::GetRewardShardType("Lopata");
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Type: Lopata");
    }
    EXPECT_THROW(RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes::ShardAugmentShield),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(RewardToShardHelper::AugmentRewardShardToAugmentType(RewardTypes::Coins),
                 ArgumentOutOfRangeException);
}

TEST(ClockText, WholeSecondsShowAsMinutesAndSecondsOfTheHour) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Whole hours drop out: 3661 is one hour, one minute and one second and shows as 01:01. A
    // negative time shows as zero.
    const Case cases[] = {{0, "00:00"},    {9, "00:09"},    {179, "02:59"}, {3599, "59:59"},
                          {3600, "00:00"}, {3661, "01:01"}, {-5, "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
    }
}

} // namespace

/*
 * Checks how an amount of experience becomes orbs of three sizes, what happens to a rest too small
 * for an orb, and how orbs go back to their pools. An amount is split from the largest value down,
 * the orbs are listed smallest first, and the rest is carried into the next split, so the order of
 * calls within a test matters. Most tests ask the experience object directly; the last one goes
 * through spawnSystem, where position and the experience bonus come in.
 */
#include "rewards/RewardsTestWorld.h"

#include "rewards/ExperienceValuesConfigurationSo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

class ExperienceSpawnTest : public RewardsTestWorld {
protected:
    // The sizes of the orbs an amount splits into, in list order, and their values.
    std::vector<ExperienceLootType> Split(int amount) {
        // The orbs stay spawned after the call, and whatever the amount left over stays carried,
        // so one Split can affect the next.
        std::vector<XpDroppable*> orbs;
        experience->GetExperienceNonAlloc(amount, orbs);
        std::vector<ExperienceLootType> sizes;
        for (const XpDroppable* const orb : orbs) {
            sizes.push_back(orb->ExpLootType());
        }
        return sizes;
    }
};

constexpr ExperienceLootType L = ExperienceLootType::Low;
constexpr ExperienceLootType M = ExperienceLootType::Medium;
constexpr ExperienceLootType H = ExperienceLootType::High;

struct SplitCase {
    int amount;
    std::vector<ExperienceLootType> orbs;
    int carried;
};

TEST_F(ExperienceSpawnTest, AnAmountSplitsLargestFirstAndListsSmallestFirst) {
    Build();
    // With values 1, 5 and 10, an amount of 23 gives 10 + 10 + 1 + 1 + 1, and 25 gives 10 + 10 +
    // 5. Zero and negative amounts give no orbs and carry nothing.
    const SplitCase cases[] = {
        {23, {L, L, L, H, H}, 0}, {25, {M, H, H}, 0}, {10, {H}, 0},
        {7, {L, L, M}, 0},        {0, {}, 0},         {-3, {}, 0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Split(c.amount), c.orbs);
        EXPECT_EQ(experience->CarriedExperience(), c.carried);
    }
}

TEST_F(ExperienceSpawnTest, WhatFallsBelowTheSmallestOrbIsCarriedIntoTheNextSplit) {
    // The values have to be in place before Build, which sets up the world from them.
    setup.orbValues = {{L, 2}, {M, 5}, {H, 10}};
    Build();
    EXPECT_TRUE(Split(1).empty());
    EXPECT_EQ(experience->CarriedExperience(), 1);
    // The carried 1 joins the 3, and 4 makes two orbs of 2.
    EXPECT_EQ(Split(3), (std::vector<ExperienceLootType>{L, L}));
    EXPECT_EQ(experience->CarriedExperience(), 0);
    // 13 gives one orb of 10; the 3 left is below 5, so it gives one orb of 2 and carries 1.
    EXPECT_EQ(Split(13), (std::vector<ExperienceLootType>{L, H}));
    EXPECT_EQ(experience->CarriedExperience(), 1);
    // A run's end forgets what was carried.
    experience->ClearExperiencePools();
    EXPECT_EQ(experience->CarriedExperience(), 0);
}

TEST_F(ExperienceSpawnTest, OrbValuesOfZeroOrLessAreRefusedWhenTheTableIsRead) {
    const auto table = [](int low) {
        return nlohmann::json{{"experienceValues",
                               {{{"experienceLootType", "Low"}, {"value", low}},
                                {{"experienceLootType", "High"}, {"value", 10}}}}};
    };
    EXPECT_EQ(ExperienceValuesConfigurationSo::FromJson(table(1))[ExperienceLootType::Low], 1);
    for (const int low : {0, -1}) {
        // Caught by hand instead of with EXPECT_THROW, because the message must also name the orb
        // at fault.
        try {
            ExperienceValuesConfigurationSo::FromJson(table(low));
            ADD_FAILURE() << low << " was taken";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("the Low orb is worth"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(ExperienceSpawnTest, ClearingSendsEveryOrbHomeAndEmptiesThePools) {
    Build();
    std::vector<XpDroppable*> orbs;
    // 33 makes three orbs of 10 and three of 1, and the smallest come first, so the front orb is a
    // Low one.
    experience->GetExperienceNonAlloc(33, orbs);
    ASSERT_EQ(orbs.size(), 6u);
    // Switching an orb off is what returns it to its pool: 5 stay spawned and one Low orb is idle.
    orbs.front()->GetGameObject().SetActive(false);
    EXPECT_EQ(experience->SpawnedCount(), 5u);
    EXPECT_EQ(experience->IdleCount(L), 1u);

    experience->ClearExperiencePools();
    Step();
    EXPECT_EQ(experience->SpawnedCount(), 0u);
    EXPECT_EQ(experience->IdleCount(L), 0u);
    EXPECT_EQ(experience->IdleCount(H), 0u);
    EXPECT_TRUE(world.FindObjectsOfType<XpDroppable>(true).empty());
    // The next request makes a new orb.
    XpDroppable* const fresh = experience->GetExperience(H);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetGameObject().ActiveSelf());
    EXPECT_EQ(fresh->RewardXp(), 10.0f);
}

TEST_F(ExperienceSpawnTest, OrbsOfAnAmountAreWorthTheirSizeAndAKillsOrbTakesTheExperienceBonus) {
    Build();
    StartRun();
    spawnSystem->SpawnXp({1.0f, 1.0f}, 7, true);
    std::vector<float> worth;
    for (const XpDroppable* const orb : world.FindObjectsOfType<XpDroppable>()) {
        worth.push_back(orb->RewardXp());
        EXPECT_EQ(orb->GetTransform().Position().x, 1.0f);
    }
    // Sorted so that the check does not depend on the order in which the world lists the orbs: 7
    // is 5 + 1 + 1.
    std::sort(worth.begin(), worth.end());
    EXPECT_EQ(worth, (std::vector<float>{1.0f, 1.0f, 5.0f}));

    // The bonus is a percentage: 10 with 50 on top is 15. The orbs from the first spawn are worth
    // 5 at most, so the maximum below picks out the new one.
    stats->xpDrop = 50.0f;
    spawnSystem->SpawnXp({2.0f, 2.0f}, H);
    float high = 0.0f;
    for (const XpDroppable* const orb : world.FindObjectsOfType<XpDroppable>()) {
        high = std::max(high, orb->RewardXp());
    }
    EXPECT_EQ(high, 15.0f);
}

} // namespace

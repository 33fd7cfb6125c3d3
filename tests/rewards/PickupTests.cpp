/*
 * Checks what each pickup gives, to whom, and what state it is in when it is reused. Each test
 * builds the shared rewards world, starts a run, spawns pickups through the spawn system and reads
 * the recorded coins, texts, heals and loot. Pickups placed 20 units away stay out of the hero's
 * reach, so the test decides when they are collected or released. Those placed near the origin are
 * collected by stepping frames.
 */
#include "rewards/RewardsTestWorld.h"

#include "data/evolve/EvolveDataController.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

// Resets the two player data singletons before and after each test. The destructor body runs
// before the base class destroys the world, so the instances are dropped while their components
// still exist. `tasks` and `evolve` stay null until AddPlayerData().
class PickupTest : public RewardsTestWorld {
protected:
    PickupTest() {
        DailyWeeklyTasksDataController::ResetInstance();
        EvolveDataController::ResetInstance();
    }
    ~PickupTest() override {
        DailyWeeklyTasksDataController::ResetInstance();
        EvolveDataController::ResetInstance();
    }

    // The player's data owners, read from an empty data folder, with one level of the coin perk.
    void AddPlayerData() {
        engine::GameObject& owners = world.CreateGameObject("PlayerData");
        tasks = &owners.AddComponent<DailyWeeklyTasksDataController>();
        tasks->LoadData();
        evolve = &owners.AddComponent<EvolveDataController>();
        evolve->LoadData();
        evolve->SubmitAdvancedPerkLevelByType(TreePerksAdvanced::CoinsFromEnemies);
    }
    // What the coin perk's one level is worth.
    void SetCoinPerk(int percent) {
        // Needs AddPlayerData() first, because it uses `evolve`. The perk stays at one level and
        // only that level's worth is replaced, so a test may call this repeatedly.
        LevelTreeConfigSO config;
        config.advancedStatsMultipliers = {{percent, TreePerksAdvanced::CoinsFromEnemies}};
        evolve->SetConfigSO(std::make_shared<const LevelTreeConfigSO>(config));
    }
    // The checks compare whole lists and LootOf() adds up every entry, so leftovers from an
    // earlier case would spoil the next. `xp` is not cleared.
    void ClearRecords() {
        coins.clear();
        texts.clear();
        loot.clear();
        heals.clear();
    }

    DailyWeeklyTasksDataController* tasks = nullptr;
    EvolveDataController* evolve = nullptr;
};

// When `setAmount` is false the coin is put back to its default value and `amount` does not count.
struct CoinCase {
    const char* name;
    bool setAmount;
    int amount;
    int perkPercent;
    int gained;
};

TEST_F(PickupTest, ACoinIsWorthItsValueRaisedByTheCoinPerkTruncated) {
    Build();
    AddPlayerData();
    StartRun();
    // The default coin is worth 15. With +10 % it makes 16.5, truncated to 16, and 40 with +25 %
    // makes 50. A perk of -5 % would give 14, but 15 is expected: a negative perk takes nothing
    // away.
    const CoinCase cases[] = {
        {"default, no perk", false, 0, 0, 15}, {"default, +10 %", false, 0, 10, 16},
        {"set to 0, +10 %", true, 0, 10, 0},   {"set to 40, +25 %", true, 40, 25, 50},
        {"default, -5 %", false, 0, -5, 15},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        SetCoinPerk(c.perkPercent);
        spawnSystem->SpawnCoin({20.0f, 0.0f}, c.amount);
        CoinDroppable& coin = *spawnSystem->CoinsOut().back();
        if (!c.setAmount) {
            // The coin was spawned with an explicit 0; this restores the default, which differs
            // from a coin deliberately set to 0.
            coin.ResetValue();
        }
        EXPECT_TRUE(coin.Collect(true));
        EXPECT_EQ(coins, std::vector<int>{c.gained});
        EXPECT_EQ(texts, std::vector<std::string>{"+" + std::to_string(c.gained)});
        EXPECT_EQ(LootOf(LootRewardType::Gold), static_cast<float>(c.gained));
        EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
    }
}

TEST_F(PickupTest, AReusedCoinIsWorthTheDefaultAgain) {
    Build();
    StartRun();
    spawnSystem->SpawnCoin({20.0f, 0.0f}, 99);
    CoinDroppable& coin = *spawnSystem->CoinsOut().back();
    // The amount is checked straight after the release, without spawning again, so the release
    // itself must restore the default. The reference stays usable because a released pickup is
    // kept for reuse.
    coin.ForceReleaseDroppable();
    EXPECT_EQ(coin.GetAmount(), CoinDroppable::CoinReward);
}

TEST_F(PickupTest, VexiumAndShardsGoOnlyToTheLedgerAndHealthOnlyToTheHero) {
    Build();
    StartRun();
    spawnSystem->SpawnVexium({0.2f, 0.0f}, 3);
    spawnSystem->SpawnShards({0.0f, 0.2f}, 2);
    spawnSystem->SpawnHealth({-0.2f, 0.0f}, 25);
    StepFor(1.0);
    EXPECT_TRUE(coins.empty());
    EXPECT_EQ(LootOf(LootRewardType::Vexium), 3.0f);
    EXPECT_EQ(LootOf(LootRewardType::Shards), 2.0f);
    EXPECT_EQ(heals, std::vector<int>{25});
    // Two entries only: the health pickup heals but leaves nothing in the loot records.
    EXPECT_EQ(loot.size(), 2u);
    // Sorted because the order in which the pickups reach the hero is not part of the check.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+2", "+3"}));
    // Everything went home.
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());
    EXPECT_TRUE(spawnSystem->ShardsOut().empty());
    EXPECT_TRUE(spawnSystem->HealthOut().empty());
}

TEST_F(PickupTest, AHealthPickupPopsAndComesBackToItsSizeWhenReused) {
    Build();
    StartRun();
    spawnSystem->SpawnHealth({20.0f, 0.0f}, 10);
    HealthDroppable& health = *spawnSystem->HealthOut().back();
    // Leaves the pickup enlarged, so the release has a changed scale to undo.
    StepFor(0.25);
    EXPECT_GT(health.GetTransform().LocalScale().x, 1.5f);
    health.ForceReleaseDroppable();
    spawnSystem->SpawnHealth({20.0f, 0.0f}, 10);
    // The same address shows that the object was reused; on a new object the scale check below
    // would prove nothing.
    EXPECT_EQ(&health, spawnSystem->HealthOut().back());
    EXPECT_EQ(health.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(health.HealValue(), 10);
}

TEST_F(PickupTest, AMagnetTheHeroReachesCountsForTheTasks) {
    Build();
    AddPlayerData();
    StartRun();
    spawnSystem->SpawnMagnet({0.0f, 0.0f});
    StepFor(0.25);
    EXPECT_EQ(tasks->Progress().DailyCollectMagnets, 1);
    EXPECT_EQ(tasks->Progress().WeeklyCollectMagnets, 1);
}

TEST_F(PickupTest, ShowingASpotlightAlreadyShownDoesNotRestartIt) {
    Build();
    StartRun();
    // Just past one chest interval, so the timer has produced exactly one chest.
    StepFor(setup.chestInterval + 0.05);
    ASSERT_EQ(spawnSystem->ChestsOut().size(), 1u);
    ChestDroppable& chest = *spawnSystem->ChestsOut().front();
    // `true` includes inactive objects; the spotlight starts switched off and would not be found
    // otherwise.
    engine::Animator& light = *chest.GetComponentInChildren<engine::Animator>(true);
    EXPECT_FALSE(light.GetGameObject().ActiveSelf());
    chest.ToggleSpotlight(true);
    EXPECT_TRUE(light.GetGameObject().ActiveSelf());
    StepFor(0.5);
    const double shownFor = light.StateTime();
    EXPECT_GT(shownFor, 0.0);
    chest.ToggleSpotlight(true);
    // No frame runs between the two readings, so a difference could only come from the second call
    // restarting the animation.
    EXPECT_EQ(light.StateTime(), shownFor);
    chest.ToggleSpotlight(false);
    chest.ToggleSpotlight(true);
    EXPECT_EQ(light.StateTime(), 0.0);
}

} // namespace

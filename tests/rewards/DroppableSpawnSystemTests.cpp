/*
 * Checks how droppables come into a run and leave it: chests on a timer, a coin and a shard from a
 * broken chest, an orb for a death, and the clean-up when the run ends. Tests adjust setup before
 * Build, start a run in some game mode and step time. They then compare what the spawn system
 * lists as out or idle with the objects that still exist in the world.
 */
#include "rewards/RewardsTestWorld.h"

#include "core/physics/ColliderTags.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

class DroppableSpawnSystemTest : public RewardsTestWorld {
protected:
    // A body with a trigger circle and that tag, at the place.
    engine::GameObject& Toucher(const std::string& tag, engine::Vector2 at) {
        // Touching goes through the physics step, so the object needs a real body and collider.
        // Zero gravity keeps it on the chest, and the tag is the only thing that differs between
        // touchers.
        engine::GameObject& object = world.CreateGameObject(tag);
        object.SetTag(tag);
        object.GetTransform().SetPosition(engine::Vector3{at.x, at.y, 0.0f});
        object.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
        object.AddComponent<engine::CircleCollider2D>(0.2f).SetIsTrigger(true);
        return object;
    }
    // Steps just past one timer interval and expects exactly one chest, so it suits only a run
    // that has just started.
    ChestDroppable& WaitForChest() {
        StepFor(setup.chestInterval + 0.05);
        EXPECT_EQ(spawnSystem->ChestsOut().size(), 1u);
        return *spawnSystem->ChestsOut().front();
    }
};

TEST_F(DroppableSpawnSystemTest, ChestsAppearOnTheirTimerAtUsableSpawnPointsInChapterRunsOnly) {
    Build();
    StartRun(GameMode::TreasureHunter);
    // Two and a half intervals would bring two chests in a chapter run, so an empty list shows
    // that the mode is what holds them back.
    StepFor(setup.chestInterval * 2.5);
    EXPECT_TRUE(spawnSystem->ChestsOut().empty());
    ClearRun();

    StartRun(GameMode::Common);
    StepFor(setup.chestInterval - 0.5);
    EXPECT_TRUE(spawnSystem->ChestsOut().empty());
    // Together with the step before, this adds up to three whole intervals, hence three chests.
    StepFor(setup.chestInterval * 2.0 + 0.5);
    ASSERT_EQ(spawnSystem->ChestsOut().size(), 3u);
    for (const ChestDroppable* const chest : spawnSystem->ChestsOut()) {
        // (20, 20) lies outside the spawn area.
        EXPECT_LT(chest->GetTransform().Position().x, 10.0f);
    }
}

TEST_F(DroppableSpawnSystemTest, WithoutAUsableSpawnPointChestsComeAtTheCentreAndTheTimerGoesOn) {
    // The only spawn point lies outside the spawn area, which forces the fallback to the centre.
    setup.spawnPoints = {{30.0f, 30.0f}};
    Build();
    StartRun();
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    // Covers two intervals, so a second chest shows that the missing spawn point did not stop the
    // timer.
    StepFor(setup.chestInterval * 2.0 + 0.5);
    ASSERT_EQ(spawnSystem->ChestsOut().size(), 2u);
    EXPECT_EQ(spawnSystem->ChestsOut().front()->GetTransform().Position().x, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no spawn point lies in the spawn area"));
}

TEST_F(DroppableSpawnSystemTest, OnlyHeroShotsBreakAChestIntoACoinAndAShard) {
    Build();
    StartRun();
    ChestDroppable& chest = WaitForChest();
    const engine::Vector3 at = chest.GetTransform().Position();
    // Both touchers stay on the chest for the rest of the test, so the break further down can only
    // come from the third.
    Toucher("Player", {at.x, at.y});
    Toucher("Enemy", {at.x, at.y});
    StepFor(0.1);
    ASSERT_EQ(spawnSystem->ChestsOut().size(), 1u);

    Toucher(std::string(ColliderTags::ProjectileImitation), {at.x, at.y});
    StepFor(0.1);
    EXPECT_TRUE(spawnSystem->ChestsOut().empty());
    ASSERT_EQ(spawnSystem->CoinsOut().size(), 1u);
    ASSERT_EQ(spawnSystem->ShardsOut().size(), 1u);
    EXPECT_EQ(spawnSystem->CoinsOut().front()->GetAmount(), CoinDroppable::CoinReward);
    EXPECT_EQ(spawnSystem->ShardsOut().front()->ShardsAmount(), 1);

    // The hero walks over both.
    PutHero({at.x, at.y});
    // One second leaves time for the coin's hop to end and for the collector to make several
    // passes.
    StepFor(1.0);
    // A single entry of 15 means the coin was paid out once and in one piece.
    EXPECT_EQ(coins, std::vector<int>{15});
    EXPECT_EQ(LootOf(LootRewardType::Shards), 1.0f);
}

TEST_F(DroppableSpawnSystemTest, ASpawnedCoinHopsOnceAndLandsWhereItWasPut) {
    Build();
    StartRun();
    spawnSystem->SpawnCoin({5.0f, 5.0f}, 40);
    CoinDroppable& coin = *spawnSystem->CoinsOut().front();
    // The hop is caught in the air at 0.3 seconds and is over by 0.7, when the coin must be back
    // on its exact spot.
    StepFor(0.3);
    EXPECT_GT(coin.GetTransform().Position().y, 5.0f);
    StepFor(0.4);
    EXPECT_FALSE(coin.IsJumping());
    EXPECT_NEAR(coin.GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(coin.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_EQ(coin.GetAmount(), 40);
}

TEST_F(DroppableSpawnSystemTest, EveryDeathLeavesOneOrbOfItsSizeWhereTheEnemyFell) {
    Build();
    StartRun();
    // The orb's size follows the loot type passed here, High, while both the enemy type and the
    // death reason are Simple.
    enemyDied->RaiseEvent(nullptr, EnemyDeathType::Blue, 1.0f, KilledEnemyType::Simple,
                          EnemyDeathReasonType::Simple, ExperienceLootType::High, false);
    const std::vector<XpDroppable*> orbs = world.FindObjectsOfType<XpDroppable>();
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs.front()->ExpLootType(), ExperienceLootType::High);
    // An enemy that is gone leaves its orb at the world's origin.
    EXPECT_EQ(orbs.front()->GetTransform().Position().x, 0.0f);
}

TEST_F(DroppableSpawnSystemTest, TheEndOfARunTakesChestsAndOrbsHomeAndDestroysTheIdlePickupsItEmpties) {
    Build();
    StartRun();
    WaitForChest();
    // The pickups below are dropped at x = 30, far from the hero, so that ClearRun still finds
    // them lying out.
    spawnSystem->SpawnCoin({30.0f, 0.0f}, 5);
    spawnSystem->SpawnShards({30.0f, 0.0f}, 2);
    spawnSystem->SpawnVexium({30.0f, 0.0f}, 2);
    spawnSystem->SpawnHealth({30.0f, 0.0f}, 10);
    spawnSystem->SpawnMagnet({30.0f, 0.0f});
    spawnSystem->SpawnXp({30.0f, 0.0f}, 12, false);
    ClearRun();
    EXPECT_TRUE(spawnSystem->ChestsOut().empty());
    EXPECT_TRUE(spawnSystem->CoinsOut().empty());
    EXPECT_TRUE(spawnSystem->ShardsOut().empty());
    EXPECT_EQ(experience->SpawnedCount(), 0u);
    // No idle chests are left and the search further down finds none either, so the chests were
    // destroyed and not merely switched off.
    EXPECT_EQ(spawnSystem->IdleChests(), 0u);
    // The coin went home only when the clean-up switched it off, after the pools were emptied.
    EXPECT_EQ(spawnSystem->IdleCoins(), 1u);
    EXPECT_TRUE(world.FindObjectsOfType<ChestDroppable>(true).empty());
    EXPECT_TRUE(world.FindObjectsOfType<XpDroppable>(true).empty());
    // Passing true makes the search include switched-off objects. One shard is found with it and
    // none without, so the shard still exists but is inactive, like the idle coin.
    EXPECT_EQ(world.FindObjectsOfType<ShardDroppable>(true).size(), 1u);
    EXPECT_TRUE(world.FindObjectsOfType<ShardDroppable>().empty());
    // The collector must let go of the pickups too, or it would carry entries from the finished
    // run into the next.
    EXPECT_TRUE(collector->TrackedCount() == 0u);
}

} // namespace

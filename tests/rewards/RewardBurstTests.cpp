#include "rewards/LevelUpRun.h"

#include "core/events/EventBossSpawned.h"
#include "core/events/PubSubService.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "hero/HeroController.h"
#include "rewards/DroppableRepartisationController.h"
#include "rewards/DroppableRepartisationSystemSO.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/ExperienceSpawnService.h"
#include "rewards/LevelUpSO.h"
#include "rewards/XpDroppable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vexium;

namespace {

TEST(MiniBossBurst, TheHeapIsWorthItsShareOfTheCurrentLevelsTargetInWholeHighOrbs) {
    struct Case {
        int level;
        int firstTenLevels;
        int fromTenAndAhead;
        float levelUps;
        int highValue;
        int orbs;
    };
    // The target is the level times its factor: the first up to level 10, the second from 11. It
    // is multiplied by the level-ups, divided by 1.25 times the High orb's value, and cut to a
    // whole number. Level 11 gives 11 * 12 * 2 = 264, and 264 / 12.5 = 21.12 makes 21 orbs.
    const Case cases[] = {
        {12, 50, 100, 1.0f, 40, 24}, // 1200 / 50
        {3, 50, 100, 0.5f, 100, 0},  // 75 / 125 = 0.6: no orb
        {10, 8, 100, 1.0f, 10, 6},   // level 10 still on the first factor: 80 / 12.5
        {11, 8, 12, 2.0f, 10, 21},   // 264 / 12.5
        {5, 8, 12, 1.0f, 0, 0},      // a High orb worth nothing gives no heap
    };
    for (const Case& c : cases) {
        DroppableRepartisationSystemSO so;
        so.levelUps = c.levelUps;
        EXPECT_EQ(DroppableRepartisationController::MiniBossOrbCount(
                      so, LevelUpSO(c.firstTenLevels, c.fromTenAndAhead), c.level, c.highValue),
                  c.orbs)
            << "level " << c.level << ", High orb " << c.highValue;
    }
}

TEST(MiniBossBurst, TheBurstFileRefusesCountsBelowZeroAndAnOpacityAboveOne) {
    // Holds every field with an accepted value; each bad file below is a copy with one change, so
    // a throw can only come from that change.
    const nlohmann::json good = {{"screenBoomOpacity", 0.5},  {"levelUps", 1.5}, {"shardsMiniboss", 2},
                                 {"shardsMinibossAmount", 1}, {"shardsBoss", 4}, {"shardsBossAmount", 3},
                                 {"shardsStart", 6}};
    const DroppableRepartisationSystemSO read = DroppableRepartisationSystemSO::FromJson(good);
    EXPECT_EQ(read.ShardsBossAmount(), 3);
    EXPECT_FLOAT_EQ(read.LevelUps(), 1.5f);
    for (const char* field : {"shardsStart", "shardsBoss", "levelUps"}) {
        nlohmann::json bad = good;
        bad[field] = -1;
        EXPECT_THROW(DroppableRepartisationSystemSO::FromJson(bad), std::exception) << field;
    }
    nlohmann::json bright = good;
    bright["screenBoomOpacity"] = 1.5;
    EXPECT_THROW(DroppableRepartisationSystemSO::FromJson(bright), std::exception);
    nlohmann::json missing = good;
    // A missing field is refused too, not replaced by a default.
    missing.erase("shardsMiniboss");
    EXPECT_THROW(DroppableRepartisationSystemSO::FromJson(missing), std::exception);
}

class RewardBurstTest : public levelup_test::LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        // Has to be set before StartRun(), because the burst at the start belongs to the run being
        // started.
        session_->rewardBursts = true;
        StartRun();
        // Taken once after the start. Boss() places its objects relative to this point, not to
        // where the hero is later.
        hero_ = session_->Manager().Hero()->GetTransform().Position();
    }

    DroppableRepartisationController& Bursts() { return Find<DroppableRepartisationController>(); }
    DroppableSpawnSystem& Pickups() { return Find<DroppableSpawnSystem>(); }
    DroppableRepartisationSystemSO Config() {
        const engine::JsonParseResult read =
            World().Assets().ReadJson(DroppableRepartisationSystemSO::kAssetPath);
        return DroppableRepartisationSystemSO::FromJson(*read.json);
    }
    int HighValue() {
        return ServicesContainer::GetService<ExperienceSpawnService>()->GetExperienceValue(
            ExperienceLootType::High);
    }
    // Returns copies of the positions, so the result stays valid when the orbs move or are
    // collected.
    std::vector<engine::Vector3> Orbs(ExperienceLootType type) {
        std::vector<engine::Vector3> orbs;
        for (XpDroppable* const orb : World().FindObjectsOfType<XpDroppable>()) {
            if (orb->ExpLootType() == type) {
                orbs.push_back(orb->GetTransform().Position());
            }
        }
        return orbs;
    }
    // A (mini-)boss standing at `offset` from the hero.
    engine::GameObject& Boss(engine::Vector3 offset) {
        // A bare object is enough: the tests announce its spawn or death by event, and only its
        // position matters for the burst.
        engine::GameObject& boss = World().CreateGameObject("TestBoss");
        boss.GetTransform().SetPosition({hero_.x + offset.x, hero_.y + offset.y, 0.0f});
        return boss;
    }
    // `spawned` is true for a spawn and false for a death; `isBoss` tells a boss from a mini-boss.
    static void Publish(engine::GameObject& boss, bool spawned, bool isBoss) {
        PubSubService::Publish(EventBossSpawned(engine::Ref<engine::GameObject>(&boss), spawned, isBoss));
    }
    // Whole-unit offsets of -3 to +2 on each axis.
    static void ExpectBurstPoint(engine::Vector3 point, engine::Vector3 from) {
        // Both axes must pass. The range is lopsided, as -3 is allowed but +3 is not, and a
        // fraction means that the pickup has already moved from its burst point.
        for (const float d : {point.x - from.x, point.y - from.y}) {
            EXPECT_FLOAT_EQ(d, std::round(d));
            EXPECT_GE(d, -3.0f);
            EXPECT_LE(d, 2.0f);
        }
    }

    engine::Vector3 hero_;
};

TEST_F(RewardBurstTest, TheRunStartsWithAScatterOfSmallOrbsRoundTheHero) {
    const DroppableRepartisationSystemSO config = Config();
    ASSERT_GT(config.ShardsStart(), 0);
    // The scatter came 0.2 s after the start (already past): orbs the hero reaches fly to it, so
    // the scatter is checked on a fresh run, frame by frame.
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    StartRun();
    std::vector<engine::Vector3> orbs;
    // Up to 30 frames, half a second, is enough to cover the 0.2 s delay. Stopping at the first
    // frame with orbs catches them before the hero can collect one.
    for (int frame = 0; frame < 30 && orbs.empty(); ++frame) {
        World().Step(1.0 / 60.0);
        orbs = Orbs(ExperienceLootType::Low);
    }
    // The exact count also shows that the whole scatter appears in a single frame.
    ASSERT_EQ(orbs.size(), static_cast<std::size_t>(config.ShardsStart()));
    const engine::Vector3 hero = session_->Manager().Hero()->GetTransform().Position();
    for (const engine::Vector3 orb : orbs) {
        // An orb already pulled towards the hero is still inside the square.
        EXPECT_GE(orb.x - hero.x, -3.0f);
        EXPECT_LE(orb.x - hero.x, 2.0f);
        EXPECT_GE(orb.y - hero.y, -3.0f);
        EXPECT_LE(orb.y - hero.y, 2.0f);
    }
}

TEST_F(RewardBurstTest, OnlyTheLastLivingMiniBossBurstsAndFlashesWhereItDied) {
    const DroppableRepartisationSystemSO config = Config();
    // Twelve units away keeps the burst out of the hero's reach, and the two places differ, so the
    // burst's position tells which death caused it.
    engine::GameObject& first = Boss({12.0f, 0.0f, 0.0f});
    engine::GameObject& second = Boss({-12.0f, 6.0f, 0.0f});
    Publish(first, true, false);
    Publish(second, true, false);
    EXPECT_EQ(Bursts().LivingMiniBosses(), 2u);

    Publish(first, false, false);
    // Longer than the 0.35 s that is enough for the second death's burst, so finding nothing here
    // means there is no burst, not a late one.
    Advance(0.5);
    EXPECT_FALSE(Bursts().FlashShowing());
    EXPECT_TRUE(Pickups().MagnetsOut().empty());

    Publish(second, false, false);
    // The flash shows as soon as the death is published; the pickups are checked only after more
    // frames.
    EXPECT_TRUE(Bursts().FlashShowing());
    Advance(0.35);
    const engine::Vector3 at = second.GetTransform().Position();
    const std::vector<MagnetDroppable*> magnets = Pickups().MagnetsOut();
    ASSERT_EQ(magnets.size(), 1u);
    EXPECT_EQ(magnets.front()->GetTransform().Position(), at);
    const int level = Bar().CurrentLevel();
    // Computed with the same function the formula test covers, from the run's own curve, level and
    // High orb value, so this checks that the burst uses them.
    const int expected =
        DroppableRepartisationController::MiniBossOrbCount(config, Bar().Curve(), level, HighValue());
    const std::vector<engine::Vector3> orbs = Orbs(ExperienceLootType::High);
    EXPECT_EQ(static_cast<int>(orbs.size()), expected);
    for (const engine::Vector3 orb : orbs) {
        ExpectBurstPoint(orb, at);
    }
    // The shards hop where they fell.
    Advance(0.7);
    // Checked later than the orbs, once the hop is over, because a shard in mid-hop would not sit
    // on a whole-unit offset.
    const std::vector<ShardDroppable*> shards = Pickups().ShardsOut();
    EXPECT_EQ(static_cast<int>(shards.size()), config.ShardsMiniboss());
    for (const ShardDroppable* const shard : shards) {
        ExpectBurstPoint(shard->GetTransform().Position(), at);
    }
}

TEST_F(RewardBurstTest, ABossDeathDuringAFlashHoldsItForTheFullTimeAndDropsTheBossShards) {
    const DroppableRepartisationSystemSO config = Config();
    engine::GameObject& mini = Boss({12.0f, 0.0f, 0.0f});
    engine::GameObject& boss = Boss({-12.0f, 0.0f, 0.0f});
    // No spawn was announced, so no mini-boss counts as living and this death bursts at once.
    Publish(mini, false, false);
    Advance(0.1);
    ASSERT_TRUE(Bursts().FlashShowing());
    const std::size_t miniShards = Pickups().ShardsOut().size();

    Publish(boss, false, true);
    // The first flash would have ended 0.1 s later; the second holds 0.2 s from the boss's death.
    Advance(0.15);
    // With the mini-boss's death at 0 s and the boss's at 0.1 s, this is 0.25 s: past the first
    // flash's end at 0.2 s, but before the second's at 0.3 s. The next check, at 0.35 s, is past
    // both.
    EXPECT_TRUE(Bursts().FlashShowing());
    Advance(0.1);
    EXPECT_FALSE(Bursts().FlashShowing());
    Advance(0.2);
    // At 0.55 s both bursts have dropped their shards, so the mini-boss's share is taken off the
    // total to leave the boss's.
    const std::size_t bossShards = Pickups().ShardsOut().size() - config.ShardsMiniboss() - miniShards;
    EXPECT_EQ(static_cast<int>(bossShards), config.ShardsBoss());
    // The flash ends fully faded out.
    Advance(0.5);
    EXPECT_FALSE(World().FindObjectsOfType<TransitionScreen>().front()->IsFadingIn());
}

TEST_F(RewardBurstTest, ABurstAmongObstaclesEverywhereFallsBackToTheHero) {
    const engine::Vector3 far{hero_.x + 40.0f, hero_.y, 0.0f};
    engine::GameObject& wall = World().CreateGameObject("Obstacle");
    wall.SetLayer(GamePhysicsLayers::Obstacle);
    wall.GetTransform().SetPosition(far);
    // The box reaches at least 6 units each way from `far`, so it covers all burst offsets from -3
    // to +2 and leaves no free spot. The second point, 20 units further on, is clear of it.
    wall.AddComponent<engine::BoxCollider2D>(engine::Vector2{12.0f, 12.0f});
    Advance(0.05);
    EXPECT_EQ(Bursts().GetRandomPosition(far), session_->Manager().Hero()->GetTransform().Position());
    // A free spot elsewhere is found.
    ExpectBurstPoint(Bursts().GetRandomPosition({far.x + 20.0f, far.y, 0.0f}), {far.x + 20.0f, far.y, 0.0f});
}

TEST_F(RewardBurstTest, AMiniBossLeftAliveByTheLastRunDoesNotHoldBackTheNextRunsBurst) {
    engine::GameObject& leftOver = Boss({12.0f, 0.0f, 0.0f});
    // This spawn is never followed by a death. If the count were carried over, the next run's
    // mini-boss would not be the last one living, and no magnet would drop.
    Publish(leftOver, true, false);
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    StartRun();
    EXPECT_EQ(Bursts().LivingMiniBosses(), 0u);
    engine::GameObject& mini = Boss({-12.0f, 0.0f, 0.0f});
    Publish(mini, true, false);
    Publish(mini, false, false);
    Advance(0.35);
    EXPECT_EQ(Pickups().MagnetsOut().size(), 1u);
}

} // namespace

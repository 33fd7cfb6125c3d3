/*
 * Places marks and enemies through the spawner by hand and follows them from mark to enemy to
 * pool, along with the puddles some kinds leave behind. The checks read the spawner's counters: a
 * pool's "all" includes objects that are in play, while "idle" covers those waiting to be reused.
 * Two clearings are compared, one that kills ordinary enemies in the middle of a run and one that
 * ends the run and empties the pools. Timed tests move the game clock with Advance, so the order
 * of spawning, advancing and checking matters.
 */
#include "enemies/PuddleStats.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/shared/Puddle.h"
#include "enemies/spawning/EnemySpawnMark.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

// A run whose only wave never spawns by itself, so the tests place marks and enemies themselves.
class EnemyPools : public spawn_test::SpawnTestWorld {
protected:
    // Runs before each test body, so every test starts with a run in progress that has already
    // taken one step.
    EnemyPools() {
        StartRun({Wave({Entry(EnemyType::Bluo, 20)}, 100, 1000.0f)});
        Step();
    }

    // Each call makes a new entry, so two enemies or marks set up through this helper never share
    // one.
    std::shared_ptr<const EnemyConfig> Config(EnemyType type, bool isLastBoss = false) {
        return std::make_shared<const EnemyConfig>(Entry(type, 1, isLastBoss));
    }
    // Gives null when no mark is to be found after the call. Callers that dereference the result
    // depend on the mark having been placed.
    EnemySpawnMark* Mark(EnemyType type, engine::Vector3 at = {1.0f, 1.0f, 0.0f}) {
        spawner->SpawnEnemyMark(Config(type), nullptr, at);
        return world.FindObjectsOfType<EnemySpawnMark>().empty() ? nullptr : LastMark();
    }
    // Each match overwrites the one before, so with several active marks the last in the search
    // order wins. Inactive marks are passed over, and the result is null when none is active.
    EnemySpawnMark* LastMark() {
        EnemySpawnMark* found = nullptr;
        for (EnemySpawnMark* const mark : world.FindObjectsOfType<EnemySpawnMark>()) {
            if (mark->GetGameObject().ActiveSelf()) {
                found = mark;
            }
        }
        return found;
    }
    // Skips the mark and its waiting time. The result is dereferenced at once, so the spawn has to
    // succeed.
    EnemyController& Enemy(EnemyType type, engine::Vector2 at = {2.0f, 0.0f}) {
        return *spawner->SpawnEnemyFromPool(Config(type), nullptr, at);
    }
};

TEST_F(EnemyPools, AMarkShowsForOneSecondOfGameTimeAndItsEnemyAppearsWhereItStood) {
    spawner->SpawnEnemyMark(Config(EnemyType::Greno), nullptr, {4.0f, -3.0f, 0.0f});
    EXPECT_EQ(spawner->MarksOut(), 1u);
    EXPECT_EQ(spawner->PreparedCount(EnemyType::Greno), 1);
    EXPECT_EQ(spawner->OnScreen(), 1) << "a mark counts on screen from the moment it is placed";
    EXPECT_TRUE(spawner->ContainsSpawnedEnemy(EnemyType::Greno)) << "a waiting mark counts for its kind";

    // The game pauses for a while: the mark waits with it.
    world.Time().SetTimeScale(0.0f);
    // 120 steps of 1/60 s make two seconds, twice the mark's lifetime. A mark that counted real
    // time would be gone by the end of the loop.
    for (int i = 0; i < 120; ++i) {
        world.Step(1.0 / 60.0);
    }
    world.Time().SetTimeScale(1.0f);
    EXPECT_EQ(spawner->MarksOut(), 1u);
    // The two advances sit on either side of the one-second limit: 0.96 s is still too early, and
    // 0.96 + 0.06 = 1.02 s is just past it.
    Advance(0.96);
    EXPECT_EQ(spawner->SpawnedCount(EnemyType::Greno), 0u);
    Advance(0.06);

    EXPECT_EQ(spawner->MarksOut(), 0u);
    EXPECT_EQ(spawner->PreparedCount(EnemyType::Greno), 0);
    ASSERT_EQ(spawner->SpawnedCount(EnemyType::Greno), 1u);
    const std::vector<EnemyController*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive.front()->GetTransform().Position(), (engine::Vector3{4.0f, -3.0f, 0.0f}));
    EXPECT_EQ(spawner->OnScreen(), 1) << "the enemy takes over its mark's place on screen";
    EXPECT_EQ(spawner->MarkPoolCounts().idle, 1u) << "the mark went back to its pool";
}

// The look and the report are independent of each other: BluoBoss is reported but has the simple
// look, MiniBossBilly has the boss look but is not reported, and JellyBoss has both.
TEST_F(EnemyPools, MarksShowTheBossLookForBossesAndReportOnlyFinalBosses) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    struct Case {
        EnemyType type;
        bool bossLook;
        bool reported;
    };
    for (const Case c : {Case{EnemyType::BluoBoss, false, true}, Case{EnemyType::MiniBossBilly, true, false},
                         Case{EnemyType::JellyBoss, true, true}, Case{EnemyType::Bluo, false, false}}) {
        // The log would otherwise still hold the line of an earlier boss, and the check for an
        // unreported kind would fail.
        log.Clear();
        // The marks of earlier rows are still out at this point, because the loop never advances
        // the clock. Mark therefore has to pick the newest of them.
        EnemySpawnMark& mark = *Mark(c.type);
        const engine::Transform* const simple = mark.GetTransform().Find("Simple");
        const engine::Transform* const boss = mark.GetTransform().Find("Boss");
        ASSERT_NE(simple, nullptr);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->GetGameObject().ActiveSelf(), c.bossLook) << EnumExtensions::NameOf(c.type);
        EXPECT_EQ(simple->GetGameObject().ActiveSelf(), !c.bossLook) << EnumExtensions::NameOf(c.type);
        EXPECT_EQ(log.Contains("_final_boss_appeared"), c.reported) << EnumExtensions::NameOf(c.type);
    }
    // Takes all four marks past their second, so the loop below looks at marks that have finished.
    // Passing true makes the search include inactive objects.
    Advance(1.1);
    for (EnemySpawnMark* const mark : world.FindObjectsOfType<EnemySpawnMark>(true)) {
        EXPECT_FALSE(mark->GetTransform().Find("Simple")->GetGameObject().ActiveSelf());
        EXPECT_FALSE(mark->GetTransform().Find("Boss")->GetGameObject().ActiveSelf());
    }
}

TEST_F(EnemyPools, EnablingAWaitingMarkAgainRestartsItsSecond) {
    EnemySpawnMark& mark = *Mark(EnemyType::Bluo);
    Advance(0.6);
    // Enabled while still waiting, 0.6 s into its second. The first countdown must not go on
    // beside the new one, or the mark would end 0.4 s from here.
    mark.Enable(Config(EnemyType::Bluo), nullptr);
    Advance(0.6);
    EXPECT_EQ(spawner->MarksOut(), 1u) << "1.2 s since the first enable, 0.6 s since the second";
    // This makes 1.1 s since the second enable, so the restarted second has run out.
    Advance(0.5);
    EXPECT_EQ(spawner->MarksOut(), 0u);
}

// Two kinds are in play for one enemy: it counts as spawned under its base kind, ElitePablo, while
// the pool that owns it is the one for MagnetElitePablo. A lookup has to use the right one of the
// two.
TEST_F(EnemyPools, AMagnetEliteComesFromItsBaseKindsTemplateButGoesBackToItsOwnPool) {
    EnemyController& magnet = Enemy(EnemyType::MagnetElitePablo);
    EXPECT_EQ(magnet.AttachedEnemyType(), EnemyType::ElitePablo);
    EXPECT_TRUE(spawner->ContainsSpawnedEnemy(EnemyType::ElitePablo));
    EXPECT_FALSE(spawner->ContainsSpawnedEnemy(EnemyType::MagnetElitePablo));
    EXPECT_EQ(spawner->EnemyPoolCounts(EnemyType::MagnetElitePablo).all, 1u);

    magnet.ReturnEnemyToPool();
    EXPECT_EQ(spawner->EnemyPoolCounts(EnemyType::MagnetElitePablo).idle, 1u);
    // Zero for "all" shows that the base kind's pool never owned this object, not merely that it
    // has none idle.
    EXPECT_EQ(spawner->EnemyPoolCounts(EnemyType::ElitePablo).all, 0u);
    EXPECT_FALSE(spawner->ContainsSpawnedEnemy(EnemyType::ElitePablo));
    EXPECT_EQ(&Enemy(EnemyType::MagnetElitePablo), &magnet) << "the pool hands the same object out again";
}

TEST_F(EnemyPools, EveryKindHasAPoolThatPublishesItsEnemiesComingAndGoing) {
    int released = 0;
    PubSubService::RegisterListener<EnemyReleasedEvent>(
        token, [&released](const EnemyReleasedEvent&) { ++released; });
    // These returns are no deaths of a dividing family, so none of them splits.
    spawner->Dividors().remainingDivision = 0;
    spawner->Dividors().remainingMiniDivision = 0;
    int kinds = 0;
    // Walks the enum's own name table, so a newly named kind is tested here without being added by
    // hand. Undefined is the one entry without a template and is skipped.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            EXPECT_EQ(spawner->GetEnemyTemplate(kind.value), nullptr);
            continue;
        }
        ++kinds;
        ASSERT_NE(spawner->GetEnemyTemplate(kind.value), nullptr) << kind.name;
        EnemyController* const enemy = spawner->SpawnEnemyFromPool(Config(kind.value), nullptr, {0.0f, 0.0f});
        ASSERT_NE(enemy, nullptr) << kind.name;
        enemy->ReturnEnemyToPool();
    }
    // Pins the size of the enum. Adding or removing a kind fails here until the number is changed.
    EXPECT_EQ(kinds, 58);
    EXPECT_EQ(static_cast<int>(spawned.size()), kinds);
    EXPECT_EQ(released, kinds);
}

TEST_F(EnemyPools, AnEnemyTakenAgainGetsItsNewEntryAndLastBossFlag) {
    // The same object is used for both lives, first with the flag set and then without. A flag
    // left over from the first life would still read true in the second.
    EnemyController& boss =
        *spawner->SpawnEnemyFromPool(Config(EnemyType::BluoBoss, true), nullptr, {0.0f, 0.0f});
    EXPECT_TRUE(boss.AttachedEnemyDamageable()->IsLastBoss());
    boss.ReturnEnemyToPool();
    EnemyController& again =
        *spawner->SpawnEnemyFromPool(Config(EnemyType::BluoBoss, false), nullptr, {0.0f, 0.0f});
    EXPECT_EQ(&again, &boss);
    EXPECT_FALSE(again.AttachedEnemyDamageable()->IsLastBoss());
}

TEST_F(EnemyPools, PuddlersLeaveTheirPuddleWhereTheyGoAndMegaPuddlersWhereTheyAppear) {
    EnemyController& puddler = Enemy(EnemyType::Puddler, {2.0f, 0.0f});
    EXPECT_EQ(spawner->PuddlesOut(), 0u);
    // Moved away from its spawn point before dying, so that the puddle's position tells the two
    // places apart: it must lie at (5, 1) and not at (2, 0).
    puddler.GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    puddler.AttachedEnemyDamageable()->ApplyDeath();
    ASSERT_EQ(spawner->PuddlesOut(), 1u);
    ASSERT_EQ(spawner->PuddlePoolCounts().all, 1u);

    // The first mega puddler is made at the spawn parent; the second is the first one again, which
    // last stood somewhere else: each brings its puddle to its own spawn point.
    EnemyController& mega = Enemy(EnemyType::MegaPuddler, {-4.0f, 2.0f});
    // The mega puddler's puddle already lies at (-4, 2). Nothing may turn up at (7, 7), where it
    // stands when it goes back to the pool.
    mega.GetTransform().SetPosition({7.0f, 7.0f, 0.0f});
    mega.ReturnEnemyToPool();
    Enemy(EnemyType::MegaPuddler, {-6.0f, -2.0f});
    EXPECT_EQ(spawner->MegaPuddlePoolCounts().all, 2u);
    EXPECT_EQ(spawner->PuddlePoolCounts().all, 1u) << "the mega puddler leaves nothing when it goes";

    std::vector<engine::Vector3> puddles;
    for (const Puddle* const puddle : world.FindObjectsOfType<Puddle>()) {
        puddles.push_back(puddle->GetTransform().Position());
    }
    // Compares without regard to order, since the sequence in which the search finds the puddles
    // is not part of the rule.
    EXPECT_THAT(puddles, ::testing::UnorderedElementsAre(engine::Vector3{5.0f, 1.0f, 0.0f},
                                                         engine::Vector3{-4.0f, 2.0f, 0.0f},
                                                         engine::Vector3{-6.0f, -2.0f, 0.0f}));
}

TEST_F(EnemyPools, APuddleLiesForItsTimeThenGoesBackToItsPoolForTheNextPuddler) {
    // The lifetime comes from the same assets as the game's tuning, so a changed value moves the
    // test along with it.
    const PuddleStats tuning = PuddleStats::Load(world.Assets());
    Enemy(EnemyType::Puddler).AttachedEnemyDamageable()->ApplyDeath();
    ASSERT_EQ(spawner->PuddlesOut(), 1u);
    // Checks 0.1 s either side of the tuned time. With 5 s, for example, the puddle is still there
    // at 4.9 s and gone at 5.1 s.
    Advance(tuning.puddle->secondsLeast - 0.1);
    EXPECT_EQ(spawner->PuddlesOut(), 1u);
    Advance(0.2);
    EXPECT_EQ(spawner->PuddlesOut(), 0u);
    EXPECT_EQ(spawner->PuddlePoolCounts().idle, 1u);

    Enemy(EnemyType::Puddler).AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_EQ(spawner->PuddlesOut(), 1u);
    EXPECT_EQ(spawner->PuddlePoolCounts().all, 1u) << "the next puddle is the first one again";
}

TEST_F(EnemyPools, ClearingTheMapKillsOrdinaryAndEliteEnemiesWithTheirDeathsAndSparesBossesAndMarks) {
    Enemy(EnemyType::Bluo);
    Enemy(EnemyType::EliteBluo);
    EnemyController& miniBoss = Enemy(EnemyType::MiniBossBazooka);
    EnemyController& boss = Enemy(EnemyType::BluoBoss);
    Mark(EnemyType::Greno);

    spawner->ClearEnemiesOnMap(false);

    // The two deaths are those of Bluo and EliteBluo. They pass through the normal death, unlike
    // the clearing at the end of a run, which adds none.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(spawner->SpawnedCount(EnemyType::Bluo), 0u);
    EXPECT_EQ(spawner->SpawnedCount(EnemyType::EliteBluo), 0u);
    EXPECT_FALSE(miniBoss.AttachedEnemyDamageable()->IsDead());
    EXPECT_FALSE(boss.AttachedEnemyDamageable()->IsDead());
    EXPECT_EQ(spawner->MarksOut(), 1u);
}

TEST_F(EnemyPools, TheRunsEndTakesBackEveryMarkEnemyAndPuddleWithoutADeathAndEmptiesEveryPool) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    for (int i = 0; i < 3; ++i) {
        Enemy(EnemyType::Bluo, {static_cast<float>(i), 0.0f});
    }
    // A kind whose spawned count and pool go by different names, so the clearing has to get both
    // right.
    Enemy(EnemyType::MagnetEliteBluo);
    Enemy(EnemyType::Puddler, {1.0f, 4.0f});
    Enemy(EnemyType::MegaPuddler, {-1.0f, 4.0f});
    // Leaves one enemy that has already died beside the three living ones of its kind, and sets
    // the death count to 1 as the baseline for the check after the clearing.
    Enemy(EnemyType::Bluo).AttachedEnemyDamageable()->ApplyDeath();
    Mark(EnemyType::Greno);
    Mark(EnemyType::BluoBoss);
    ASSERT_EQ(deaths, 1);
    ASSERT_EQ(spawner->MarksOut(), 2u);
    // Taken after all the spawning above, so any growth later can only come from a mark that
    // outlived the run.
    const std::size_t spawnedBefore = spawned.size();

    manager->ClearScene(false, false, false);

    EXPECT_EQ(deaths, 1) << "no enemy died of the clearing";
    EXPECT_EQ(spawner->MarksOut(), 0u);
    EXPECT_EQ(spawner->PuddlesOut(), 0u);
    // Undefined is not skipped here: the counters must answer zero for it as well.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        EXPECT_EQ(spawner->SpawnedCount(kind.value), 0u) << kind.name;
        EXPECT_EQ(spawner->EnemyPoolCounts(kind.value).all, 0u) << kind.name;
        EXPECT_EQ(spawner->PreparedCount(kind.value), 0) << kind.name;
    }
    for (const EnemySpawnSystem::PoolCounts counts :
         {spawner->MarkPoolCounts(), spawner->PuddlePoolCounts(), spawner->MegaPuddlePoolCounts()}) {
        EXPECT_EQ(counts.all, 0u);
        EXPECT_EQ(counts.idle, 0u);
    }
    EXPECT_FALSE(spawner->WaveRoutineRunning());

    // Twice a mark's lifetime, enough for both waiting marks to have produced their enemies if
    // their countdowns were still running.
    Advance(2.0);
    EXPECT_EQ(spawned.size(), spawnedBefore) << "no mark of the finished run turned into an enemy";
    EXPECT_TRUE(world.FindObjectsOfType<EnemyController>(true).empty()) << "every pooled object is gone";
    EXPECT_TRUE(world.FindObjectsOfType<EnemySpawnMark>(true).empty());
    EXPECT_TRUE(world.FindObjectsOfType<Puddle>(true).empty());
}

TEST_F(EnemyPools, TheNextRunMakesNewObjectsAndStartsWithItsOwnFirstDividors) {
    Enemy(EnemyType::Bluo);
    // Both flags are set to false because a new run has to start with true. Without this the
    // checks below could not tell a reset from a value never touched.
    spawner->Dividors().firstDividor = false;
    spawner->Dividors().firstMiniDividor = false;
    manager->ClearScene(false, false, false);
    Step();

    StartRun({Wave({Entry(EnemyType::Bluo, 1)}, 100, 0.1f)});
    EXPECT_TRUE(spawner->Dividors().firstDividor);
    EXPECT_TRUE(spawner->Dividors().firstMiniDividor);
    // Long enough for the new wave to place its mark and for the mark's one second to pass.
    Advance(1.3);
    EXPECT_EQ(spawner->SpawnedCount(EnemyType::Bluo), 1u);
    // A count of one means that the Bluo of the finished run is not in this pool.
    EXPECT_EQ(spawner->EnemyPoolCounts(EnemyType::Bluo).all, 1u);
}

} // namespace

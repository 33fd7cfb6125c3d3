/*
 * Checks when lying pickups are collected: by the hero's reach on timed passes, by a requested
 * sweep, or by a sweep that a magnet sets off. A test adjusts setup first, then calls Build and
 * StartRun, places pickups and steps time. Outcomes are read from the spawn system's lists of what
 * is still out and from the recorded loot.
 */
#include "rewards/RewardsTestWorld.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

class DroppableCollectorTest : public RewardsTestWorld {
protected:
    // A Vexium pickup (it does not hop) lying at the place.
    VexiumDroppable& VexiumAt(engine::Vector2 at, int amount = 1) {
        // The new pickup is the last in the list of those out, hence back().
        spawnSystem->SpawnVexium(at, amount);
        return *spawnSystem->VexiumOut().back();
    }
    // One collector pass from now.
    void Pass() { StepFor(0.2); }
};

struct ReachCase {
    float extra;
    float distance;
    bool collected;
};

TEST_F(DroppableCollectorTest, CollectsWhatLiesWithinItsKindsReachPlusTheExtraReach) {
    Build();
    StartRun();
    // The limit itself counts as reached: with no extra, 1.0 is collected and 1.02 is not. An
    // extra of 0.5 moves the limit to 1.5, so 1.5 is in and 1.52 is out.
    const ReachCase cases[] = {{0.0f, 1.0f, true},
                               {0.0f, 1.02f, false},
                               {0.5f, 1.5f, true},
                               {0.5f, 1.52f, false},
                               {0.0f, 0.0f, true}};
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "extra " << c.extra << ", distance " << c.distance);
        collector->SetAdditionalDistance(c.extra);
        // Loot adds up across cases, so it is cleared to let each one expect exactly 3 or 0.
        loot.clear();
        VexiumAt({c.distance, 0.0f}, 3);
        Pass();
        EXPECT_EQ(LootOf(LootRewardType::Vexium), c.collected ? 3.0f : 0.0f);
        EXPECT_EQ(spawnSystem->VexiumOut().size(), c.collected ? 0u : 1u);
        // Sends a missed pickup back, so the next case starts with none lying out.
        for (VexiumDroppable* const left : spawnSystem->VexiumOut()) {
            left->ForceReleaseDroppable();
        }
    }
}

TEST_F(DroppableCollectorTest, PassesRunOnGameTimeOnly) {
    Build();
    StartRun();
    VexiumAt({0.5f, 0.0f});
    // At time scale 0 two seconds go by, ten times the step that normally covers a pass, and
    // nothing is collected.
    world.Time().SetTimeScale(0.0f);
    StepFor(2.0);
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
    world.Time().SetTimeScale(1.0f);
    Pass();
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());
}

TEST_F(DroppableCollectorTest, WithoutAutoCollectOnlySweepsCollect) {
    setup.autoCollectMode = false;
    Build();
    StartRun();
    // Lies at the same spot that is collected in the reach cases, so only the switched-off mode
    // can keep it there.
    VexiumAt({0.0f, 0.0f});
    StepFor(1.0);
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
    // The call only leaves a request behind; the pickup is taken by the pass that follows.
    collector->CollectAllDroppables();
    Pass();
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());
    EXPECT_EQ(LootOf(LootRewardType::Vexium), 1.0f);
}

TEST_F(DroppableCollectorTest, WithoutAHeroOnlyAPendingSweepCollects) {
    Build();
    StartRun();
    VexiumAt({0.0f, 0.0f});
    // The passes have to keep running without a hero, or the sweep requested below would never be
    // carried out.
    world.Destroy(Hero().GetGameObject());
    StepFor(1.0);
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
    collector->CollectAllDroppables();
    Pass();
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());
}

TEST_F(DroppableCollectorTest, AKindWithoutReachIsReportedOnceARunAndOnlySwept) {
    // Gives a reach to PickUp alone, so Vexium has no entry to be looked up.
    setup.reaches = {{DroppableType::PickUp, 1.0f}};
    Build();
    StartRun();
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    VexiumAt({0.0f, 0.0f});
    // Many passes meet the same pickup in two seconds, yet the message is logged a single time.
    StepFor(2.0);
    EXPECT_EQ(log.Count("Droppable of type Vexium dist not found!"), 1u);
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
    collector->CollectAllDroppables();
    Pass();
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());

    // The capture covers both runs, so a count of 2 means that the new run reported the kind once
    // more.
    ClearRun();
    StartRun();
    VexiumAt({0.0f, 0.0f});
    StepFor(1.0);
    EXPECT_EQ(log.Count("Droppable of type Vexium dist not found!"), 2u);
}

TEST_F(DroppableCollectorTest, AMagnetReachedSweepsEverythingOnTheNextPassAndASweepLeavesMagnets) {
    Build();
    StartRun();
    // One magnet lies within reach, the other at 30 does not, and the Vexium is about 14 away, so
    // only a sweep can bring it in.
    spawnSystem->SpawnMagnet({0.5f, 0.0f});
    spawnSystem->SpawnMagnet({30.0f, 0.0f});
    VexiumAt({10.0f, 10.0f}, 4);
    Pass();
    // The near magnet is gone and raised the flag; the sweep comes one pass later.
    EXPECT_EQ(spawnSystem->MagnetsOut().size(), 1u);
    EXPECT_TRUE(collector->CollectAllTriggered());
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
    // This pass carries out the sweep and clears the flag.
    Pass();
    EXPECT_TRUE(spawnSystem->VexiumOut().empty());
    EXPECT_EQ(LootOf(LootRewardType::Vexium), 4.0f);
    // The far magnet was swept and stays where it lies, still tracked.
    ASSERT_EQ(spawnSystem->MagnetsOut().size(), 1u);
    MagnetDroppable& far = *spawnSystem->MagnetsOut().front();
    EXPECT_TRUE(collector->IsTracked(far));
    EXPECT_FALSE(collector->CollectAllTriggered());
    // Being swept has not used the far magnet up: once the hero stands on it, it is collected by
    // ordinary reach and raises the flag again.
    PutHero({30.0f, 0.0f});
    Pass();
    EXPECT_TRUE(spawnSystem->MagnetsOut().empty());
    EXPECT_TRUE(collector->CollectAllTriggered());
}

TEST_F(DroppableCollectorTest, TheEndOfARunDropsItsExtraReachItsPickupsAndItsPendingSweep) {
    Build();
    StartRun();
    collector->SetAdditionalDistance(3.0f);
    VexiumAt({20.0f, 0.0f});
    // No time passes between this request and ClearRun, so the sweep is still pending when the run
    // ends.
    collector->CollectAllDroppables();
    ClearRun();
    EXPECT_EQ(collector->AdditionalCollectDistance(), 0.0f);
    EXPECT_EQ(collector->TrackedCount(), 0u);
    EXPECT_FALSE(collector->CollectAllTriggered());
    EXPECT_FALSE(collector->PassLoopRunning());

    StartRun();
    // At a distance of 20 this pickup could only be taken by a sweep carried over from the
    // previous run.
    VexiumAt({20.0f, 0.0f});
    Pass();
    // The next run's first pass is an ordinary one: the far pickup stays.
    EXPECT_EQ(spawnSystem->VexiumOut().size(), 1u);
}

} // namespace

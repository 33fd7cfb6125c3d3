/*
 * Takes single experience orbs through collection, flight and arrival, and checks when each grants
 * its experience and when it leaves. SetUp starts a run; each test then spawns an orb with OrbAt,
 * moves time on with the fixture's stepping calls and reads the grants from the xp list.
 * Collect(true) grants in the same frame, while Collect(false) grants on arrival or at a time
 * limit, so the tests differ mainly in that flag and in the distance to the hero.
 */
#include "rewards/RewardsTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

class ExperienceOrbTest : public RewardsTestWorld {
protected:
    void SetUp() override {
        Build();
        StartRun();
    }

    // Finds the new orb by taking the last one the world lists, so it relies on new orbs being
    // listed last and on the spawn leaving at least one orb to find.
    XpDroppable& OrbAt(engine::Vector2 at, ExperienceLootType size = ExperienceLootType::Medium) {
        spawnSystem->SpawnXp(at, size);
        return *lastOrb();
    }
    XpDroppable* lastOrb() {
        XpDroppable* found = nullptr;
        for (XpDroppable* const orb : world.FindObjectsOfType<XpDroppable>()) {
            found = orb;
        }
        return found;
    }
    static float Distance(const XpDroppable& orb, engine::Vector2 to) {
        const engine::Vector3 at = orb.GetTransform().Position();
        return std::hypot(at.x - to.x, at.y - to.y);
    }
};

TEST_F(ExperienceOrbTest, AnOrbTheHeroReachesGrantsAtOnceThenFliesHomeAndLeaves) {
    XpDroppable& orb = OrbAt({3.0f, 0.0f});
    ASSERT_TRUE(orb.Collect(true));
    // Granted in the frame of the collection, before the orb has moved.
    EXPECT_EQ(xp, std::vector<float>{5.0f});
    EXPECT_EQ(orb.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(LootOf(LootRewardType::Experience), 5.0f);
    // It springs away from the hero first.
    StepFor(0.1);
    EXPECT_GT(orb.GetTransform().Position().x, 3.0f);
    // With the 0.1 s above this makes 1.3 s, enough for the whole flight; the count after it shows
    // that arrival adds no second grant.
    StepFor(1.2);
    EXPECT_FALSE(orb.GetGameObject().ActiveSelf());
    EXPECT_EQ(xp.size(), 1u);
}

TEST_F(ExperienceOrbTest, ASweptOrbGrantsOnceWhenItArrivesOrAfterOneSecond) {
    XpDroppable& near = OrbAt({0.5f, 0.0f});
    ASSERT_TRUE(near.Collect(false));
    EXPECT_TRUE(xp.empty());
    // Kept under one second, so the grant can come from the arrival but not from the time limit.
    StepFor(0.95);
    // It has reached the hero and is gone, granted exactly once.
    EXPECT_EQ(xp.size(), 1u);
    EXPECT_FALSE(near.GetGameObject().ActiveSelf());

    xp.clear();
    // Too far away to arrive within a second: nothing is granted at 0.95 s, and the next 0.1 s
    // crosses the limit.
    XpDroppable& far = OrbAt({40.0f, 0.0f});
    ASSERT_TRUE(far.Collect(false));
    StepFor(0.95);
    EXPECT_TRUE(xp.empty());
    StepFor(0.1);
    EXPECT_EQ(xp, std::vector<float>{5.0f});
    EXPECT_FALSE(far.GetGameObject().ActiveSelf());
    StepFor(1.0);
    EXPECT_EQ(xp.size(), 1u);
}

TEST_F(ExperienceOrbTest, AnOrbOnTheHeroSpringsNowhereAndIsTakenOnceArrivalCounts) {
    XpDroppable& orb = OrbAt({0.0f, 0.0f});
    ASSERT_TRUE(orb.Collect(true));
    StepFor(0.2);
    // An exact 0 also rules out a NaN position from normalising a direction of zero length.
    EXPECT_EQ(Distance(orb, {0.0f, 0.0f}), 0.0f);
    EXPECT_TRUE(orb.GetGameObject().ActiveSelf());
    StepFor(0.05);
    EXPECT_FALSE(orb.GetGameObject().ActiveSelf());
}

TEST_F(ExperienceOrbTest, AnOrbThatCannotCatchTheHeroLeavesAfterItsTimeLimit) {
    XpDroppable& orb = OrbAt({2.0f, 0.0f});
    ASSERT_TRUE(orb.Collect(true));
    // The hero keeps running away faster than the orb flies.
    for (int frame = 0; frame < 70; ++frame) {
        // The hero covers 0.5 units a frame, from x = -2 to -36.5 after 70 frames.
        PutHero({-2.0f - 0.5f * static_cast<float>(frame), 0.0f});
        Step();
    }
    EXPECT_TRUE(orb.GetGameObject().ActiveSelf());
    StepFor(0.1);
    EXPECT_FALSE(orb.GetGameObject().ActiveSelf());
    // The one grant is that of Collect(true); leaving at the time limit adds none.
    EXPECT_EQ(xp, std::vector<float>{5.0f});
}

TEST_F(ExperienceOrbTest, APausedRunFreezesAnOrbInFlight) {
    XpDroppable& orb = OrbAt({3.0f, 0.0f});
    ASSERT_TRUE(orb.Collect(false));
    StepFor(0.1);
    const engine::Vector3 before = orb.GetTransform().Position();
    world.Time().SetTimeScale(0.0f);
    // Far longer than the one-second limit, so a timer that ignored the time scale would have
    // granted by now.
    StepFor(3.0);
    EXPECT_EQ(orb.GetTransform().Position().x, before.x);
    EXPECT_TRUE(orb.GetGameObject().ActiveSelf());
    EXPECT_TRUE(xp.empty());
    world.Time().SetTimeScale(1.0f);
    StepFor(1.0);
    EXPECT_EQ(xp.size(), 1u);
}

TEST_F(ExperienceOrbTest, AnOrbInFlightRefusesASecondCollection) {
    XpDroppable& orb = OrbAt({3.0f, 0.0f});
    ASSERT_TRUE(orb.Collect(false));
    EXPECT_FALSE(orb.Collect(true));
    // The second ask did not grant at once.
    EXPECT_TRUE(xp.empty());
}

TEST_F(ExperienceOrbTest, TheCollectorForgetsAnOrbOnceItsFlightStarts) {
    XpDroppable& orb = OrbAt({0.5f, 0.0f});
    EXPECT_TRUE(collector->IsTracked(orb));
    // Nobody calls Collect here: the collector takes the orb itself, and the grant made while it
    // still flies shows that it asks for the immediate kind.
    StepFor(0.2);
    EXPECT_TRUE(orb.InFlight());
    EXPECT_FALSE(collector->IsTracked(orb));
    EXPECT_EQ(xp.size(), 1u);
}

} // namespace

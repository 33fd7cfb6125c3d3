// The ray fan that steers enemies round obstacles: its rays, the way it picks, when it checks, and
// what the movement makes of it.

#include "enemies/MovementTestWorld.h"

#include "enemies/EnemyStatsController.h"
#include "enemies/navigation/RaycastMovementNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

// The angle runs counter-clockwise from the x axis and lies within -180 to 180 degrees, so a ray
// to the right-hand side compares as -30 and not as 330.
float Degrees(engine::Vector2 direction) {
    return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
}

engine::Vector2 Along(float degrees, float length) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

// Rays of 2 units that look for the Obstacle layer and nothing else. The 0.35 second delay matters
// to the test that reads the proposal at 0.3 and again at 0.4 seconds.
RaycastMovementNavConfigSo Fan(int rays, float degreesApart) {
    RaycastMovementNavConfigSo config;
    config.raysCount = rays;
    config.raysOffsetEulerAngle = degreesApart;
    config.rayLength = 2.0f;
    config.checkDelay = 0.35f;
    config.interactionLayer = engine::LayerMask::Layer(GamePhysicsLayers::Obstacle);
    return config;
}

class RaycastNavigation : public MovementTestWorld {
protected:
    RaycastMovementNavigation& Navigation(EnemyController& enemy) {
        return *enemy.GetComponent<RaycastMovementNavigation>();
    }
    // Drops z and keeps the angle alone, so a test compares which way is proposed and not how long
    // the vector is.
    float Proposal(EnemyController& enemy) {
        const engine::Vector3 d = Navigation(enemy).GetPreferMovementDirection();
        return Degrees({d.x, d.y});
    }
};

TEST_F(RaycastNavigation, TheFanGoesStraightThenOutwardsToEitherSideInTurn) {
    InstallNavigation(RaycastMovementNavConfigSo{});
    StartRunWithHero({0.0f, 10.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    const std::vector<RaycastMovementNavigation::NavigationRay>& rays =
        Navigation(enemy).NavigationCheckRays();
    ASSERT_EQ(rays.size(), 5u) << "the defaults: five rays five degrees apart";
    // The hero is straight above, so the middle ray points at 90 degrees. Odd indices add a
    // growing multiple of five and even ones subtract it: ray 3 is 90 + 2 * 5 = 100 and ray 4 is
    // 90 - 2 * 5 = 80.
    const float expected[] = {90.0f, 95.0f, 85.0f, 100.0f, 80.0f};
    for (std::size_t i = 0; i < rays.size(); ++i) {
        EXPECT_NEAR(Degrees(rays[i].direction), expected[i], 1e-3f) << "ray " << i;
        EXPECT_NEAR(rays[i].direction.Magnitude(), 1.0f, 1e-5f);
        EXPECT_EQ(rays[i].origin, Position(enemy));
    }
    EXPECT_NEAR(Proposal(enemy), 90.0f, 1e-3f) << "nothing in the way";
}

// The hero stands on the x axis, so a ray's angle is also its offset from the straight way. Rays
// are tried in the order 0, 30, -30, 60, -60. With 0 and 30 blocked the third is free and -30
// comes out; with all five blocked the search ends on -60.
TEST_F(RaycastNavigation, TheFirstFreeRayIsProposedAndWithAllBlockedTheLast) {
    InstallNavigation(Fan(5, 30.0f));
    StartRunWithHero({10.0f, 0.0f});
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    const struct {
        std::vector<float> blocked;
        float proposed;
    } cases[] = {
        {{}, 0.0f},
        {{0.0f}, 30.0f},
        {{0.0f, 30.0f}, -30.0f},
        {{0.0f, 30.0f, -30.0f}, 60.0f},
        {{0.0f, 30.0f, -30.0f, 60.0f}, -60.0f},
        // Every way blocked: the outermost ray's, not straight at the hero.
        {{0.0f, 30.0f, -30.0f, 60.0f, -60.0f}, -60.0f},
        {{30.0f, -30.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        std::vector<engine::GameObject*> pillars;
        // A pillar 1.2 units out on one ray has its centre 1.2 * sin(30) = 0.6 from the
        // neighbouring ray, so it blocks its own ray and leaves the next one free. The pillars go
        // up before the enemy because its proposal is read straight after Spawn, with no step
        // between.
        for (const float angle : c.blocked) {
            pillars.push_back(&Pillar(Along(angle, 1.2f), 0.25f));
        }
        EnemyController& enemy = Spawn(bluo);
        EXPECT_NEAR(Proposal(enemy), c.proposed, 1e-3f) << c.blocked.size() << " rays blocked";
        // The old enemy and pillars have to be out of the way before the next case. The last case
        // follows the fully blocked one and expects 0 degrees, which a leftover pillar on the
        // straight ray would turn into another angle.
        enemy.GetGameObject().SetActive(false);
        for (engine::GameObject* const pillar : pillars) {
            world.Destroy(*pillar);
        }
        Step();
    }
}

// A pillar anywhere near the enemy makes the fan look; only one on a ray's way turns it.
TEST_F(RaycastNavigation, APillarNearTheFanTurnsItOnlyWhenARayMeetsIt) {
    InstallNavigation(Fan(5, 30.0f));
    StartRunWithHero({10.0f, 0.0f});
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    // The pillar's radius of 0.25 decides the first two cases. Centred at 2.1 its near edge is at
    // 1.85, within the 2-unit ray; centred at 2.6 the edge is at 2.35 and the ray ends before it.
    // The third pillar stands at 90 degrees while the widest ray points at 60, and the straight
    // ray is free anyway.
    const struct {
        engine::Vector2 at;
        float proposed;
        const char* where;
    } cases[] = {
        {Along(0.0f, 2.1f), 30.0f, "at the straight ray's very end"},
        {Along(0.0f, 2.6f), 0.0f, "past the rays' length"},
        {Along(90.0f, 1.2f), 0.0f, "beside the enemy, off every ray it needs"},
    };
    for (const auto& c : cases) {
        engine::GameObject& pillar = Pillar(c.at, 0.25f);
        EnemyController& enemy = Spawn(bluo);
        EXPECT_NEAR(Proposal(enemy), c.proposed, 1e-3f) << c.where;
        enemy.GetGameObject().SetActive(false);
        world.Destroy(pillar);
        Step();
    }
}

// A single ray is both the first and the last one, so even when the pillar blocks it the proposal
// stays at 0 degrees: there is no side ray to turn to.
TEST_F(RaycastNavigation, OneRayCastsOnlyTheStraightWay) {
    InstallNavigation(Fan(1, 30.0f));
    StartRunWithHero({10.0f, 0.0f});
    Pillar(Along(0.0f, 1.2f), 0.25f);
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EXPECT_EQ(Navigation(enemy).NavigationCheckRays().size(), 1u);
    EXPECT_NEAR(Proposal(enemy), 0.0f, 1e-3f);
}

TEST_F(RaycastNavigation, TheWayIsCheckedAgainEveryDelayNotEveryStep) {
    InstallNavigation(Fan(5, 30.0f));
    StartRunWithHero({10.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    Movement(enemy).ChangeEnemyMove(false, true); // it stands, so only the obstacle changes
    // The test stops here if the checks do not run, because the proposal would then stay at 0
    // whatever is built in the way.
    ASSERT_TRUE(Navigation(enemy).ChecksRunning());
    Pillar(Along(0.0f, 1.2f), 0.25f);
    // The enemy was spawned before the pillar, so its first look found the way free. At 0.3
    // seconds that answer still stands; at 0.4 the delay of 0.35 has passed and the next look
    // turns the proposal to 30 degrees.
    StepFor(0.3);
    EXPECT_NEAR(Proposal(enemy), 0.0f, 1e-3f) << "not yet looked again";
    StepFor(0.1);
    EXPECT_NEAR(Proposal(enemy), 30.0f, 1e-3f);
}

// The hero is 50 units up, so the proposal stays at 90 degrees throughout and the growing share is
// the one thing that changes from step to step.
TEST_F(RaycastNavigation, TheWalkTurnsTowardTheProposalAFifthOfTheWayEachStep) {
    InstallNavigation(Fan(5, 30.0f));
    StartRunWithHero({0.0f, 50.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    // The distance of one 0.02 second step at full speed. Dividing by it makes the expected shares
    // independent of the speed in the enemy's stats.
    const float full = enemy.StatsController()->MoveSpeed() * 0.02f;
    float share = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Read anew for each step, so the difference below is that step's own move and not the
        // whole way walked.
        const engine::Vector2 before = Position(enemy);
        Step();
        share = share + (1.0f - share) * 0.2f; // 0.2, 0.36, 0.488
        EXPECT_NEAR((Position(enemy) - before).y / full, share, 1e-3f) << "step " << i;
        EXPECT_NEAR(Movement(enemy).Movement().y, share, 1e-5f);
    }
}

// The pillar stands where it turns the proposal to 30 degrees in the tests above. Here the run's
// location is on the limits' list, so the enemy still sets out at 0 degrees.
TEST_F(RaycastNavigation, ALocationWithoutNavigationWalksStraightAndChecksNothing) {
    RaycastMovementNavLimitsSo limits;
    limits.unavailableLocations = {LocationType::Forest};
    InstallNavigation(Fan(5, 30.0f), limits);
    StartRunWithHero({10.0f, 0.0f}, LocationType::Forest);
    Pillar(Along(0.0f, 1.2f), 0.25f);
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EXPECT_FALSE(Navigation(enemy).IsNavigationAvailable());
    EXPECT_FALSE(Navigation(enemy).ChecksRunning());
    const engine::Vector2 before = Position(enemy);
    // One step is enough to show the heading, and it ends well before the pillar 1.2 units away
    // could stop or deflect the body.
    Step();
    EXPECT_NEAR(Degrees(Position(enemy) - before), 0.0f, 1e-3f);
}

// As the game ships it: an enemy behind a wall finds its way round to the hero; where the
// location switches the navigation off, it presses against the wall.
class ShippedNavigation : public RaycastNavigation {
protected:
    // The nearest the enemy came to the hero in ten seconds, and where it ended.
    std::pair<float, engine::Vector2> ChaseRoundAWall(RaycastMovementNavLimitsSo limits) {
        InstallNavigation(std::nullopt, std::move(limits));
        StartRunWithHero({0.0f, 0.0f});
        // The wall covers x from 2.75 to 3.25 and y from -2 to 2, between the hero at the origin
        // and the enemy at x = 6. The enemy must go past one of the ends to come near.
        Obstacle({3.0f, 0.0f}, {0.5f, 4.0f});
        EnemyController& enemy = Spawn(EnemyType::Bluo, {6.0f, 0.3f, 0.0f});
        float nearest = 100.0f;
        // 500 steps of 0.02 seconds are the ten seconds. The hero is at the origin, so the length
        // of the enemy's position is its distance to the hero, and 100 is larger than the starting
        // distance.
        for (int i = 0; i < 500; ++i) {
            Step();
            nearest = std::min(nearest, Position(enemy).Magnitude());
        }
        return {nearest, Position(enemy)};
    }
};

TEST_F(ShippedNavigation, AnEnemyFindsItsWayRoundAWallToTheHero) {
    EXPECT_LT(ChaseRoundAWall({}).first, 0.5f);
}

// Starts where a line from the enemy's centre just clears a crate's corner while its body does
// not: the way must be free for the whole body, or the enemy pushes into the corner for good.
TEST_F(ShippedNavigation, AnEnemyWhoseFlankCatchesACrateCornerStillReachesTheHero) {
    // The first crate's top left corner is at (-9, -3.5). The line from (-9.3, -3.6) to the hero
    // passes x = -9 at y = -3.48, about 0.02 above it. The second crate's right side is at x =
    // -0.2, and the boss's line passes it at about x = 0.05, a quarter of a unit clear.
    const struct {
        const char* name;
        EnemyType type;
        engine::Vector2 crate;
        engine::Vector2 crateSize;
        engine::Vector3 start;
    } cases[] = {
        // A crate of the first location and the place a wave's last enemy hung at.
        {"small enemy beside a crate", EnemyType::Bluo, {-7.0f, -4.0f}, {4.0f, 1.0f}, {-9.3f, -3.6f, 0.0f}},
        {"wide boss under a crate", EnemyType::BluoBoss, {-2.2f, -3.0f}, {4.0f, 1.0f}, {0.1f, -5.5f, 0.0f}},
    };
    InstallNavigation();
    StartRunWithHero({0.0f, 0.0f});
    for (const auto& c : cases) {
        engine::GameObject& crate = Obstacle(c.crate, c.crateSize);
        EnemyController& enemy = Spawn(c.type, c.start);
        float nearest = 100.0f;
        // Up to 20 seconds, ending early once the enemy is within half a unit. Without that stop
        // it would go on pushing at the hero for the rest of the time.
        for (int i = 0; i < 1000 && nearest >= 0.5f; ++i) {
            Step();
            nearest = std::min(nearest, Position(enemy).Magnitude());
        }
        EXPECT_LT(nearest, 0.5f) << c.name << " ended at (" << Position(enemy).x << ", " << Position(enemy).y
                                 << ")";
        enemy.GetGameObject().SetActive(false);
        world.Destroy(crate);
        Step();
    }
}

TEST_F(ShippedNavigation, WithoutNavigationAnEnemyPressesAgainstTheWall) {
    RaycastMovementNavLimitsSo limits;
    // ChaseRoundAWall names no location when it starts its run, so this test depends on that
    // default being Labs.
    limits.unavailableLocations = {LocationType::Labs};
    // The wall's face on the enemy's side is at 3 + 0.25 = 3.25. An enemy whose centre is still
    // beyond it after ten seconds has not come through or round.
    EXPECT_GT(ChaseRoundAWall(limits).second.x, 3.25f);
}

} // namespace

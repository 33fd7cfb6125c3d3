/*
 * Checks the charger's attack from the hero entering its zone, through the frozen wind-up and the
 * dash, to the cooldown. The bounce direction is tested first as a plain function on a table of
 * angles. The other tests play in a run: they let the charger stand for a step with the hero far
 * off, put the hero in its zone for a step to set off the charge, and then mostly take the hero
 * away so that the dash meets nothing but the scenery. Time passes in steps of 0.02 s, and the
 * waits are chosen to land inside or just past a phase of the charge.
 */
#include "enemies/MovementTestWorld.h"

#include "enemies/kinds/ChargerCollisionsTrigger.h"
#include "enemies/kinds/ChargerController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

// The unit vector at an angle counted anticlockwise from the x axis, so -45 points right and down,
// and 190 points left and slightly down.
engine::Vector2 AtDegrees(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

TEST(ChargerBounce, ABounceMirrorsTheDashOnTheWallAndTakesAGrazingHitAsOneAtSeventyFiveDegrees) {
    // The expected angles come from turning the way back across the normal. A dash at 30 degrees
    // has its way back at 210; the right wall's normal is at 180, 30 away, so the turn is 60 and
    // the result 150. For the graze at -10 the way back is 170 and the normal 90, 80 apart; held
    // to 75, the turn is 150 and the result 20, where a plain mirror would give 10.
    const struct {
        const char* what;
        engine::Vector2 direction;
        engine::Vector2 normal;
        engine::Vector2 expected;
    } cases[] = {
        {"head-on comes straight back", {1.0f, 0.0f}, {-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {"45 degrees into the floor leaves at 45 degrees", AtDegrees(-45.0f), {0.0f, 1.0f}, AtDegrees(45.0f)},
        {"30 degrees from the normal into a right wall", AtDegrees(30.0f), {-1.0f, 0.0f}, AtDegrees(150.0f)},
        // 80 degrees from the normal is taken as 75: the way back turned by 150 degrees, not 160.
        {"a graze at 80 degrees", AtDegrees(-10.0f), {0.0f, 1.0f}, AtDegrees(20.0f)},
        {"a graze at 80 degrees on the other side", AtDegrees(190.0f), {0.0f, 1.0f}, AtDegrees(160.0f)},
        {"no direction, no bounce", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 bounced = ChargerController::BounceDirection(c.direction, c.normal);
        EXPECT_NEAR(bounced.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(bounced.y, c.expected.y, 1e-4f) << c.what;
    }
}

// A charger on the open floor of a run, its zone reaching 3.5 and its dash carrying it about
// six units, with a 2 s cooldown; the hero has a body its zone and hit box can touch.
class ChargerRun : public MovementTestWorld {
protected:
    ChargerRun() {
        InstallNavigation();
        StartRunWithHero({0.0f, 0.0f});
        // A trigger, so the charger can notice the hero's body without being stopped or pushed by
        // it.
        Hero().AddComponent<engine::CircleCollider2D>(0.45f).SetIsTrigger(true);
        // Far outside the 3.5 zone, so that a charger spawned near the origin does not start a
        // charge before the test wants it.
        PlaceHero({30.0f, 0.0f});
        charger_ = Template(EnemyType::Charger, [](EnemyTemplate& t) {
            // The settings and the stats inside them are shared as const objects. Both are copied,
            // changed and put back as new objects, so whoever else holds the old ones keeps the
            // old values.
            ChargerKindSettings settings = *t.charger;
            ChargerStatsSO stats = *settings.stats;
            stats.chargeCooldown = 2.0f;
            settings.stats = std::make_shared<const ChargerStatsSO>(stats);
            settings.chargeZoneRadius = 3.5f;
            t.charger = std::make_shared<const ChargerKindSettings>(settings);
        });
    }

    static ChargerController& Charge(EnemyController& enemy) {
        return *enemy.GetComponent<ChargerController>();
    }
    // The sign is a child found by its name, which must exist on the enemy; the tests read its own
    // active flag to tell whether the warning shows.
    engine::GameObject& WarningSign(EnemyController& enemy) {
        return enemy.GetTransform().Find("ChargeWarning")->GetGameObject();
    }

    // A solid piece of the location the run plays in, tagged as given.
    engine::GameObject& LocationPiece(std::string_view tag, engine::Vector2 at, engine::Vector2 size) {
        // Made a child of the run's location, so it belongs to the location the charger is dashing
        // through.
        engine::GameObject& object = world.CreateGameObject(std::string(tag), &location->GetTransform());
        object.SetTag(std::string(tag));
        // Walls get this layer as well, so the tag is what tells a wall from an obstacle in these
        // tests.
        object.SetLayer(GamePhysicsLayers::Obstacle);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::BoxCollider2D>(size);
        return object;
    }

    // Asks the physics system whether it ignores contacts between the charger's circle and this
    // one obstacle. This shows the state of the pair at once, without waiting for the two to meet.
    bool PassesThrough(EnemyController& enemy, engine::GameObject& obstacle) {
        return world.System<engine::PhysicsSystem>().GetIgnoreCollision(
            *enemy.GetComponent<engine::CircleCollider2D>(), *obstacle.GetComponent<engine::Collider2D>());
    }

    engine::Prefab charger_;
};

TEST_F(ChargerRun, TheHeroInItsZoneFreezesItWithTheWarningSignThenItDashesAndCoolsDown) {
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({3.0f, 0.0f});
    Step();
    // Out of its way, so the dash runs its whole time.
    PlaceHero({40.0f, 40.0f});
    ChargerController& charge = Charge(enemy);
    EXPECT_FALSE(charge.CanCharge());
    EXPECT_FALSE(charge.IsCharging()) << "the first 0.3 s it stands frozen";
    EXPECT_TRUE(WarningSign(enemy).ActiveSelf());
    EXPECT_FALSE(Movement(enemy).CanMove());

    // Sixteen steps, just past the 0.3 s of standing frozen.
    StepFor(0.32);
    EXPECT_TRUE(charge.IsCharging());
    StepFor(0.22);
    EXPECT_FALSE(WarningSign(enemy).ActiveSelf());
    EXPECT_GT(enemy.GetComponent<engine::Rigidbody2D>()->Velocity().x, 10.0f) << "the dash";

    StepFor(0.7);
    EXPECT_FALSE(charge.IsCharging());
    EXPECT_TRUE(Movement(enemy).CanMove()) << "walking again";
    EXPECT_GT(Position(enemy).x, 4.0f) << "it ran on through where the hero stood";
    EXPECT_FALSE(charge.CanCharge());
    // Five steps more than the 2 s cooldown.
    StepFor(2.1);
    EXPECT_TRUE(charge.CanCharge());
}

TEST_F(ChargerRun, TheHeroEnteringDuringTheCooldownStartsNoChargeButLeavingAndComingBackAfterItDoes) {
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({3.0f, 0.0f});
    StepFor(1.3);
    ChargerController& charge = Charge(enemy);
    ASSERT_FALSE(charge.IsCharging());
    ASSERT_FALSE(charge.CanCharge());

    // Out and back in while it cools down.
    PlaceHero({30.0f, 0.0f});
    StepFor(0.1);
    // Placed relative to the charger, which has dashed away from its spawn point; 3 units is
    // inside the zone of 3.5.
    PlaceHero(Position(enemy) + engine::Vector2{0.0f, 3.0f});
    StepFor(0.1);
    EXPECT_FALSE(WarningSign(enemy).ActiveSelf()) << "no charge during the cooldown";

    // Kept outside until the cooldown is over, so that the next placement is a fresh entry into
    // the zone.
    PlaceHero({30.0f, 30.0f});
    StepFor(2.1);
    ASSERT_TRUE(charge.CanCharge());
    PlaceHero(Position(enemy) + engine::Vector2{0.0f, 3.0f});
    StepFor(0.1);
    EXPECT_TRUE(WarningSign(enemy).ActiveSelf());
}

TEST_F(ChargerRun, TheDashGoesWhereTheHeroStoodWhenTheWindUpBeganAndMissesAHeroWhoMoved) {
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({0.0f, 3.0f});
    Step();
    PlaceHero({-20.0f, -20.0f});
    StepFor(1.1);

    // The aim is fixed before the hero leaves. Had the dash followed the hero to (-20, -20), both
    // parts of the direction would be about -0.7 instead of 0 and 1.
    const engine::Vector3 direction = Charge(enemy).TargetMoveDirection();
    EXPECT_NEAR(direction.x, 0.0f, 0.02f);
    EXPECT_NEAR(direction.y, 1.0f, 1e-3f);
    EXPECT_GT(Position(enemy).y, 4.0f);
    EXPECT_NEAR(Position(enemy).x, 0.0f, 0.05f);
}

TEST_F(ChargerRun, ADashPassesThroughTheLocationsObstaclesThatStandWhenItStartsButNotItsWalls) {
    // The pillar fills x from 1.7 to 2.3 on the line of the dash, the shrub stands off that line,
    // and the near face of the wall is at 4.5 - 0.25 = 4.25. The position checks below use the 2.3
    // and the 4.25.
    engine::GameObject& pillar = LocationPiece(ColliderTags::Obstacle, {2.0f, 0.0f}, {0.6f, 2.0f});
    engine::GameObject& shrub = LocationPiece(ColliderTags::SoftObstacle, {2.0f, 3.0f}, {0.6f, 1.0f});
    engine::GameObject& wall = LocationPiece(ColliderTags::LevelBorders, {4.5f, 0.0f}, {0.5f, 10.0f});
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({3.0f, 0.0f});
    Step();
    PlaceHero({40.0f, 40.0f});
    // Already true during the wind-up, before the charger has moved, and also for the shrub it
    // would not have met.
    EXPECT_TRUE(PassesThrough(enemy, pillar));
    EXPECT_TRUE(PassesThrough(enemy, shrub));
    EXPECT_FALSE(PassesThrough(enemy, wall));

    const ChargerCollisionsTrigger& contacts = *enemy.GetComponent<ChargerCollisionsTrigger>();
    double dashed = 0.0;
    // The contact delay starts with the wall contact, so it marks the step of the bounce. The
    // limit of 1.2 s keeps a dash that never arrives from looping for ever.
    while (!contacts.IsDelay() && dashed < 1.2) {
        Step();
        dashed += 0.02;
    }
    ASSERT_TRUE(contacts.IsDelay()) << "it reached the wall";
    EXPECT_GT(Position(enemy).x, 2.3f) << "through the pillar";
    EXPECT_LT(Position(enemy).x, 4.25f) << "but not into the wall";
    EXPECT_LT(enemy.GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.0f) << "it bounced back";

    StepFor(1.0);
    EXPECT_FALSE(PassesThrough(enemy, pillar)) << "solid again once the dash is over";

    // An obstacle that stands only by the next charge is let through then too.
    engine::GameObject& later = LocationPiece(ColliderTags::Obstacle, {-3.0f, -3.0f}, {2.0f, 0.5f});
    StepFor(2.2);
    ASSERT_TRUE(Charge(enemy).CanCharge());
    PlaceHero(Position(enemy) + engine::Vector2{0.0f, -3.0f});
    StepFor(0.1);
    EXPECT_TRUE(PassesThrough(enemy, later));
}

TEST_F(ChargerRun, AChargerTakenBackMidDashIsSolidAgainstObstaclesInItsNextLife) {
    engine::GameObject& pillar = LocationPiece(ColliderTags::Obstacle, {2.5f, 0.0f}, {0.6f, 2.0f});
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({3.2f, 0.0f});
    Step();
    PlaceHero({40.0f, 40.0f});
    // Long enough to be past the wind-up and in the dash, so the charger goes back to its pool
    // with the obstacles still ignored.
    StepFor(0.6);
    ASSERT_TRUE(PassesThrough(enemy, pillar));

    enemy.ReturnEnemyToPool();
    Step();
    EXPECT_FALSE(PassesThrough(enemy, pillar));
    PlaceHero({40.0f, 40.0f});
    // Does by hand what a pool does on reuse: the object is switched on first and then
    // initialized.
    enemy.GetGameObject().SetActive(true);
    enemy.InitializeEnemy(nullptr);
    // Only one step has passed since the return, far less than the 2 s cooldown, so the readiness
    // must come from the reset.
    EXPECT_TRUE(Charge(enemy).CanCharge()) << "a new life is ready to charge";
    EXPECT_FALSE(WarningSign(enemy).ActiveSelf());
}

TEST_F(ChargerRun, TwoWallContactsWithinAFewStepsMakeOneBounce) {
    LocationPiece(ColliderTags::LevelBorders, {3.0f, 0.0f}, {0.5f, 10.0f});
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({2.5f, 0.0f});
    Step();
    PlaceHero({40.0f, 40.0f});
    const ChargerCollisionsTrigger& contacts = *enemy.GetComponent<ChargerCollisionsTrigger>();
    engine::Rigidbody2D& body = *enemy.GetComponent<engine::Rigidbody2D>();

    double touched = 0.0;
    while (!contacts.IsDelay() && touched < 1.5) {
        Step();
        touched += 0.02;
    }
    ASSERT_TRUE(contacts.IsDelay()) << "it reached the wall";
    // The speed right after the bounce is kept as the measure: a second bounce or push in the next
    // three steps would turn it round or raise it.
    const float away = body.Velocity().x;
    EXPECT_LT(away, 0.0f);
    // The wall and the charger still touch for a step or two; no push follows.
    StepFor(0.06);
    EXPECT_LE(std::abs(body.Velocity().x), std::abs(away) + 0.01f);
    // Together with the 0.06 s above, 0.18 s after the contact the delay has run out and another
    // wall could bounce it.
    StepFor(0.12);
    EXPECT_FALSE(contacts.IsDelay());
}

TEST_F(ChargerRun, TouchingTheHeroEndsTheChargeButTheDashRunsOnWithoutBouncing) {
    LocationPiece(ColliderTags::LevelBorders, {4.0f, 0.0f}, {0.5f, 10.0f});
    EnemyController& enemy = Spawn(charger_, {0.0f, 0.0f, 0.0f});
    Step();
    PlaceHero({2.5f, 0.0f});
    StepFor(0.36);
    ASSERT_TRUE(Charge(enemy).IsCharging());
    // The hero steps into it during the last part of the wind-up.
    PlaceHero(Position(enemy));
    // Two steps for the contact with the hero to be noticed.
    StepFor(0.04);
    EXPECT_FALSE(Charge(enemy).IsCharging());

    StepFor(0.6);
    // With the charge ended, meeting the wall whose face is at 3.75 must not throw it back; the
    // small margin below zero allows for contact jitter.
    EXPECT_GT(enemy.GetComponent<engine::Rigidbody2D>()->Velocity().x, -0.01f)
        << "the wall does not bounce it";
    EXPECT_GT(Position(enemy).x, 2.0f) << "the dash still came";
}

} // namespace

// The hero's movement under scripted input: keys, a controller's stick, a finger on the screen;
// knock-backs, slows, death and revive.

#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "enemies/projectiles/CraigProjectileController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/HeroTestWorld.h"
#include "hero/SlowPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vexium;
using engine::InputEventKind;
using hero_test::HeroTestWorld;

namespace {

// Equals the moveSpeed of PlainStats in the fixture, 5 units per second. The velocity checks below
// are derived from it, so the two must change together.
constexpr float kSpeed = 5.0f;

float Length(engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The hero is made in the initializer list, which works because the base fixture has built its
// world by then. The hero stands at the origin with PlainStats, so positions can be read as
// distance walked.
class HeroMovementTest : public HeroTestWorld {
protected:
    HeroMovementTest() : hero(CreateHero()), movement(*hero.MovementController()) {}

    engine::Vector2 Velocity() const { return hero.GetComponent<engine::Rigidbody2D>()->Velocity(); }
    engine::Vector3 Position() const { return hero.GetTransform().Position(); }
    // The sign of the Model child's x scale tells the facing: 1 as modelled, -1 mirrored. The
    // root's own scale is not looked at.
    float ModelScaleX() const { return hero.GetTransform().Find("Model")->LocalScale().x; }
    bool Walking() const {
        return hero.GetTransform().Find("Model")->GetGameObject().GetComponent<engine::Animator>()->GetBool(
            "isWalking");
    }

    // Declared ahead of movement, which is initialised from it. Both refer to objects the world
    // owns, so they end with the world and not with this fixture's members.
    HeroController& hero;
    HeroMovementController& movement;
};

TEST_F(HeroMovementTest, HeldKeysWalkTheHeroAtItsSpeedInEveryDirectionAndLettingGoStopsIt) {
    Play({Key(0.0, "d", true)});
    Advance(0.5);
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_NEAR(Velocity().x, kSpeed, 1e-4f);
    EXPECT_NEAR(Velocity().y, 0.0f, 1e-4f);
    // Half a second at speed 5 covers at most 2.5 units. The bound of 1.5 leaves room for the
    // frames before the input takes effect.
    EXPECT_GT(Position().x, 1.5f);
    EXPECT_FLOAT_EQ(ModelScaleX(), 1.0f);
    EXPECT_TRUE(Walking());
    EXPECT_EQ(hero.GetFSM().CurrentStateName(), "MoveState");

    // The d key is still down from the first script, so this makes a diagonal. At a total speed of
    // 5 each axis carries about 3.54; adding the two keys without normalising would give about
    // 7.07.
    Play({Key(0.0, "w", true)});
    Advance(0.1);
    EXPECT_NEAR(Length(Velocity()), kSpeed, 1e-4f) << "a diagonal is as fast as one key";
    EXPECT_GT(Velocity().y, 0.0f);

    // The press of a comes 0.02 s, one frame of Advance, after the releases, so the change of
    // direction is not crowded into a single instant.
    Play({Key(0.0, "d", false), Key(0.0, "w", false), Key(0.02, "a", true)});
    Advance(0.1);
    EXPECT_LT(Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(ModelScaleX(), -1.0f) << "the model faces the way it goes";

    Play({Key(0.0, "a", false)});
    Advance(0.1);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(Velocity(), engine::Vector2{});
    EXPECT_FALSE(Walking());
    EXPECT_EQ(hero.GetFSM().CurrentStateName(), "IdleState");
}

TEST_F(HeroMovementTest, AControllersStickWalksTheHeroAtFullSpeedWhateverItsDeflection) {
    // A deflection of 0.3 still has to give speed 5 and not 1.5, since the stick's vector counts
    // for its direction alone.
    Play({Stick(0.0, {0.0f, 0.3f})});
    Advance(0.2);
    EXPECT_NEAR(Velocity().y, kSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(ModelScaleX(), -1.0f) << "straight up shows the model mirrored";
    Play({Stick(0.0, {0.0f, 0.0f})});
    Advance(0.1);
    EXPECT_EQ(Velocity(), engine::Vector2{});
}

TEST_F(HeroMovementTest, AFingerOnTheScreenHoldsTheJoystickAndDraggingItSteers) {
    // The fixture's world has no on-screen stick of its own, so the test adds one before the
    // finger touches down.
    World().CreateGameObject("Joystick").AddComponent<engine::OnScreenStick>();
    Play({Finger(0.0, InputEventKind::PointerDown, {300.0f, 300.0f})});
    Advance(0.1);
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_EQ(Velocity(), engine::Vector2{}) << "a finger without a direction holds the hero still";
    EXPECT_FALSE(Walking());

    // The finger moves 60 pixels lower in y, from 300 to 240, and the hero walks toward negative
    // y, so pixel y grows upward here. The steering is measured from where the finger went down.
    Play({Finger(0.0, InputEventKind::PointerDrag, {300.0f, 240.0f})});
    Advance(0.2);
    EXPECT_NEAR(Velocity().y, -kSpeed, 1e-4f);
    EXPECT_TRUE(Walking());

    Play({Finger(0.0, InputEventKind::PointerUp, {300.0f, 240.0f})});
    Advance(0.1);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(Velocity(), engine::Vector2{});
}

TEST_F(HeroMovementTest, AKnockBackPushesAwayFromTheAttackerAndTheInputWaitsUntilItEnds) {
    Play({Key(0.0, "d", true)});
    Advance(0.1);
    // The first argument lies on the attacker's side, then come the duration of 0.5 s and the
    // force. The d key stays down throughout, so a push toward negative x shows that the input is
    // being held off.
    movement.TakeKnockback({1.0f, 0.0f, 0.0f}, 0.5f, 3.0f);
    Advance(0.1);
    EXPECT_TRUE(movement.HasKnockback());
    EXPECT_LT(Velocity().x, 0.0f) << "pushed away from an attacker on the right";
    Advance(0.3);
    // Comes 0.4 s after the first hit. The check at 0.8 s is past the first hit's end at 0.5 s but
    // before the second's at 0.9 s, so it passes only if the time was restarted. The last check,
    // at 1.0 s, is past both.
    movement.TakeKnockback({0.0f, -1.0f, 0.0f}, 0.5f, 3.0f);
    Advance(0.4);
    EXPECT_TRUE(movement.HasKnockback()) << "a second knock-back restarts the time";
    EXPECT_GT(Velocity().y, 0.0f);
    Advance(0.2);
    EXPECT_FALSE(movement.HasKnockback());
    // Walking resumes from the key that was held all along; no new press is needed after a
    // knock-back.
    EXPECT_NEAR(Velocity().x, kSpeed, 1e-4f);
}

TEST_F(HeroMovementTest, TwoCraigHitsKeepTheHeroSlowedUntilTheSecondOnesSlowEnds) {
    engine::GameObject& shot = World().CreateGameObject("CraigShot");
    CraigProjectileSO craig;
    craig.duration = 1.0f;
    craig.slowAmount = 40.0f;
    shot.AddComponent<CraigProjectileController>().SetCraigProjectileStats(
        std::make_shared<const CraigProjectileSO>(craig));
    engine::CircleCollider2D& collider = shot.AddComponent<engine::CircleCollider2D>();
    // Calling Collision by hand fixes the moment of the hit. A slowAmount of 40 is a percentage,
    // giving 1 - 0.40 = 0.6.
    movement.Collision(collider, craig.slowAmount, craig.duration);
    EXPECT_FLOAT_EQ(movement.MoveCoefficient(), 0.6f);
    Advance(0.5);
    movement.Collision(collider, craig.slowAmount, craig.duration);
    Advance(0.9);
    // This is 1.4 s after the first hit, whose slow would have ended at 1.0 s; the second runs
    // until 1.5 s. The value is still 0.6, so two hits do not multiply to 0.36.
    EXPECT_FLOAT_EQ(movement.MoveCoefficient(), 0.6f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(movement.MoveCoefficient(), 1.0f);
}

TEST_F(HeroMovementTest, ADeadHeroStaysPutWhateverTheInputAndARevivedOneRunsFasterForFourSeconds) {
    // What the run lifecycle does when the hero dies.
    movement.PlayerDeath();
    Play({Key(0.0, "d", true)});
    Advance(0.3);
    EXPECT_EQ(Velocity(), engine::Vector2{});
    // The push lasts 0.2 s and is looked at after two frames. The following 0.3 s let it run out,
    // so that it cannot disturb the revive checks.
    movement.TakeKnockback({1.0f, 0.0f, 0.0f}, 0.2f, 3.0f);
    Advance(0.04);
    EXPECT_LT(Velocity().x, 0.0f) << "a knock-back still pushes the body";
    Advance(0.3);

    PubSubService::Publish(HeroReviveEvent{});
    Advance(0.1);
    EXPECT_FALSE(movement.IsMoving()) << "the player takes the joystick again";
    EXPECT_EQ(Velocity(), engine::Vector2{});
    // The d key was held through death and revive and does not move the hero by itself. It takes a
    // release and a new press, one frame apart, to start walking.
    Play({Key(0.0, "d", false), Key(0.02, "d", true)});
    Advance(0.2);
    EXPECT_NEAR(Velocity().x, kSpeed * 1.5f, 1e-3f);
    // Brings the time since the revive to 0.1 + 0.2 + 3.8 = 4.1 s, just past the four seconds. The
    // speed falls from 7.5 back to 5.
    Advance(3.8);
    EXPECT_NEAR(Velocity().x, kSpeed, 1e-3f);
}

TEST_F(HeroMovementTest, ASlowZoneSlowsTheHeroWhileItIsInside) {
    engine::GameObject& zone = World().CreateGameObject("Mud");
    // A circle of radius 1 around x = 3 covers x from 2 to 4. Taking the hero as a point, it
    // reaches the edge after 0.4 s and is near x = 2.7 at the 0.6 s check, well inside.
    zone.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    zone.AddComponent<engine::CircleCollider2D>(1.0f).SetIsTrigger(true);
    zone.AddComponent<SlowPlayer>(30.0f);
    Play({Key(0.0, "d", true)});
    Advance(0.6);
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), 0.7f);
    // A slow of 30 leaves 70 percent of the speed: 5 x 0.7 = 3.5.
    EXPECT_NEAR(Velocity().x, kSpeed * 0.7f, 1e-3f);
    Advance(1.2);
    EXPECT_GT(Position().x, 4.4f);
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), 1.0f) << "leaving the zone gives the speed back";
    EXPECT_NEAR(Velocity().x, kSpeed, 1e-3f);
}

} // namespace

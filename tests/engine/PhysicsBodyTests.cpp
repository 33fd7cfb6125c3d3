/*
 * Runs a World with a PhysicsSystem in fixed steps and checks how rigid bodies, their colliders
 * and the objects' transforms stay in agreement. Values pass both ways: a transform set by game
 * code moves the body at the next step, and a moving body writes its position and rotation back.
 * Point queries show where a shape really is, apart from what its transform says. Most expected
 * numbers are worked out from the step length of 0.02 seconds.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace engine;

namespace {

// Walks its body by moving its position each physics step while `walking` is set.
class Walker : public Component {
public:
    Vector2 step{0.1f, 0.0f};
    bool walking = true;

protected:
    // Needs a Rigidbody2D on the same object. The target is taken from the body's current position
    // each time, so the walk goes on from wherever the body is, at 0.1 per step or 5 units per
    // second.
    void FixedUpdate() override {
        if (walking) {
            auto* rb = GetComponent<Rigidbody2D>();
            rb->MovePosition(rb->Position() + step);
        }
    }
};

class PhysicsBodies : public ::testing::Test {
protected:
    // One frame of 0.02 seconds is one physics step, so Step(10) covers 0.2 seconds. The expected
    // distances and speeds below depend on this.
    void Step(int steps = 1) { world.StepFrames(steps, 0.02); }

    // Places the object before adding its components, so the body starts at the given point and
    // needs no step to get there.
    GameObject& Body(Vector2 at, float radius = 0.25f) {
        GameObject& go = world.CreateGameObject("body");
        go.GetTransform().SetPosition(at);
        go.AddComponent<Rigidbody2D>();
        go.AddComponent<CircleCollider2D>(radius);
        return go;
    }

    // Asks the physics system and not the transforms, and gives null where no shape covers the
    // point.
    Collider2D* At(Vector2 point) { return physics.OverlapPoint(point, LayerMask::Everything()); }

    World world;
    // Has to stay below world, because its initializer adds the system to that world.
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
};

TEST_F(PhysicsBodies, MovedBodyTakesAnImpulseAndDriftsWithDragOnceWalkingStops) {
    GameObject& enemy = Body({0, 0});
    auto& rb = *enemy.GetComponent<Rigidbody2D>();
    rb.SetMass(2.0f);
    rb.SetLinearDrag(1.0f);
    auto& walker = enemy.AddComponent<Walker>();
    Step(10);
    EXPECT_NEAR(rb.Position().x, 1.0f, 1e-4f); // drag does not shorten a move
    EXPECT_NEAR(enemy.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb.Velocity().x, 0.0f, 1e-6f); // the move's velocity is not left behind

    // Knock-back: zero the velocity, push, stop walking.
    rb.SetVelocity({});
    rb.AddForce({0.0f, 4.0f}, ForceMode2D::Impulse);
    walker.walking = false;
    EXPECT_NEAR(rb.Velocity().y, 2.0f, 1e-5f); // impulse / mass
    float lastY = rb.Position().y;
    float lastSpeed = rb.Velocity().y;
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_GT(rb.Position().y, lastY);
        EXPECT_LT(rb.Velocity().y, lastSpeed); // drag slows it
        EXPECT_NEAR(rb.Position().x, 1.0f, 1e-4f);
        lastY = rb.Position().y;
        lastSpeed = rb.Velocity().y;
    }
    // Each step divides the speed by 1 + 0.02 * drag. With drag 1, five steps take 2.0 to 2.0 /
    // 1.02^5, about 1.81.
    EXPECT_NEAR(lastSpeed, 2.0f * std::pow(1.0f / (1.0f + 0.02f), 5.0f), 1e-3f);
}

TEST_F(PhysicsBodies, ImpulseAddedWhileWalkingCarriesTheBodyAfterwards) {
    GameObject& enemy = Body({0, 0});
    auto& rb = *enemy.GetComponent<Rigidbody2D>();
    auto& walker = enemy.AddComponent<Walker>();
    Step(3);
    rb.AddForce({0.0f, 1.0f}, ForceMode2D::Impulse); // during a walk: the move wins for now
    Step(2);
    EXPECT_NEAR(rb.Position().y, 0.0f, 1e-4f);
    walker.walking = false;
    Step(5);
    // The impulse gave a speed of 1 that the walk only held back. The five free steps cover 5 *
    // 0.02 * 1 = 0.1, and the two walking steps add nothing.
    EXPECT_NEAR(rb.Position().y, 5 * 0.02f * 1.0f, 1e-3f);
}

TEST_F(PhysicsBodies, TransformMovedByGameCodeTeleportsTheBodyAndStepsWriteBack) {
    GameObject& go = Body({0, 0});
    auto& rb = *go.GetComponent<Rigidbody2D>();
    // Only the transform changes here. The body takes the new place at the next step, so the step
    // must come before the checks.
    go.GetTransform().SetPosition(Vector3{3, 4, 7});
    Step();
    EXPECT_NEAR(rb.Position().x, 3.0f, 1e-5f);
    EXPECT_EQ(At({3, 4}), go.GetComponent<Collider2D>());
    rb.SetVelocity({1, 0});
    Step(5);
    EXPECT_NEAR(go.GetTransform().Position().x, 3.1f, 1e-4f);
    EXPECT_FLOAT_EQ(go.GetTransform().Position().z, 7.0f); // depth is the game's own
    rb.SetPosition({-2, 0});
    // SetPosition on the body reaches the transform and the queries at once, with no step between.
    EXPECT_NEAR(go.GetTransform().Position().x, -2.0f, 1e-5f);
    EXPECT_EQ(At({-2, 0}), go.GetComponent<Collider2D>());
}

TEST_F(PhysicsBodies, RotationFollowsTheBodyUnlessFrozen) {
    for (const bool frozen : {false, true}) {
        GameObject& go = Body({0, 0});
        auto& rb = *go.GetComponent<Rigidbody2D>();
        rb.SetFreezeRotation(frozen);
        rb.SetAngularVelocity(90.0f);
        Step(10);
        // Ten steps at 90 degrees per second give 18 degrees. The speed falls by a small factor
        // each step, and its fifth power, halfway through the ten, serves as the average: about
        // 17.9, well within the tolerance of 0.5.
        const float expected = frozen ? 0.0f : 90.0f * 0.2f * std::pow(1.0f / (1.0f + 0.02f * 0.05f), 5.0f);
        EXPECT_NEAR(rb.Rotation(), expected, 0.5f) << "frozen " << frozen;
        EXPECT_NEAR(go.GetTransform().EulerAngles().z, expected, 0.5f);
        // Destroys the body and steps the world, so the second round does not start with two
        // bodies in the same spot.
        world.Destroy(go);
        Step();
    }
}

TEST_F(PhysicsBodies, ColliderWithoutABodyIsStaticAndFollowsItsTransform) {
    GameObject& wall = world.CreateGameObject("wall");
    auto& box = wall.AddComponent<BoxCollider2D>(Vector2{1, 1});
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_EQ(At({0, 0}), &box);
    wall.GetTransform().SetPosition(Vector3{5, 0, 0});
    Step();
    EXPECT_EQ(At({0, 0}), nullptr);
    EXPECT_EQ(At({5, 0}), &box);

    // A body that rolls into it stops there.
    GameObject& ball = Body({2, 0});
    ball.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Step(30);
    // The wall's left face is at 4.5 and the ball's radius is 0.25, so its centre should stop near
    // 4.25, with 0.02 of slack. Unhindered, 30 steps at speed 10 would take it from 2 to 8.
    EXPECT_LT(ball.GetTransform().Position().x, 4.5f - 0.25f + 0.02f);
}

TEST_F(PhysicsBodies, BodyEnabledLaterAdoptsColliderAndLeavesItStaticWhenDisabled) {
    GameObject& go = world.CreateGameObject("crate");
    auto& rb = go.AddComponent<Rigidbody2D>();
    // Disabled before any collider exists, so both colliders start out static and have to be
    // adopted when the body is enabled.
    rb.SetEnabled(false);
    GameObject& child = world.CreateGameObject("lid", &go.GetTransform());
    child.GetTransform().SetLocalPosition(Vector3{0, 1, 0});
    auto& lid = child.AddComponent<CircleCollider2D>(0.25f);
    auto& base = go.AddComponent<CircleCollider2D>(0.25f);
    EXPECT_EQ(base.AttachedRigidbody(), nullptr);

    rb.SetEnabled(true);
    EXPECT_EQ(base.AttachedRigidbody(), &rb);
    EXPECT_EQ(lid.AttachedRigidbody(), &rb);
    EXPECT_EQ(rb.AttachedColliders().size(), 2u);
    rb.SetVelocity({0, -5});
    Step(10);
    // The body falls 5 * 0.2 = 1 unit, which takes base from 0 to -1 and the lid, one unit higher,
    // from 1 to 0.
    EXPECT_NEAR(child.GetTransform().Position().y, 0.0f, 1e-3f); // the lid rides on the body
    EXPECT_EQ(At({0, -1}), &base);
    EXPECT_EQ(At({0, 0}), &lid);

    rb.SetEnabled(false);
    EXPECT_EQ(base.AttachedRigidbody(), nullptr);
    EXPECT_EQ(lid.AttachedRigidbody(), nullptr);
    // The lid stays where the body left it, now as a static shape, and is found without a step.
    EXPECT_EQ(At({0, 0}), &lid);
}

TEST_F(PhysicsBodies, ReparentedColliderChangesBodyAtTheNextStep) {
    GameObject& hero = Body({0, 0});
    auto& rb = *hero.GetComponent<Rigidbody2D>();
    GameObject& shield = world.CreateGameObject("shield");
    shield.GetTransform().SetPosition(Vector3{3, 0, 0});
    auto& ring = shield.AddComponent<CircleCollider2D>(0.5f);
    ASSERT_EQ(ring.AttachedRigidbody(), nullptr);

    shield.GetTransform().SetParent(&hero.GetTransform());
    Step();
    EXPECT_EQ(ring.AttachedRigidbody(), &rb);
    rb.SetVelocity({0, 5});
    Step(10);
    // Ten steps at speed 5 raise the hero by 1, and the shield keeps its offset of 3 to the side.
    EXPECT_EQ(At({3, 1}), &ring); // carried by the body

    shield.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(ring.AttachedRigidbody(), nullptr);
    Step(10);
    EXPECT_NEAR(shield.GetTransform().Position().y, 1.0f, 1e-3f); // left where it was, standing
    // The hero rises for 11 more steps after the split, 1 + 11 * 0.1 = 2.1, while the shield stays
    // at 1.
    EXPECT_GT(hero.GetTransform().Position().y, 2.0f);
    EXPECT_EQ(At({3, 1.0f}), &ring);
}

TEST_F(PhysicsBodies, CarriedCollidersThatGoOrComeBackLeaveTheWalkingBodySound) {
    GameObject& hero = Body({0, 0});
    hero.AddComponent<Walker>();
    const auto child = [&](const char* name, float x) -> GameObject& {
        GameObject& go = world.CreateGameObject(name, &hero.GetTransform());
        go.GetTransform().SetLocalPosition({x, 0, 0});
        go.AddComponent<CircleCollider2D>(0.2f);
        return go;
    };
    GameObject& front = child("front", 1.0f);
    GameObject& back = child("back", -1.0f);
    Step();
    world.Destroy(front);
    back.SetActive(false);
    Step(5);
    // Looks at an offset from the hero's present position, since the hero moves 0.1 in every step
    // and a fixed point would soon miss.
    const auto beside = [&](float x) {
        const Vector3 at = hero.GetTransform().Position();
        return At({at.x + x, at.y});
    };
    EXPECT_EQ(beside(1.0f), nullptr);
    EXPECT_EQ(beside(-1.0f), nullptr);
    back.SetActive(true);
    Step(5);
    EXPECT_GT(hero.GetTransform().Position().x, 0.5f); // it walked on
    // The hero walked about 0.5 while this collider was off, more than its radius of 0.2. A shape
    // restored at its old place would not be found here.
    EXPECT_EQ(beside(-1.0f), back.GetComponent<Collider2D>()) << "carried along again";
}

// A body's object moves every step, so what tells a carried collider's own move apart from the
// ride is a change made below the body: at any depth, and a collider handed straight to another body.
TEST_F(PhysicsBodies, CarriedColliderFollowsMovesBelowTheWalkingBodyAtAnyDepth) {
    GameObject& hero = Body({0, 0});
    hero.AddComponent<Walker>();
    GameObject& arm = world.CreateGameObject("arm", &hero.GetTransform());
    GameObject& hand = world.CreateGameObject("hand", &arm.GetTransform());
    hand.GetTransform().SetLocalPosition({1, 0, 0});
    auto& grip = hand.AddComponent<CircleCollider2D>(0.2f);
    const auto beside = [&](Vector2 offset) {
        const Vector3 at = hero.GetTransform().Position();
        return At({at.x + offset.x, at.y + offset.y});
    };
    Step(3);
    EXPECT_EQ(beside({1, 0}), &grip);

    hand.GetTransform().SetLocalPosition({0, 1.5f, 0}); // the collider's own object
    Step(3);
    EXPECT_EQ(beside({1, 0}), nullptr);
    EXPECT_EQ(beside({0, 1.5f}), &grip);

    arm.GetTransform().SetLocalPosition({0, -3, 0}); // an object between it and the body
    Step(3);
    EXPECT_EQ(beside({0, 1.5f}), nullptr);
    // The hand's own 1.5 and the arm's -3 add up to -1.5.
    EXPECT_EQ(beside({0, -1.5f}), &grip);

    GameObject& other = Body({0, 5});
    // Passing false keeps the local offset instead of the place in the world. The hand's 1.5 now
    // counts from the other body at 5, which gives 6.5, and the arm's -3 no longer applies.
    hand.GetTransform().SetParent(&other.GetTransform(), false);
    Step();
    EXPECT_EQ(grip.AttachedRigidbody(), other.GetComponent<Rigidbody2D>());
    EXPECT_EQ(At({0, 6.5f}), &grip);
    EXPECT_EQ(beside({0, -1.5f}), nullptr);
}

TEST_F(PhysicsBodies, VelocityAndSettingsSurviveDeactivationAsInAPool) {
    GameObject& bullet = Body({0, 0});
    auto& rb = *bullet.GetComponent<Rigidbody2D>();
    rb.SetLinearDrag(0.5f);
    rb.AddForce({3, 0}, ForceMode2D::Impulse);
    bullet.SetActive(false);
    // The inactive object has no body in the physics system, so the velocity read next has to be
    // kept by the component.
    EXPECT_EQ(physics.BodyCount(), 0);
    EXPECT_NEAR(rb.Velocity().x, 3.0f, 1e-5f);
    bullet.GetTransform().SetPosition(Vector3{10, 0, 0});
    bullet.SetActive(true);
    // The place set while inactive is taken over on activation, without a step.
    EXPECT_NEAR(rb.Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(rb.Velocity().x, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rb.LinearDrag(), 0.5f);
    rb.AddForce({1, 0}, ForceMode2D::Impulse); // a spawn adds to what the body still has
    // The old 3 plus the new 1. Code that reuses pooled objects and wants a fresh start has to
    // zero the velocity first.
    EXPECT_NEAR(rb.Velocity().x, 4.0f, 1e-5f);
}

TEST_F(PhysicsBodies, MassIsTheBodysWhateverItsShapes) {
    struct Case {
        float radius;
        bool trigger;
    };
    // A small shape, a large one and a trigger. In each case an impulse of 1 on mass 0.5 must give
    // speed 2, so neither the area nor the trigger flag may affect the mass.
    for (const Case c : std::array<Case, 3>{{{0.1f, false}, {3.0f, false}, {1.0f, true}}}) {
        GameObject& go = Body({0, 0}, c.radius);
        go.GetComponent<Collider2D>()->SetIsTrigger(c.trigger);
        auto& rb = *go.GetComponent<Rigidbody2D>();
        rb.SetMass(0.5f);
        rb.AddForce({1, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-4f) << "radius " << c.radius;
        rb.SetVelocity({});
        rb.AddForce({1, 0}); // over one step
        Step();
        // A plain force acts for the length of the step: 1 / 0.5 * 0.02 = 0.04, where the impulse
        // gave the full 2 at once.
        EXPECT_NEAR(rb.Velocity().x, 1.0f / 0.5f * 0.02f, 1e-4f);
        world.Destroy(go);
        Step();
    }
}

TEST_F(PhysicsBodies, KinematicBodyPushesDynamicOnesAndIgnoresForces) {
    GameObject& pusher = Body({0, 0}, 0.5f);
    auto& krb = *pusher.GetComponent<Rigidbody2D>();
    krb.SetBodyType(RigidbodyType2D::Kinematic);
    krb.AddForce({100, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(krb.Velocity().x, 0.0f);
    GameObject& box = Body({1.2f, 0}, 0.5f);
    for (int i = 0; i < 20; ++i) {
        krb.MovePosition(krb.Position() + Vector2{0.05f, 0});
        Step();
    }
    EXPECT_NEAR(krb.Position().x, 1.0f, 1e-4f);
    // Twenty moves of 0.05 put the pusher at 1.0. With both radii 0.5 the centres should be 1.0
    // apart, so the box ends near 2.0, and 1.9 leaves room for a slight overlap.
    EXPECT_GT(box.GetTransform().Position().x, 1.9f);
}

TEST_F(PhysicsBodies, NotSimulatedBodyLeavesContactsAndQueries) {
    GameObject& go = Body({0, 0});
    auto& rb = *go.GetComponent<Rigidbody2D>();
    rb.SetSimulated(false);
    EXPECT_EQ(At({0, 0}), nullptr);
    rb.SetVelocity({5, 0});
    Step(5);
    // At speed 5 these five steps would have moved a simulated body by 0.5.
    EXPECT_FLOAT_EQ(go.GetTransform().Position().x, 0.0f);
    rb.SetSimulated(true);
    EXPECT_EQ(At({0, 0}), go.GetComponent<Collider2D>());
}

TEST_F(PhysicsBodies, ScaleOfTheObjectScalesItsShapes) {
    GameObject& go = Body({0, 0}, 0.5f);
    go.GetTransform().SetLocalScale(Vector3{2, 2, 1});
    Step();
    // The scale doubles the radius from 0.5 to 1.0, so 0.9 is inside now and would be outside the
    // unscaled circle.
    EXPECT_EQ(At({0.9f, 0}), go.GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(go.GetComponent<Collider2D>()->Bounds().extents.x, 1.0f);
}

TEST_F(PhysicsBodies, SleepingBodyWakesForAShapeThatAppearsOverIt) {
    GameObject& go = Body({0, 0});
    auto& rb = *go.GetComponent<Rigidbody2D>();
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    GameObject& zone = world.CreateGameObject("zone");
    // Neither object moves, so the touch has to come from the new shape appearing over the
    // sleeping body.
    zone.AddComponent<CircleCollider2D>(1.0f).SetIsTrigger(true);
    Step();
    EXPECT_TRUE(physics.IsTouching(*zone.GetComponent<Collider2D>(), *go.GetComponent<Collider2D>()));
}

} // namespace

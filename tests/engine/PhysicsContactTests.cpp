/*
 * Steps a real World and its PhysicsSystem and checks which contact hooks components receive, in
 * what order and with what data. Logging components on the objects append a line per hook to one
 * journal owned by the fixture. A test places objects, calls Step and compares the lines that Take
 * removes with the ones it expects, so a comparison covers only what was reported since the last
 * Take. Callbacks on ContactLog let a test deactivate, disable or destroy things in the middle of
 * a delivery, where the rules on who still hears what matter.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes every contact hook it receives as "<own object>.<hook>(<other object>)".
class ContactLog : public Component {
public:
    explicit ContactLog(Journal& journal) : journal_(journal) {}

    // Run after the journal line is written, so the event that triggered a handler is on record
    // whatever the handler does to the world. Left empty, they are skipped.
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;
    std::vector<Collision2D> collisions; // every collision event, in order

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("enter", other);
        if (onTriggerEnter) {
            onTriggerEnter(other);
        }
    }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("hit", *c.collider);
        // Stored as a copy because tests read the events after Step has returned, when the
        // delivery that passed the reference is over.
        collisions.push_back(c);
        if (onCollisionEnter) {
            onCollisionEnter(c);
        }
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        Note("touch", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        Note("part", *c.collider);
        collisions.push_back(c);
    }

private:
    // A line identifies objects by name alone, so objects that meet in a test need different
    // names.
    void Note(const char* hook, const Collider2D& other) {
        journal_.push_back(GetGameObject().Name() + "." + hook + "(" + other.GetGameObject().Name() + ")");
    }
    // Logs on different objects share one list by reference; that is what makes the order between
    // the two sides of a contact visible.
    Journal& journal_;
};

// Overrides one contact hook only, and notes it as "<object>.<name>(<other>)".
class EnterOnly : public Component {
public:
    explicit EnterOnly(Journal& journal) : journal_(journal) {}

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        journal_.push_back(GetGameObject().Name() + ".only-enter(" + other.GetGameObject().Name() + ")");
    }
    Journal& journal_;
};

// Listens to the stay of solid contacts only, so the begin and end of a contact leave no line from
// it.
class TouchOnly : public Component {
public:
    explicit TouchOnly(Journal& journal) : journal_(journal) {}

private:
    void OnCollisionStay2D(const Collision2D& c) override {
        journal_.push_back(GetGameObject().Name() + ".only-touch(" + c.collider->GetGameObject().Name() +
                           ")");
    }
    Journal& journal_;
};

// Overrides no hook and so stands for a component that delivery has to pass over.
class Deaf : public Component {};

class PhysicsContacts : public ::testing::Test {
protected:
    // One frame of exactly one physics step.
    void Step() { world.Step(0.02); }

    // Adds a circle that logs its contacts, on a body unless told otherwise. Call order matters:
    // the collider created first belongs to the side that reports first, so swapping two calls
    // swaps the expected lines.
    GameObject& Ball(const std::string& name, Vector2 at, float radius, bool trigger, bool body = true) {
        GameObject& go = world.CreateGameObject(name);
        go.GetTransform().SetPosition(at);
        if (body) {
            go.AddComponent<Rigidbody2D>();
        }
        auto& circle = go.AddComponent<CircleCollider2D>(radius);
        circle.SetIsTrigger(trigger);
        go.AddComponent<ContactLog>(journal);
        return go;
    }

    // Swapping empties the same vector the logs refer to, so they go on writing to it afterwards.
    Journal Take() {
        Journal out;
        out.swap(journal);
        return out;
    }

    Journal journal; // outlives the world, whose teardown may still report
    World world;
    // Initialised from the world, so it has to stay declared below it.
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
};

// With radii 1 and 0.25 the pair touches below a distance of 1.25: the ball is clear at -5, inside
// at 0.5 and clear again at 5. The step that begins the contact reports enter and stay together;
// the step that ends it reports exit without a stay.
TEST_F(PhysicsContacts, TriggerReportsEnterThenStayOnEveryStepThenExit) {
    Ball("zone", {0, 0}, 1.0f, true, false);
    GameObject& ball = Ball("ball", {-5, 0}, 0.25f, false);
    Step();
    EXPECT_TRUE(Take().empty());

    ball.GetTransform().SetPosition(Vector3{0.5f, 0, 0});
    Step();
    EXPECT_EQ(Take(),
              (Journal{"zone.enter(ball)", "ball.enter(zone)", "zone.stay(ball)", "ball.stay(zone)"}));
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(Take(), (Journal{"zone.stay(ball)", "ball.stay(zone)"})) << "step " << i;
    }
    ball.GetTransform().SetPosition(Vector3{5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Journal{"zone.exit(ball)", "ball.exit(zone)"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsContacts, OlderColliderSideRunsFirstWhateverBox2DCallsFixtureA) {
    // Box2D makes the polygon fixture A of a polygon-circle contact; the delivery order follows
    // the colliders' ids instead, so both cases below start with the older side.
    for (const bool olderIsBox : {false, true}) {
        GameObject& old = world.CreateGameObject("old");
        old.AddComponent<Rigidbody2D>();
        GameObject& young = world.CreateGameObject("young");
        young.GetTransform().SetPosition(Vector3{0.4f, 0, 0});
        young.AddComponent<Rigidbody2D>();
        if (olderIsBox) {
            old.AddComponent<BoxCollider2D>().SetIsTrigger(true);
            young.AddComponent<CircleCollider2D>().SetIsTrigger(true);
        } else {
            old.AddComponent<CircleCollider2D>().SetIsTrigger(true);
            young.AddComponent<BoxCollider2D>().SetIsTrigger(true);
        }
        old.AddComponent<ContactLog>(journal);
        young.AddComponent<ContactLog>(journal);
        // The premise of the expected order: ids grow in the order of creation, whichever shape
        // each side has.
        EXPECT_LT(old.GetComponent<Collider2D>()->Id(), young.GetComponent<Collider2D>()->Id());
        Step();
        EXPECT_EQ(Take(),
                  (Journal{"old.enter(young)", "young.enter(old)", "old.stay(young)", "young.stay(old)"}))
            << "older is box: " << olderIsBox;
        // Both objects must be gone before the next round reuses their names and place. The step
        // and the discarded Take clear anything their removal reports.
        world.Destroy(old);
        world.Destroy(young);
        Step();
        Take();
    }
}

// The rock is 1 away and the radii add up to 2.25, so the pair touches from the first step. One
// side can send two lines, for the collider's object and for the object holding its body, and both
// finish before the other side starts. The rock has no body and is told about "range", the object
// of the collider, not about "hero".
TEST_F(PhysicsContacts, ContactsReachTheColliderObjectThenItsBodyObject) {
    GameObject& hero = world.CreateGameObject("hero");
    hero.AddComponent<Rigidbody2D>();
    hero.AddComponent<ContactLog>(journal);
    GameObject& range = world.CreateGameObject("range", &hero.GetTransform());
    range.AddComponent<CircleCollider2D>(2.0f).SetIsTrigger(true);
    range.AddComponent<ContactLog>(journal);
    Ball("rock", {1, 0}, 0.25f, false, false);
    // The child has no body of its own, so its collider belongs to the parent's body. The second
    // receiver below depends on this.
    EXPECT_EQ(range.GetComponent<Collider2D>()->AttachedRigidbody(), hero.GetComponent<Rigidbody2D>());
    Step();
    EXPECT_EQ(Take(), (Journal{"range.enter(rock)", "hero.enter(rock)", "rock.enter(range)",
                               "range.stay(rock)", "hero.stay(rock)", "rock.stay(range)"}));
}

TEST_F(PhysicsContacts, EachHookReachesOnlyTheComponentsThatOverrideItInComponentOrder) {
    GameObject& zone = world.CreateGameObject("zone");
    zone.AddComponent<CircleCollider2D>(1.0f).SetIsTrigger(true);
    zone.AddComponent<Deaf>();
    zone.AddComponent<EnterOnly>(journal);
    zone.AddComponent<ContactLog>(journal);
    GameObject& ball = world.CreateGameObject("ball");
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>(0.25f);
    ball.AddComponent<Deaf>();
    Step();
    // EnterOnly was added before ContactLog and therefore writes first. The ball's side has no
    // listener yet and leaves no line.
    EXPECT_EQ(Take(), (Journal{"zone.only-enter(ball)", "zone.enter(ball)", "zone.stay(ball)"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"zone.stay(ball)"}));
    // A listener that joins later hears from the next delivery on.
    ball.AddComponent<ContactLog>(journal);
    // The contact is already under way, so the new log gets a stay and no late enter.
    Step();
    EXPECT_EQ(Take(), (Journal{"zone.stay(ball)", "ball.stay(zone)"}));

    // Solid contacts whose sides listen to nothing are passed over; a stay listener hears them.
    GameObject& floor = world.CreateGameObject("floor");
    floor.GetTransform().SetPosition(Vector3{5, 0, 0});
    floor.AddComponent<BoxCollider2D>(Vector2{2, 2});
    GameObject& crate = world.CreateGameObject("crate");
    // The floor's top is at y = 1 and the crate's bottom at 1.2 - 0.5 = 0.7, so the two overlap
    // from the start.
    crate.GetTransform().SetPosition(Vector3{5, 1.2f, 0});
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>(Vector2{1, 1});
    Step();
    Step();
    EXPECT_EQ(Take(), (Journal{"zone.stay(ball)", "ball.stay(zone)", "zone.stay(ball)", "ball.stay(zone)"}));
    floor.AddComponent<TouchOnly>(journal);
    Step();
    EXPECT_EQ(Take(), (Journal{"zone.stay(ball)", "ball.stay(zone)", "floor.only-touch(crate)"}));
}

TEST_F(PhysicsContacts, SolidContactCarriesNormalPointVelocityAndBothColliders) {
    GameObject& ground = world.CreateGameObject("ground");
    ground.GetTransform().SetPosition(Vector3{0, -0.5f, 0});
    auto& groundBox = ground.AddComponent<BoxCollider2D>(Vector2{10, 1});
    auto& groundLog = ground.AddComponent<ContactLog>(journal);
    GameObject& ball = Ball("ball", {0, 0.6f}, 0.5f, false);
    auto& ballLog = *ball.GetComponent<ContactLog>();
    // The ball's lowest point is 0.1 above the ground, whose top is at -0.5 + 0.5 = 0. At 3 units
    // a second it falls 0.06 a step, so contact comes within a few steps. The loop's limit turns a
    // missed contact into a failed assertion instead of an endless run.
    ball.GetComponent<Rigidbody2D>()->SetVelocity({0, -3});

    for (int i = 0; i < 10 && ballLog.collisions.empty(); ++i) {
        Step();
    }
    ASSERT_FALSE(ballLog.collisions.empty());
    EXPECT_EQ(Take().front(), "ground.hit(ball)");
    const Collision2D& seenByBall = ballLog.collisions.front();
    // Fields are seen from the receiver: "collider" and "rigidbody" are the other side, the
    // "other" ones are its own. The ground has no body, hence the null.
    EXPECT_EQ(seenByBall.collider, &groundBox);
    EXPECT_EQ(seenByBall.otherCollider, ball.GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody, ball.GetComponent<Rigidbody2D>());
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.GetContact(0).normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-4f); // out of the ground, into the ball
    EXPECT_NEAR(seenByBall.GetContact(0).point.x, 0.0f, 0.05f);
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.0f, 0.05f);
    // The velocity is the other side's minus the receiver's: 0 - (-3) = 3.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 3.0f, 0.1f); // the ground comes up at the ball

    // The same contact from the other side: the colliders trade places, and the normal and the
    // relative velocity change sign.
    const Collision2D& seenByGround = groundLog.collisions.front();
    EXPECT_EQ(seenByGround.collider, ball.GetComponent<Collider2D>());
    EXPECT_EQ(seenByGround.rigidbody, ball.GetComponent<Rigidbody2D>());
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -3.0f, 0.1f);

    ball.GetTransform().SetPosition(Vector3{0, 5, 0});
    // Leaves only the exit event to count. The reference seenByBall points into this vector and
    // must not be read from here on.
    ballLog.collisions.clear();
    Step();
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    // An exit has no contact points, so a handler must check the count before it asks for one.
    EXPECT_EQ(ballLog.collisions[0].contactCount, 0);
    EXPECT_EQ(Take(), (Journal{"ground.part(ball)", "ball.part(ground)"}));
}

// The circles touch below a distance of 1. The neighbours of "a" are 0.6 away, while "b" and "c"
// are 1.2 apart, so only a-b and a-c can ever meet.
TEST_F(PhysicsContacts, IgnoredPairNeverTouchesAndEndsAContactUnderWay) {
    GameObject& a = Ball("a", {0, 0}, 0.5f, true);
    GameObject& b = Ball("b", {0.6f, 0}, 0.5f, true);
    GameObject& c = Ball("c", {-0.6f, 0}, 0.5f, true);
    auto& ca = *a.GetComponent<Collider2D>();
    auto& cb = *b.GetComponent<Collider2D>();
    auto& cc = *c.GetComponent<Collider2D>();
    physics.IgnoreCollision(ca, cb);
    // Asked with the arguments the other way round, since an ignore holds for the pair and not for
    // a direction.
    EXPECT_TRUE(physics.GetIgnoreCollision(cb, ca));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.enter(c)", "c.enter(a)", "a.stay(c)", "c.stay(a)"}));
    EXPECT_FALSE(physics.IsTouching(ca, cb));
    EXPECT_TRUE(physics.IsTouching(ca, cc));

    // Ignoring a pair that touches ends it at the next step; lifting an ignore lets the pair begin again.
    physics.IgnoreCollision(cc, ca);
    physics.IgnoreCollision(ca, cb, false);
    Step();
    // The lifted pair is still silent in this step; its enter comes one step later.
    EXPECT_EQ(Take(), (Journal{"a.exit(c)", "c.exit(a)"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.enter(b)", "b.enter(a)", "a.stay(b)", "b.stay(a)"}));
}

TEST_F(PhysicsContacts, IgnoreOfAPairEndsWhenOneColliderLeavesTheSimulation) {
    GameObject& a = Ball("a", {0, 0}, 0.5f, true);
    GameObject& b = Ball("b", {0.5f, 0}, 0.5f, true);
    auto& ca = *a.GetComponent<Collider2D>();
    auto& cb = *b.GetComponent<Collider2D>();
    physics.IgnoreCollision(ca, cb);
    // Deactivating takes the collider out of the simulation, and the ignore is dropped with it.
    // Coming back does not restore it, so game code has to ask for it again.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_FALSE(physics.GetIgnoreCollision(ca, cb));
    Step();
    EXPECT_TRUE(physics.IsTouching(ca, cb));
}

TEST_F(PhysicsContacts, LayerMatrixKeepsIgnoredLayersApartAndFollowsLayerChanges) {
    physics.SetLayerName(8, "Enemy");
    physics.SetLayerName(9, "Loot");
    physics.IgnoreLayerCollision(8, 9);
    GameObject& enemy = Ball("enemy", {0, 0}, 0.5f, true);
    GameObject& loot = Ball("loot", {0.5f, 0}, 0.5f, true, false);
    // The layers change after the colliders exist but before the first step, so the pair must not
    // report even a short contact.
    enemy.SetLayer(physics.NameToLayer("Enemy"));
    loot.SetLayer(physics.NameToLayer("Loot"));
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));

    loot.SetLayer(0);
    // Two steps let the layer change take effect and the contact begin before it is checked.
    Step();
    Step();
    EXPECT_TRUE(physics.IsTouching(*enemy.GetComponent<Collider2D>(), *loot.GetComponent<Collider2D>()));
    Take();
    loot.SetLayer(9);
    Step();
    EXPECT_EQ(Take(), (Journal{"enemy.exit(loot)", "loot.exit(enemy)"}));
}

// "near" is 0.8 away and "far" 2.5. With their radius of 0.1 the zone reaches 1.1, then 3.1, then
// 0.6: near only, both, neither.
TEST_F(PhysicsContacts, ResizingAColliderKeepsContactsItStillMakes) {
    GameObject& zone = Ball("zone", {0, 0}, 1.0f, true, false);
    Ball("near", {0.8f, 0}, 0.1f, false);
    Ball("far", {2.5f, 0}, 0.1f, false);
    auto& circle = *zone.GetComponent<CircleCollider2D>();
    Step();
    Take();

    circle.SetRadius(3.0f); // "near" stays inside, "far" comes in
    Step();
    // No exit or second enter for "near": a new radius must not restart a contact that persists.
    EXPECT_EQ(Take(), (Journal{"zone.stay(near)", "near.stay(zone)", "zone.enter(far)", "far.enter(zone)",
                               "zone.stay(far)", "far.stay(zone)"}));
    circle.SetRadius(0.5f); // both leave
    Step();
    Journal exits = Take();
    // Sorted because the order in which the two pairs end is not part of what is tested.
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(exits, (Journal{"far.exit(zone)", "near.exit(zone)", "zone.exit(far)", "zone.exit(near)"}));
    EXPECT_FLOAT_EQ(circle.Bounds().extents.x, 0.5f);
}

TEST_F(PhysicsContacts, HandlerDeactivatingTheOtherObjectEndsThePairAfterTheEventUnderWay) {
    GameObject& enemy = Ball("enemy", {0, 0}, 0.5f, true);
    GameObject& bullet = Ball("bullet", {5, 0}, 0.1f, true);
    GameObject& bystander = Ball("bystander", {0, 0.3f}, 0.1f, false, false);
    // The bystander's enter also passes through this handler, so the bullet has to be picked out
    // by identity. Bullet and bystander never meet: they are 0.36 apart and their radii add up to
    // 0.2.
    enemy.GetComponent<ContactLog>()->onTriggerEnter = [&](Collider2D& other) {
        if (&other.GetGameObject() == &bullet) {
            bullet.SetActive(false); // back to its pool
        }
    };
    Step();
    Take();
    bullet.GetTransform().SetPosition(Vector3{0.2f, 0, 0});
    Step();
    // The bullet's side is inactive by the time its turn comes; the enemy gets the exit at the end
    // of the delivery and no stay for the bullet. The enemy's other contact goes on.
    const Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "enemy.enter(bullet)"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "enemy.exit(bullet)"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "enemy.stay(bullet)"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "enemy.stay(bystander)"), 1);
    // Neither the rest of the enter nor the exit may reach an object that has become inactive.
    for (const std::string& line : j) {
        EXPECT_FALSE(line.starts_with("bullet.")) << line;
    }
    EXPECT_EQ(j.back(), "enemy.exit(bullet)");
    Step();
    EXPECT_EQ(Take(), (Journal{"enemy.stay(bystander)", "bystander.stay(enemy)"}));
    (void)bystander;
}

TEST_F(PhysicsContacts, HandlerDestroyingObjectsIsSafeAndTheDestroyedSideSendsNoExit) {
    GameObject& a = Ball("a", {0, 0}, 0.5f, true);
    GameObject& b = Ball("b", {5, 0}, 0.5f, true);
    a.GetComponent<ContactLog>()->onTriggerEnter = [&](Collider2D& other) {
        world.Destroy(other.GetGameObject());
        world.Destroy(a); // itself as well
    };
    b.GetTransform().SetPosition(Vector3{0.5f, 0, 0});
    Step(); // destruction waits for the end of the frame: both sides still hear this step
    EXPECT_EQ(Take(), (Journal{"a.enter(b)", "b.enter(a)", "a.stay(b)", "b.stay(a)"}));
    // By now both objects are gone, so nobody is left to hear an exit, and the counts below show
    // that neither colliders nor the contact stay behind.
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(physics.ColliderCount(), 0);
    EXPECT_EQ(physics.ContactCount(), 0);
}

TEST_F(PhysicsContacts, HandlerDisablingItsOwnColliderGetsExitAtTheEndOfTheDelivery) {
    GameObject& a = Ball("a", {0, 0}, 0.5f, true, false);
    Ball("b", {0.5f, 0}, 0.5f, true);
    auto& log = *a.GetComponent<ContactLog>();
    log.onTriggerEnter = [&](Collider2D&) { a.GetComponent<Collider2D>()->SetEnabled(false); };
    Step();
    // Only the collider is off, the object is still active, so "a" hears its own exit. The enter
    // under way still reaches "b", the stay is dropped, and the exits close the same step.
    EXPECT_EQ(Take(), (Journal{"a.enter(b)", "b.enter(a)", "a.exit(b)", "b.exit(a)"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsContacts, DeactivatingBetweenStepsGivesExitOnTheNextStep) {
    Ball("a", {0, 0}, 0.5f, true);
    GameObject& b = Ball("b", {0.5f, 0}, 0.5f, false);
    Step();
    Take();
    b.SetActive(false);
    EXPECT_TRUE(Take().empty()); // never from inside game code
    Step();
    // The inactive side hears nothing. Once it is active again the contact counts as new and
    // starts with an enter.
    EXPECT_EQ(Take(), (Journal{"a.exit(b)"}));
    b.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.enter(b)", "b.enter(a)", "a.stay(b)", "b.stay(a)"}));
}

TEST_F(PhysicsContacts, CollisionEnterHandlerMayDestroyTheOtherCollider) {
    GameObject& wall = world.CreateGameObject("wall");
    wall.AddComponent<BoxCollider2D>(Vector2{1, 4});
    auto& wallLog = wall.AddComponent<ContactLog>(journal);
    GameObject& ball = Ball("ball", {-1.2f, 0}, 0.25f, false);
    // The gap is 1.2 - 0.25 - 0.5 = 0.45 and the ball covers 0.1 a step, so it arrives well within
    // the ten steps.
    ball.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // Destroys the collider component alone; the ball object lives on, which is why it can still
    // be asked for its collider below.
    wallLog.onCollisionEnter = [&](const Collision2D& c) { world.Destroy(*c.collider); };
    world.StepFrames(10, 0.02);
    const Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "wall.hit(ball)"), 1);
    EXPECT_EQ(ball.GetComponent<Collider2D>(), nullptr);
}

} // namespace

/*
 * Checks what PhysicsSystem queries find: overlaps with circles, boxes, areas and points, and
 * raycasts, along with the questions a collider answers by itself. Tests place shapes at positions
 * that make the expected counts and distances plain arithmetic, then query, often without any
 * step. Overloads that take a buffer fill it and return how many entries they wrote; those without
 * one return a single result. After moving an object or changing its layer, a test steps the world
 * or calls SyncLayer before it expects queries to follow.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

using namespace engine;

namespace {

class PhysicsQueries2D : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the system exists. The names have to be set
    // before a test turns them into layers or masks.
    PhysicsQueries2D() {
        physics.SetLayerName(8, "Enemy");
        physics.SetLayerName(9, "Obstacle");
    }

    // The layer is set before the collider is added, so a query sees the circle on that layer at
    // once; a later change would need a step or SyncLayer. Without a body the collider is static.
    GameObject& Circle(Vector2 at, float radius, int layer = 0, bool body = false) {
        GameObject& go = world.CreateGameObject("circle");
        go.GetTransform().SetPosition(at);
        go.SetLayer(layer);
        if (body) {
            go.AddComponent<Rigidbody2D>();
        }
        go.AddComponent<CircleCollider2D>(radius);
        return go;
    }

    // The size is the full width and height: a box 0.5 wide at x = 2 has its near face at 1.75.
    GameObject& Box(Vector2 at, Vector2 size, int layer = 0) {
        GameObject& go = world.CreateGameObject("box");
        go.GetTransform().SetPosition(at);
        go.SetLayer(layer);
        go.AddComponent<BoxCollider2D>(size);
        return go;
    }

    World world;
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
};

// The six enemies lie at x = 0 to 1.5, all within 2 of the query centre at 0.75, and so does the
// one obstacle.
TEST_F(PhysicsQueries2D, OverlapCircleHonoursTheMaskAndNeverFillsMoreThanTheBuffer) {
    const int enemy = physics.NameToLayer("Enemy");
    for (int i = 0; i < 6; ++i) {
        Circle({static_cast<float>(i) * 0.3f, 0}, 0.1f, enemy);
    }
    Circle({0, 0.5f}, 0.1f, physics.NameToLayer("Obstacle"));
    Circle({20, 0}, 0.1f, enemy); // out of reach

    struct Case {
        std::size_t buffer;
        LayerMask mask;
        int expected;
    };
    // The count is the smaller of the matches and the span: six enemies give 3, 5 and 6, the
    // obstacle layer makes it 7, and an empty mask finds nothing.
    const LayerMask enemies = physics.GetMask({"Enemy"});
    for (const Case c :
         {Case{3, enemies, 3}, Case{5, enemies, 5}, Case{25, enemies, 6},
          Case{25, physics.GetMask({"Enemy", "Obstacle"}), 7}, Case{25, LayerMask::Nothing(), 0}}) {
        std::vector<Collider2D*> buffer(c.buffer + 1, nullptr); // one guard slot past the span
        const int n = physics.OverlapCircle({0.75f, 0}, 2.0f, c.mask, std::span(buffer).first(c.buffer));
        EXPECT_EQ(n, c.expected) << "buffer " << c.buffer;
        EXPECT_EQ(buffer.back(), nullptr);
        // A repeated collider would shrink the set, so equal sizes prove that each entry is a
        // different one.
        const std::set<Collider2D*> distinct(buffer.begin(), buffer.begin() + n);
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(c.mask.Contains(buffer[static_cast<std::size_t>(i)]->Layer()));
        }
    }
}

TEST_F(PhysicsQueries2D, OverlapCircleTestsTheExactShapeNotItsBox) {
    // The box's corner region lies inside the query's bounding square but outside the circle.
    Box({1.6f, 1.6f}, {0.5f, 0.5f});
    std::array<Collider2D*, 5> hits{};
    // The box's nearest corner is (1.35, 1.35), about 1.91 from the origin: outside a radius of
    // 1.85 though inside its bounding square, and inside a radius of 2.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.85f, LayerMask::Everything(), hits), 0);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 2.0f, LayerMask::Everything(), hits), 1);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 2.0f, LayerMask::Everything()), hits[0]);
}

TEST_F(PhysicsQueries2D, ObjectQueryListsAnObjectWithSeveralCollidersOnce) {
    const int enemy = physics.NameToLayer("Enemy");
    GameObject& boss = Circle({0, 0}, 0.5f, enemy, true);
    boss.AddComponent<CircleCollider2D>(0.8f).SetIsTrigger(true);
    // The arm is an object of its own but has no body, so its collider belongs to the boss's body.
    GameObject& arm = world.CreateGameObject("arm", &boss.GetTransform());
    arm.SetLayer(enemy);
    arm.AddComponent<BoxCollider2D>(Vector2{0.3f, 0.3f});
    GameObject& minion = Circle({1, 0}, 0.2f, enemy);

    std::array<Collider2D*, 10> colliders{};
    // Four colliders: two on the boss, the arm's and the minion's. The object query folds the
    // first three into the boss.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 3.0f, physics.GetMask({"Enemy"}), colliders), 4);
    std::array<GameObject*, 10> objects{};
    const int n = physics.OverlapCircleObjects({0, 0}, 3.0f, physics.GetMask({"Enemy"}), objects);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::set<GameObject*>(objects.begin(), objects.begin() + n),
              (std::set<GameObject*>{&boss, &minion}));
    std::array<GameObject*, 1> one{};
    // Two objects are in reach, but the count stops at the size of the buffer.
    EXPECT_EQ(physics.OverlapBoxObjects({0, 0}, {6, 6}, 0.0f, LayerMask::Everything(), one), 1);
}

TEST_F(PhysicsQueries2D, LayerChangeReachesQueriesAtTheNextStepOrWhenSynced) {
    GameObject& go = Circle({0, 0}, 0.5f);
    const LayerMask enemies = physics.GetMask({"Enemy"});
    go.SetLayer(physics.NameToLayer("Enemy"));
    // The new layer is not visible yet: queries use the layer the physics side last took over,
    // which SyncLayer brings up to date without a step.
    EXPECT_EQ(physics.OverlapPoint({0, 0}, enemies), nullptr);
    physics.SyncLayer(go);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, enemies), go.GetComponent<Collider2D>());
    go.SetLayer(0);
    world.Step(0.02);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, enemies), nullptr);
}

TEST_F(PhysicsQueries2D, TriggersAreSeenUnlessQueriesAreToldOtherwise) {
    Circle({0, 0}, 0.5f).GetComponent<Collider2D>()->SetIsTrigger(true);
    std::array<Collider2D*, 3> hits{};
    EXPECT_EQ(physics.OverlapPoint({0, 0}, LayerMask::Everything(), hits), 1);
    // Applies to the whole system, not to one call. The fixture builds a new system for each test,
    // so the setting does not carry over.
    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, LayerMask::Everything(), hits), 0);
}

TEST_F(PhysicsQueries2D, DefaultMaskSkipsTheIgnoreRaycastLayer) {
    Circle({0, 0}, 0.5f, physics.NameToLayer("Ignore Raycast"));
    GameObject& seen = Circle({0.5f, 0}, 0.5f);
    std::array<Collider2D*, 3> hits{};
    // No mask is given, so the default one applies. Both circles are in reach, and the layer's
    // name notwithstanding, it is left out of overlaps too.
    ASSERT_EQ(physics.OverlapCircle({0.25f, 0}, 0.5f, hits), 1);
    EXPECT_EQ(hits[0], seen.GetComponent<Collider2D>());
    physics.SetDefaultQueryMask(LayerMask::Everything());
    EXPECT_EQ(physics.OverlapCircle({0.25f, 0}, 0.5f, hits), 2);
}

TEST_F(PhysicsQueries2D, RaycastSortsHitsByDistanceAndKeepsTheNearestInASmallBuffer) {
    // Created far to near, so that any other order would show.
    std::vector<Collider2D*> expected;
    // Creation runs from far to near while each box goes in at the front, so the expected list
    // ends up near to far.
    for (int i = 5; i >= 1; --i) {
        expected.insert(expected.begin(),
                        Box({static_cast<float>(i) * 2.0f, 0}, {0.5f, 4}).GetComponent<Collider2D>());
    }
    std::array<RaycastHit2D, 60> hits{};
    const int n = physics.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::Everything(), hits);
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) {
        const RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
        EXPECT_EQ(hit.collider, expected[static_cast<std::size_t>(i)]);
        // Centre minus half the width: the first box is hit at 2 - 0.25 = 1.75, the next at 3.75.
        EXPECT_NEAR(hit.distance, 2.0f * static_cast<float>(i + 1) - 0.25f, 1e-3f);
        EXPECT_NEAR(hit.point.x, hit.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
        EXPECT_NEAR(hit.fraction, hit.distance / 100.0f, 1e-5f);
    }
    std::array<RaycastHit2D, 2> two{};
    // A buffer that is too small must hold the two nearest hits, not the first two that the search
    // comes across.
    ASSERT_EQ(physics.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::Everything(), two), 2);
    EXPECT_EQ(two[0].collider, expected[0]);
    EXPECT_EQ(two[1].collider, expected[1]);
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::Everything()).collider, expected[0]);
    // A length of 3 reaches the face at 1.75 but not the one at 3.75.
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 3.0f, LayerMask::Everything(), hits), 1); // length counts
    EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}, 100.0f, LayerMask::Everything()));
}

TEST_F(PhysicsQueries2D, RaycastSeesOnlyMaskedLayersAndStartsInsideColliders) {
    Box({2, 0}, {1, 1}, physics.NameToLayer("Enemy"));
    GameObject& wall = Box({4, 0}, {1, 1}, physics.NameToLayer("Obstacle"));
    // The enemy box stands in front of the wall and must neither be reported nor block the ray.
    const RaycastHit2D hit = physics.Raycast({0, 0}, {2, 0}, 10.0f, physics.GetMask({"Obstacle"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall.GetComponent<Collider2D>());
    // The wall's face is at 4 - 0.5 = 3.5. Measured in multiples of the direction (2, 0) it would
    // have been 1.75.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f); // the direction's length does not matter

    const RaycastHit2D inside = physics.Raycast({4, 0}, {0, 1}, 10.0f, physics.GetMask({"Obstacle"}));
    ASSERT_TRUE(inside);
    // A ray that starts inside a collider hits it at distance 0, and as there is no surface to
    // take a normal from, the normal is the reversed direction.
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
    EXPECT_NEAR(inside.normal.y, -1.0f, 1e-6f);
    // Asked for every hit, the collider holding the start comes first and those beyond follow.
    GameObject& further = Box({7, 0}, {1, 1}, physics.NameToLayer("Obstacle"));
    std::array<RaycastHit2D, 3> hits{};
    ASSERT_EQ(physics.Raycast({4, 0}, {1, 0}, 10.0f, physics.GetMask({"Obstacle"}), hits), 2);
    EXPECT_EQ(hits[0].collider, wall.GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, further.GetComponent<Collider2D>());
    // The face is at 7 - 0.5 = 6.5 and the ray starts at 4.
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-3f);

    physics.SetQueriesStartInColliders(false);
    // The collider holding the start is now skipped altogether; the ray does not hit it on the way
    // out either.
    EXPECT_FALSE(physics.Raycast({4, 0}, {0, 1}, 10.0f, physics.GetMask({"Obstacle"})));
    ASSERT_EQ(physics.Raycast({4, 0}, {1, 0}, 10.0f, physics.GetMask({"Obstacle"}), hits), 1);
    EXPECT_EQ(hits[0].collider, further.GetComponent<Collider2D>());
}

// Rays whose layers hold no body walk the static colliders alone: what they find must follow those
// colliders as they come, move, change layer and go, and a body joining their layers is seen too.
TEST_F(PhysicsQueries2D, RaycastOnObstacleLayersFollowsCollidersAsTheyChange) {
    const LayerMask obstacles = physics.GetMask({"Obstacle"});
    const int obstacle = physics.NameToLayer("Obstacle");
    // Returns -1 for a miss, which no hit can produce.
    const auto distance = [&] {
        const RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0}, 20.0f, obstacles);
        return hit ? hit.distance : -1.0f;
    };
    // This body lies across the ray but off the mask; a hit on it would read 1.0. Without gravity
    // it stays there through all the steps.
    Circle({1.5f, 0.0f}, 0.5f, physics.NameToLayer("Enemy"), true)
        .GetComponent<Rigidbody2D>()
        ->SetGravityScale(0.0f);
    GameObject& wall = Box({4, 0}, {1, 1}, obstacle);
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);

    wall.GetTransform().SetPosition({6, 0, 0});
    world.Step(0.02);
    EXPECT_NEAR(distance(), 5.5f, 1e-3f) << "moved";
    // Queried without a step: a new static collider has to count at once, while the move above was
    // given one.
    GameObject& nearer = Box({3, 0}, {1, 1}, obstacle);
    EXPECT_NEAR(distance(), 2.5f, 1e-3f) << "came";
    world.Destroy(nearer);
    world.Step(0.02);
    EXPECT_NEAR(distance(), 5.5f, 1e-3f) << "went";
    wall.SetLayer(physics.NameToLayer("Enemy"));
    world.Step(0.02);
    EXPECT_FLOAT_EQ(distance(), -1.0f) << "left the layer";
    wall.SetLayer(obstacle);
    world.Step(0.02);
    EXPECT_NEAR(distance(), 5.5f, 1e-3f) << "came back to the layer";

    GameObject& body = Circle({2.0f, 0.0f}, 0.5f, obstacle, true);
    body.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // The body's near side is at 2 - 0.5 = 1.5, well before the wall at 5.5, so a search of static
    // colliders alone would give the wrong answer.
    EXPECT_NEAR(distance(), 1.5f, 1e-3f) << "a body on the layer";
    world.Destroy(body);
    world.Step(0.02);
    EXPECT_NEAR(distance(), 5.5f, 1e-3f) << "the body went";
}

// An overlap asking for obstacle layers alone reads the static shapes by themselves: it must see
// them move, come, go and change layer as the full broad phase would, and a body on such a layer.
TEST_F(PhysicsQueries2D, OverlapOnObstacleLayersFollowsCollidersAsTheyChange) {
    const LayerMask obstacles = physics.GetMask({"Obstacle"});
    const int obstacle = physics.NameToLayer("Obstacle");
    // A small probe that returns the collider found at a point, or null.
    const auto at = [&](Vector2 point) { return physics.OverlapCircle(point, 0.2f, obstacles); };
    Circle({0.0f, 0.0f}, 0.5f, physics.NameToLayer("Enemy"), true)
        .GetComponent<Rigidbody2D>()
        ->SetGravityScale(0.0f);
    EXPECT_EQ(at({0, 0}), nullptr) << "a body off the mask";
    GameObject& wall = Box({4, 0}, {1, 1}, obstacle);
    Collider2D* const wallCollider = wall.GetComponent<Collider2D>();
    EXPECT_EQ(at({4, 0}), wallCollider);

    wall.GetTransform().SetPosition({6, 0, 0});
    world.Step(0.02);
    // Both places are checked, since a stale entry would show at the old one and a lost one at the
    // new.
    EXPECT_EQ(at({4, 0}), nullptr) << "moved away";
    EXPECT_EQ(at({6, 0}), wallCollider) << "moved here";
    GameObject& other = Box({3, 0}, {1, 1}, obstacle);
    EXPECT_EQ(at({3, 0}), other.GetComponent<Collider2D>()) << "came";
    world.Destroy(other);
    world.Step(0.02);
    EXPECT_EQ(at({3, 0}), nullptr) << "went";
    wall.SetLayer(physics.NameToLayer("Enemy"));
    world.Step(0.02);
    EXPECT_EQ(at({6, 0}), nullptr) << "left the layer";

    GameObject& body = Circle({-3.0f, 0.0f}, 0.5f, obstacle, true);
    body.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // Found without a step, although until now the masked layer held only static colliders.
    EXPECT_EQ(at({-3, 0}), body.GetComponent<Collider2D>()) << "a body on the layer";
}

TEST_F(PhysicsQueries2D, RaycastThroughAConcavePolygonHitsItOnce) {
    GameObject& go = world.CreateGameObject("arena");
    go.AddComponent<PolygonCollider2D>(
        std::vector<Vector2>{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}});
    std::array<RaycastHit2D, 10> hits{};
    // At y = 0.5 the ray runs through the base of the U, entering at x = 0. The outline is
    // concave, so no single convex shape can represent it, yet the collider may appear only once.
    ASSERT_EQ(physics.Raycast({-1, 0.5f}, {1, 0}, 10.0f, LayerMask::Everything(), hits), 1);
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-3f);
}

TEST_F(PhysicsQueries2D, OverlapBoxIsRotatedAndOverlapAreaCoversAColliderBounds) {
    GameObject& target = Circle({1.2f, 1.2f}, 0.1f);
    std::array<Collider2D*, 5> hits{};
    // Lying flat the box reaches up to y = 0.2 and misses. Turned by 45 degrees it reaches 2 along
    // the diagonal, and the circle's centre is about 1.7 out.
    EXPECT_EQ(physics.OverlapBox({0, 0}, {4, 0.4f}, 0.0f, LayerMask::Everything(), hits), 0);
    EXPECT_EQ(physics.OverlapBox({0, 0}, {4, 0.4f}, 45.0f, LayerMask::Everything(), hits), 1);
    const Bounds2D b = Box({1.0f, 1.0f}, {1, 1}).GetComponent<Collider2D>()->Bounds();
    // The bounds run from 0.5 to 1.5, so the area holds the box itself and the circle.
    // OverlapCollider leaves out the collider it is asked about and finds only the box.
    EXPECT_EQ(physics.OverlapArea(b.Min(), b.Max(), LayerMask::Everything(), hits), 2);
    EXPECT_EQ(physics.OverlapCollider(*target.GetComponent<Collider2D>(), LayerMask::Everything(), hits), 1);
}

TEST_F(PhysicsQueries2D, QueriesSeeCollidersEnabledThisFrameAndNotDisabledOnes) {
    std::array<Collider2D*, 3> hits{};
    GameObject& go = Circle({0, 0}, 0.5f);
    // No step has run: activation and deactivation must show in the very next query.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f, LayerMask::Everything(), hits), 1);
    go.SetActive(false);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f, LayerMask::Everything(), hits), 0);
}

TEST_F(PhysicsQueries2D, PolygonColliderTellsPointsInsideAConcaveOutline) {
    GameObject& go = world.CreateGameObject("area");
    go.GetTransform().SetPosition(Vector3{10, 0, 0});
    // A "U": the notch between x 1..3 above y 1 is outside.
    auto& area = go.AddComponent<PolygonCollider2D>(
        std::vector<Vector2>{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}});
    struct Case {
        Vector2 point;
        bool inside;
    };
    for (const Case c : {Case{{10.5f, 3}, true}, Case{{12, 3}, false}, Case{{12, 0.5f}, true},
                         Case{{14.5f, 1}, false}, Case{{13.5f, 3.9f}, true}}) {
        // Asked of the collider and of the system in turn; the two must agree. The outline is
        // offset by 10, so (12, 3) lies in the notch and (12, 0.5) in the base.
        EXPECT_EQ(area.OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(physics.OverlapPoint(c.point, LayerMask::Everything()) == &area, c.inside);
    }
    EXPECT_EQ(area.Bounds(), Bounds2D::FromMinMax({10, 0}, {14, 4}));
    go.SetActive(false); // out of the simulation the collider still answers from its transform
    EXPECT_TRUE(area.OverlapPoint({10.5f, 3}));
    EXPECT_EQ(area.Bounds(), Bounds2D::FromMinMax({10, 0}, {14, 4}));
}

TEST_F(PhysicsQueries2D, BoxClosestPointAndEdgeWallOnBothSides) {
    GameObject& box = Box({0, 0}, {2, 2});
    box.GetTransform().SetEulerAngles(Vector3{0, 0, 90});
    auto& collider = *box.GetComponent<Collider2D>();
    // A quarter turn maps the square onto itself, so the answer is still the face at x = 1; a
    // rotation applied on the way in but not on the way out would move it.
    const Vector2 outside = collider.ClosestPoint({5, 0.5f});
    EXPECT_NEAR(outside.x, 1.0f, 1e-4f);
    EXPECT_NEAR(outside.y, 0.5f, 1e-4f);
    // A point inside is its own closest point and is not pushed to the surface.
    const Vector2 inside = collider.ClosestPoint({0.2f, 0.3f});
    EXPECT_FLOAT_EQ(inside.x, 0.2f);
    EXPECT_FLOAT_EQ(inside.y, 0.3f);

    GameObject& wall = world.CreateGameObject("wall");
    wall.GetTransform().SetPosition(Vector3{10, 0, 0});
    wall.AddComponent<EdgeCollider2D>(std::vector<Vector2>{{0, -5}, {0, 5}});
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& ball = Circle({10.0f + side * 2.0f, 0}, 0.25f, 0, true);
        ball.GetComponent<Rigidbody2D>()->SetVelocity({-side * 10.0f, 0});
        // The run lasts 0.6 seconds, in which a free ball would travel 6 units, far past the wall
        // 2 away.
        world.StepFrames(30, 0.02);
        // Multiplying by the side makes the offset positive on the side the ball came from. A ball
        // resting on the wall has its centre about 0.25 off, so 0.2 leaves some tolerance while a
        // ball that got through fails.
        EXPECT_GT(side * (ball.GetTransform().Position().x - 10.0f), 0.2f) << "side " << side;
    }
}

} // namespace

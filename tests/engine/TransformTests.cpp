#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, ChildWorldPositionFollowsParentRotationAndScale) {
    World world;
    Transform& parent = world.CreateGameObject("p").GetTransform();
    Transform& child = world.CreateGameObject("c", &parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.Right(), {0, 1, 0});
    ExpectNear(child.Up(), {-1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {1, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPoseUnlessAskedNotTo) {
    World world;
    Transform& a = world.CreateGameObject("a").GetTransform();
    Transform& b = world.CreateGameObject("b").GetTransform();
    Transform& t = world.CreateGameObject("t").GetTransform();
    a.SetPosition({5, 5, 0});
    a.SetRotation(Quaternion::Euler(0, 0, 45));
    t.SetPosition({1, 2, 0});
    t.SetParent(&a);
    ExpectNear(t.Position(), {1, 2, 0});
    EXPECT_NEAR(t.EulerAngles().z, 0.0f, 1e-3f);
    t.SetParent(&b, false);
    ExpectNear(t.Position(), t.LocalPosition());
    // A cycle is refused.
    b.SetParent(&t);
    EXPECT_EQ(b.Parent(), nullptr);
}

TEST(Transform, AnAncestorsMoveReachesEveryDescendantsPoseAndChangeFlag) {
    World world;
    Transform& root = world.CreateGameObject("root").GetTransform();
    Transform& mid = world.CreateGameObject("mid", &root).GetTransform();
    Transform& leaf = world.CreateGameObject("leaf", &mid).GetTransform();
    Transform& other = world.CreateGameObject("other").GetTransform();
    mid.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({0, 1, 0});
    ExpectNear(leaf.Position(), {1, 1, 0});
    for (Transform* t : {&root, &mid, &leaf, &other}) {
        t->ClearChanged();
    }

    root.SetPosition({10, 0, 0});
    root.SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(mid.HasChanged());
    EXPECT_TRUE(leaf.HasChanged());
    ExpectNear(leaf.Position(), {9, 1, 0});
    ExpectNear(leaf.Right(), {0, 1, 0});
    // Each reader clears its own flag only.
    leaf.ClearChanged();
    EXPECT_FALSE(leaf.HasChanged());
    EXPECT_TRUE(mid.HasChanged());
    mid.ClearChanged();
    leaf.SetLocalScale({2, 2, 1});
    EXPECT_FALSE(mid.HasChanged());
    EXPECT_TRUE(leaf.HasChanged());
    ExpectNear(leaf.LossyScale(), {2, 2, 1});
    root.SetLocalScale({3, 3, 1});
    ExpectNear(leaf.LossyScale(), {6, 6, 1});

    // Under a new parent, the old chain's moves no longer count and the new one's do.
    leaf.SetParent(&other);
    const Vector3 kept = leaf.Position();
    leaf.ClearChanged();
    root.SetPosition({-5, 0, 0});
    EXPECT_FALSE(leaf.HasChanged());
    ExpectNear(leaf.Position(), kept);
    other.SetPosition({0, 7, 0});
    EXPECT_TRUE(leaf.HasChanged());
    ExpectNear(leaf.Position(), kept + Vector3{0, 7, 0});
}

TEST(Transform, EulerRoundTripAndSetUp) {
    for (const float z : {0.0f, 30.0f, 90.0f, 179.0f, 270.0f, 359.0f}) {
        EXPECT_NEAR(Quaternion::Euler(0, 0, z).EulerAngles().z, z, 1e-3f) << z;
    }
    World world;
    Transform& t = world.CreateGameObject("t").GetTransform();
    t.SetUp({1, 0, 0});
    ExpectNear(t.Up(), {1, 0, 0});
    EXPECT_NEAR(t.EulerAngles().z, 270.0f, 1e-3f);
}

TEST(Transform, SiblingOrder) {
    World world;
    Transform& p = world.CreateGameObject("p").GetTransform();
    Transform& a = world.CreateGameObject("a", &p).GetTransform();
    Transform& b = world.CreateGameObject("b", &p).GetTransform();
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(&p.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
}

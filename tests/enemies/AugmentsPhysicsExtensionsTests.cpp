/*
 * Places circle colliders in a bare world and asks the area query for the damage components of
 * enemies inside a circle. The caller lends the query a fixed buffer of collider pointers and gets
 * back a vector of components, so the tests look at both the filtering and the effect of the
 * buffer's size. Bodies are created first, then the world is stepped once, then the query runs.
 */
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace vexium;

namespace {

class EnemyAreaQuery : public ::testing::Test {
protected:
    // The layers are installed before a test creates its first body. The world is a member, so it
    // is already built when this constructor's body runs.
    EnemyAreaQuery() { GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>()); }

    // A circle collider at the place on the layer, with a damage intake when asked.
    engine::GameObject& Body(engine::Vector2 at, int layer, bool damageable) {
        engine::GameObject& object = world.CreateGameObject("Body");
        object.SetLayer(layer);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::CircleCollider2D>(0.3f).SetIsTrigger(true);
        if (damageable) {
            // Left out on request, so that a test can have a collider on the enemy layer with
            // nothing on it to damage.
            object.AddComponent<EnemyDamageable>();
        }
        return object;
    }

    engine::World world;
};

// The first query runs on an empty world and must give an empty list. After that one body of four
// passes: the others lack the component, sit on the player's layer, or lie too far out, the last
// reaching in only to 8.7 against a radius of 5.
TEST_F(EnemyAreaQuery, FindsTheDamageIntakesOfEnemiesInTheCircleOnly) {
    std::array<engine::Collider2D*, 8> buffer{};
    EXPECT_TRUE(AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(world, {0.0f, 0.0f},
                                                                                      5.0f, buffer)
                    .empty());

    engine::GameObject& near = Body({1.0f, 0.0f}, GamePhysicsLayers::Enemy, true);
    Body({0.0f, 2.0f}, GamePhysicsLayers::Enemy, false);
    Body({-1.0f, 0.0f}, GamePhysicsLayers::Player, true);
    Body({9.0f, 0.0f}, GamePhysicsLayers::Enemy, true);
    world.Step(0.02);

    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(world, {0.0f, 0.0f}, 5.0f,
                                                                              buffer);
    ASSERT_EQ(found.size(), 1u)
        << "not the enemy-layer part without an intake, the other layer, nor the far one";
    EXPECT_EQ(found.front(), near.GetComponent<EnemyDamageable>());
}

// All six bodies lie between x 0 and 0.5, well inside the circle of 3, so the buffer alone makes
// the difference: four slots give 4 enemies, ten slots give 6. The surplus is dropped without an
// error, and which four remain is not checked.
TEST_F(EnemyAreaQuery, SeesNoMoreCollidersThanItsBufferHolds) {
    for (int i = 0; i < 6; ++i) {
        Body({0.1f * static_cast<float>(i), 0.0f}, GamePhysicsLayers::Enemy, true);
    }
    world.Step(0.02);
    std::array<engine::Collider2D*, 4> small{};
    EXPECT_EQ(AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(world, {0.0f, 0.0f}, 3.0f,
                                                                                    small)
                  .size(),
              4u);
    std::array<engine::Collider2D*, 10> large{};
    EXPECT_EQ(AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(world, {0.0f, 0.0f}, 3.0f,
                                                                                    large)
                  .size(),
              6u);
}

TEST_F(EnemyAreaQuery, ListsAnEnemyWithTwoOverlappingCollidersOnce) {
    engine::GameObject& wide = Body({0.0f, 0.0f}, GamePhysicsLayers::Enemy, true);
    // Body already gave this object a circle of 0.3, so two enemies now own three colliders in the
    // area. A result of one entry per collider would have size 3.
    wide.AddComponent<engine::CircleCollider2D>(0.6f).SetIsTrigger(true);
    engine::GameObject& other = Body({0.5f, 0.0f}, GamePhysicsLayers::Enemy, true);
    world.Step(0.02);
    // Eight slots hold all three colliders, so the count of 2 comes from merging duplicates and
    // not from a full buffer.
    std::array<engine::Collider2D*, 8> buffer{};
    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(world, {0.0f, 0.0f}, 2.0f,
                                                                              buffer);
    ASSERT_EQ(found.size(), 2u) << "each enemy once, so one blast strikes it once";
    // Two different entries, one of them the other enemy's, leave the remaining place to the wide
    // one.
    EXPECT_NE(found[0], found[1]);
    EXPECT_NE(std::find(found.begin(), found.end(), other.GetComponent<EnemyDamageable>()), found.end());
}

} // namespace

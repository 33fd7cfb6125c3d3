/*
 * Finds the colliders on the enemy layer inside a circle, for the header's template to turn into a
 * list of damage intakes without duplicates.
 */
#include "enemies/shared/AugmentsPhysicsExtensions.h"

#include "core/physics/GamePhysicsLayers.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"

namespace vexium {

int AugmentsPhysicsExtensions::OverlapEnemyLayer(engine::World& world, engine::Vector2 centerPos,
                                                 float radius,
                                                 std::span<engine::Collider2D*> collidersCollection) {
    engine::PhysicsSystem& physics = world.System<engine::PhysicsSystem>();
    const engine::LayerMask mask = physics.GetMask({GamePhysicsLayers::EnemyName});
    // The caller reads only the slots below the returned count, so what the others hold does not
    // matter.
    return physics.OverlapCircle(centerPos, radius, mask, collidersCollection);
}

} // namespace vexium

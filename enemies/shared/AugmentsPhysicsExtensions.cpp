#include "enemies/shared/AugmentsPhysicsExtensions.h"

#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"

namespace vexium {

std::vector<EnemyDamageable*>
AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc(engine::World& world, engine::Vector2 centerPos,
                                                     float radius,
                                                     std::span<engine::Collider2D*> collidersCollection) {
    engine::PhysicsSystem& physics = world.System<engine::PhysicsSystem>();
    const engine::LayerMask mask = physics.GetMask({GamePhysicsLayers::EnemyName});
    const int count = physics.OverlapCircle(centerPos, radius, mask, collidersCollection);
    std::vector<EnemyDamageable*> targets;
    targets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::Collider2D* const collider = collidersCollection[static_cast<std::size_t>(i)];
        if (collider == nullptr) {
            continue;
        }
        if (EnemyDamageable* const enemy = collider->GetGameObject().GetComponent<EnemyDamageable>()) {
            targets.push_back(enemy);
        }
    }
    return targets;
}

} // namespace vexium

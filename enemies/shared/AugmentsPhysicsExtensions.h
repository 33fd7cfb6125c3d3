#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {
class World;
} // namespace engine

namespace vexium {

// The enemy-area query that the area powers, the mass kills and the sweeps share. Each caller keeps
// one collider buffer for its life, so a query allocates only its result list.
class AugmentsPhysicsExtensions {
public:
    AugmentsPhysicsExtensions() = delete;

    // The damage intakes (the enemies' EnemyDamageable, or the Damageable base that the parts
    // below the enemies see) of the enemies whose colliders on the "Enemy" layer overlap the
    // circle, in the physics' hit order. At most the buffer's length of colliders is seen;
    // colliders without a damage intake are skipped. Each enemy is listed once, at its first hit,
    // however many of its colliders overlap: a blast strikes it once and a bounce never picks the
    // enemy it left as another target.
    template <class Intake>
    static std::vector<Intake*>
    GetEnemiesTargetsNonAlloc(engine::World& world, engine::Vector2 centerPos, float radius,
                              std::span<engine::Collider2D*> collidersCollection) {
        const int count = OverlapEnemyLayer(world, centerPos, radius, collidersCollection);
        std::vector<Intake*> targets;
        targets.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            engine::Collider2D* const collider = collidersCollection[static_cast<std::size_t>(i)];
            if (collider == nullptr) {
                continue;
            }
            Intake* const enemy = collider->GetGameObject().GetComponent<Intake>();
            if (enemy != nullptr && std::find(targets.begin(), targets.end(), enemy) == targets.end()) {
                targets.push_back(enemy);
            }
        }
        return targets;
    }

private:
    // The colliders on the "Enemy" layer that overlap the circle, written to the buffer; their count.
    static int OverlapEnemyLayer(engine::World& world, engine::Vector2 centerPos, float radius,
                                 std::span<engine::Collider2D*> collidersCollection);
};

} // namespace vexium

#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace engine {
class Collider2D;
class World;
} // namespace engine

namespace vexium {

class EnemyDamageable;

// The enemy-area query that the area powers, the mass kills and the sweeps share. Each caller keeps
// one collider buffer for its life, so a query allocates only its result list.
class AugmentsPhysicsExtensions {
public:
    AugmentsPhysicsExtensions() = delete;

    // The damage intakes of the enemies whose colliders on the "Enemy" layer overlap the circle, in
    // the physics' hit order. At most the buffer's length of colliders is seen; colliders without a
    // damage intake are skipped; an enemy with two such colliders is listed twice.
    static std::vector<EnemyDamageable*>
    GetEnemiesTargetsNonAlloc(engine::World& world, engine::Vector2 centerPos, float radius,
                              std::span<engine::Collider2D*> collidersCollection);
};

} // namespace vexium

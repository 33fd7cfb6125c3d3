#pragma once

#include "core/physics/ColliderTags.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace vexium {

// A shot's start: one impulse of speed x direction on the projectile's body, when it has one. A
// pooled projectile starts from rest, whatever its last flight left on its body.
inline void ApplyShotImpulse(const engine::Ref<engine::Rigidbody2D>& body, engine::Vector2 direction,
                             float speed) {
    if (engine::Rigidbody2D* const rb = body.Get()) {
        rb->SetVelocity(engine::Vector2::Zero());
        rb->AddForce({direction.x * speed, direction.y * speed}, engine::ForceMode2D::Impulse);
    }
}

// What ends an ordinary shot's flight: the location's borders and its obstacles.
inline bool StopsEnemyProjectile(const engine::Collider2D& other) {
    return other.CompareTag(ColliderTags::LevelBorders) || other.CompareTag(ColliderTags::Obstacle);
}

} // namespace vexium

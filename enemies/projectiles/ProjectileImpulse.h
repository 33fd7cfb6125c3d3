#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"

namespace vexium {

// A shot's start: one impulse of speed x direction on the projectile's body, when it has one.
inline void ApplyShotImpulse(const engine::Ref<engine::Rigidbody2D>& body, engine::Vector2 direction,
                             float speed) {
    if (engine::Rigidbody2D* const rb = body.Get()) {
        rb->AddForce({direction.x * speed, direction.y * speed}, engine::ForceMode2D::Impulse);
    }
}

} // namespace vexium

#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Where a collider's local geometry goes: a point p of the collider (offset included) lands at
// position + R(angle) * (scale * p) in the frame's space (the body's, or the world's).
struct ShapeFrame {
    Vector2 position;
    float angle = 0.0f; // radians
    Vector2 scale = Vector2::One();

    Vector2 Apply(Vector2 local) const {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const Vector2 scaled{local.x * scale.x, local.y * scale.y};
        return {position.x + c * scaled.x - s * scaled.y, position.y + s * scaled.x + c * scaled.y};
    }
    // A circle stays a circle: its radius takes the larger of the two scales.
    float ScaleRadius(float radius) const { return radius * std::max(std::abs(scale.x), std::abs(scale.y)); }

    bool operator==(const ShapeFrame&) const = default;
};

} // namespace engine

#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

namespace engine::physics_math {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Turn of a rotation about the screen normal, in radians: the direction its right axis points to.
inline float PlanarAngle(const Quaternion& q) {
    const Vector3 right = q * Vector3::Right();
    return std::atan2(right.y, right.x);
}

// A transform's place and scale on the physics plane.
inline Vector2 PlanarPosition(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y};
}

inline Vector2 PlanarScale(const Transform& t) {
    const Vector3 s = t.LossyScale();
    return {s.x, s.y};
}

inline b2BodyType ToBodyType(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace engine::physics_math

#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Unit rotation. The game turns things about the screen normal (z) almost always, but rotations
// compose as full quaternions so nested transforms stay exact.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Euler angles in degrees, applied z, then x, then y (the engine's convention).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Follows t past either end (for overshooting eases) instead of clamping it.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace engine

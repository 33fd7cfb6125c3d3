#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One hit of a ray cast. Empty (false) when the ray hit nothing. The pointers are valid for the
// frame in which the query ran; hold a Ref to keep a hit collider across frames.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the hit collider's body, if it has one
    Vector2 point;
    Vector2 normal; // surface normal at the point; against the ray for a ray starting inside
    float distance = 0.0f;
    float fraction = 0.0f; // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine

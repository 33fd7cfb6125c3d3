#pragma once

#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle of the game's plane, in world units.
struct WorldRect {
    Vector2 min;
    Vector2 max;

    static constexpr WorldRect FromCenter(Vector2 center, Vector2 halfExtents) {
        return {center - halfExtents, center + halfExtents};
    }

    constexpr Vector2 Center() const { return (min + max) * 0.5f; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Whether `inner` lies within this one, allowing `tolerance` of overlap at the edges.
    constexpr bool Encloses(const WorldRect& inner, float tolerance = 0.0f) const {
        return inner.min.x >= min.x - tolerance && inner.max.x <= max.x + tolerance &&
               inner.min.y >= min.y - tolerance && inner.max.y <= max.y + tolerance;
    }
    constexpr bool Overlaps(const WorldRect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

} // namespace engine

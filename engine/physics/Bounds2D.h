#pragma once

#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

// Axis-aligned box in the plane, as a centre and half-size.
struct Bounds2D {
    Vector2 center;
    Vector2 extents;

    static constexpr Bounds2D FromMinMax(Vector2 min, Vector2 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector2 Min() const { return center - extents; }
    constexpr Vector2 Max() const { return center + extents; }
    constexpr Vector2 Size() const { return extents * 2.0f; }

    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const {
        const Vector2 lo = Min();
        const Vector2 hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    constexpr bool Intersects(const Bounds2D& o) const {
        const Vector2 lo = Min();
        const Vector2 hi = Max();
        const Vector2 olo = o.Min();
        const Vector2 ohi = o.Max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y;
    }
    // Grows the box to take in the point.
    constexpr void Encapsulate(Vector2 p) {
        const Vector2 lo = Min();
        const Vector2 hi = Max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y)});
    }
    constexpr void Encapsulate(const Bounds2D& o) {
        Encapsulate(o.Min());
        Encapsulate(o.Max());
    }
    constexpr bool operator==(const Bounds2D&) const = default;
};

} // namespace engine

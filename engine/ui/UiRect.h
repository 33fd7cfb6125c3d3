#pragma once

#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle of the interface: its lower-left corner and its size (y points up).
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr UiRect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two neighbours hits both.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr UiRect Intersect(const UiRect& o) const {
        const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        return hi.x > lo.x && hi.y > lo.y ? MinMax(lo, hi) : UiRect{lo.x, lo.y, 0.0f, 0.0f};
    }
    constexpr bool operator==(const UiRect&) const = default;
};

} // namespace engine

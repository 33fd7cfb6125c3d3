#include "engine/physics/ColliderShapes.h"

#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PolygonTriangulation.h"

#include <array>
#include <cmath>

namespace engine {

using physics_math::ToB2;

void ColliderShapes::AddCircle(Vector2 center, float radius) {
    if (!(radius > 1e-6f) || !std::isfinite(radius)) {
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    circles_.push_back(shape);
}

void ColliderShapes::AddConvexPolygon(std::span<const Vector2> points) {
    // Box2D welds points closer than half a slop; weld the same way first, so that a sliver is
    // seen here and dropped instead of reaching Box2D's fallback box.
    constexpr float weld = 0.5f * b2_linearSlop;
    std::array<Vector2, b2_maxPolygonVertices> kept{};
    std::size_t count = 0;
    for (const Vector2 p : points) {
        bool unique = true;
        for (std::size_t i = 0; i < count; ++i) {
            if ((p - kept[i]).SqrMagnitude() < weld * weld) {
                unique = false;
                break;
            }
        }
        if (!unique) {
            continue;
        }
        if (count == kept.size()) {
            AddPolygon(points); // too many corners for one Box2D polygon
            return;
        }
        kept[count++] = p;
    }
    if (count < 3 ||
        std::abs(SignedArea(std::span<const Vector2>(kept.data(), count))) <= b2_linearSlop * b2_linearSlop) {
        return;
    }
    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i] = ToB2(kept[i]);
    }
    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<int32>(count));
    polygons_.push_back(shape);
}

void ColliderShapes::AddPolygon(std::span<const Vector2> points) {
    if (points.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(points)) {
        AddConvexPolygon(points);
        return;
    }
    for (const Triangle2D& t : TriangulatePolygon(points)) {
        AddConvexPolygon(t);
    }
}

void ColliderShapes::AddEdge(Vector2 a, Vector2 b) {
    if ((b - a).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) {
        return;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(a), ToB2(b));
    edges_.push_back(shape);
}

} // namespace engine

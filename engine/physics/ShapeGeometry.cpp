#include "engine/physics/ShapeGeometry.h"

namespace engine {

b2AABB ShapeBounds(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box;
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 c = b2Mul(xf, circle.m_p);
        const b2Vec2 r{circle.m_radius, circle.m_radius};
        box.lowerBound = c - r;
        box.upperBound = c + r;
        return box;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        box.lowerBound = box.upperBound = b2Mul(xf, polygon.m_vertices[0]);
        for (int32 i = 1; i < polygon.m_count; ++i) {
            const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
            box.lowerBound = b2Min(box.lowerBound, v);
            box.upperBound = b2Max(box.upperBound, v);
        }
        return box;
    }
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        const b2Vec2 a = b2Mul(xf, edge.m_vertex1);
        const b2Vec2 b = b2Mul(xf, edge.m_vertex2);
        box.lowerBound = b2Min(a, b);
        box.upperBound = b2Max(a, b);
        return box;
    }
    default:
        shape.ComputeAABB(&box, xf, 0);
        return box;
    }
}

bool ShapeContains(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point) {
    return shape.TestPoint(xf, point);
}

b2Vec2 ShapeClosestPoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point, float& distance) {
    if (shape.TestPoint(xf, point)) {
        distance = 0.0f;
        return point;
    }
    b2DistanceInput input;
    input.proxyA.Set(&point, 1, 0.0f);
    input.proxyB.Set(&shape, 0);
    if (shape.GetType() == b2Shape::e_polygon) {
        input.proxyB.m_radius = 0.0f; // measure to the drawn outline, not the contact skin
    }
    input.transformA.SetIdentity();
    input.transformB = xf;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    distance = output.distance;
    return output.pointB;
}

} // namespace engine

#pragma once

#include "engine/math/Vector.h"

#include <box2d/box2d.h>

#include <span>
#include <vector>

namespace engine {

// The Box2D shapes that make up one collider, built in some frame (see ShapeFrame). Degenerate
// parts (zero radius, slivers, zero-length edges) are dropped here, since Box2D would otherwise
// replace them with a stand-in box.
class ColliderShapes {
public:
    void AddCircle(Vector2 center, float radius);
    // A convex polygon, at most b2_maxPolygonVertices points, in either winding.
    void AddConvexPolygon(std::span<const Vector2> points);
    // Any simple polygon: split into convex parts when it is concave or too long for Box2D.
    void AddPolygon(std::span<const Vector2> points);
    void AddEdge(Vector2 a, Vector2 b);

    bool Empty() const { return Count() == 0; }
    // Drops the shapes and keeps the room they took.
    void Clear() {
        circles_.clear();
        polygons_.clear();
        edges_.clear();
    }
    std::size_t Count() const { return circles_.size() + polygons_.size() + edges_.size(); }
    template <class Fn> void ForEach(Fn&& fn) const {
        for (const b2CircleShape& s : circles_) {
            fn(static_cast<const b2Shape&>(s));
        }
        for (const b2PolygonShape& s : polygons_) {
            fn(static_cast<const b2Shape&>(s));
        }
        for (const b2EdgeShape& s : edges_) {
            fn(static_cast<const b2Shape&>(s));
        }
    }

private:
    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
    std::vector<b2EdgeShape> edges_;
};

} // namespace engine

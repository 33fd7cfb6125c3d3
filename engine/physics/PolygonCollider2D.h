#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A filled area made of one or more closed outlines (paths), each a simple polygon in either
// winding; concave outlines are split into convex parts for the simulation. A point lies in the
// collider when it lies in any of the paths.
class PolygonCollider2D : public Collider2D {
public:
    // A unit square around the origin.
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vector2> points) : paths_{std::move(points)} {}

    // The first path (empty when there is none).
    const std::vector<Vector2>& Points() const;
    void SetPoints(std::vector<Vector2> points);

    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    int TotalPointCount() const;

protected:
    void BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
    std::vector<Vector2> noPoints_; // what Points() shows when there is no path
};

} // namespace engine

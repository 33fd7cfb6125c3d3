#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open line through the points (walls, level borders). Both sides of each segment collide.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    explicit EdgeCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(points_.size()); }
    int EdgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const override;

private:
    std::vector<Vector2> points_;
};

} // namespace engine

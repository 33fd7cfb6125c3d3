#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    GeometryChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        out.AddEdge(frame.Apply(Offset() + points_[i - 1]), frame.Apply(Offset() + points_[i]));
    }
}

} // namespace engine

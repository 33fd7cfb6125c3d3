#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<Vector2>& PolygonCollider2D::Points() const {
    return paths_.empty() ? noPoints_ : paths_[0];
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    paths_.assign(1, std::move(points));
    GeometryChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
    GeometryChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) {
        throw std::out_of_range("polygon collider path index out of range");
    }
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        throw std::out_of_range("polygon collider path index out of range");
    }
    if (index >= PathCount()) {
        paths_.resize(static_cast<std::size_t>(index) + 1);
    }
    paths_[static_cast<std::size_t>(index)] = std::move(points);
    GeometryChanged();
}

int PolygonCollider2D::TotalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : paths_) {
        total += path.size();
    }
    return static_cast<int>(total);
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const {
    std::vector<Vector2> placed;
    for (const auto& path : paths_) {
        placed.clear();
        for (const Vector2 p : path) {
            placed.push_back(frame.Apply(Offset() + p));
        }
        out.AddPolygon(placed);
    }
}

} // namespace engine

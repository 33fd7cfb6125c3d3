#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderShapes.h"

#include <array>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    GeometryChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const {
    const Vector2 half{std::abs(size_.x) * 0.5f, std::abs(size_.y) * 0.5f};
    const Vector2 c = Offset();
    const std::array<Vector2, 4> corners{
        frame.Apply({c.x - half.x, c.y - half.y}), frame.Apply({c.x + half.x, c.y - half.y}),
        frame.Apply({c.x + half.x, c.y + half.y}), frame.Apply({c.x - half.x, c.y + half.y})};
    out.AddConvexPolygon(corners);
}

} // namespace engine

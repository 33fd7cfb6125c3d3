#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const {
    out.AddCircle(frame.Apply(Offset()), frame.ScaleRadius(radius_));
}

} // namespace engine

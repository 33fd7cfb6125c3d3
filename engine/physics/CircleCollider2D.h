#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; under a non-uniform scale the radius takes the larger axis.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine

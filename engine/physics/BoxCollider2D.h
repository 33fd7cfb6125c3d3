#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box (in the object's space) of the given size around the offset.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const override;

private:
    Vector2 size_ = Vector2::One();
};

} // namespace engine

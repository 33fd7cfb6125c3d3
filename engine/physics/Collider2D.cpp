#include "engine/physics/Collider2D.h"

#include "engine/core/World.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeGeometry.h"

#include <limits>

namespace engine {

using physics_math::FromB2;
using physics_math::PlanarAngle;
using physics_math::ToB2;

Collider2D::~Collider2D() {
    if (system_ != nullptr) {
        system_->RemoveCollider(*this);
    }
}

void Collider2D::OnEnable() {
    GetWorld().System<PhysicsSystem>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (system_ != nullptr) {
        system_->RemoveCollider(*this);
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) {
        return;
    }
    offset_ = offset;
    GeometryChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (system_ != nullptr) {
        system_->ReplaceCollider(*this);
    }
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
    }
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) {
        f->SetRestitution(bounciness);
    }
}

void Collider2D::GeometryChanged() {
    if (system_ != nullptr) {
        system_->RebuildCollider(*this);
    }
}

int Collider2D::Layer() const {
    return GetGameObject().Layer();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return GetGameObject().CompareTag(tag);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return system_ != nullptr && system_->IsTouching(*this, other);
}

ShapeFrame Collider2D::WorldFrame() const {
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Vector3 scale = t.LossyScale();
    return ShapeFrame{{position.x, position.y}, PlanarAngle(t.Rotation()), {scale.x, scale.y}};
}

Vector2 Collider2D::LocalToWorld(Vector2 local) const {
    return WorldFrame().Apply(offset_ + local);
}

// Calls fn(shape, transform) for each shape as the simulation has it, or as the transform places
// it when the collider is out of the simulation.
template <class Fn> void Collider2D::ForEachPlacedShape(Fn&& fn) const {
    if (!fixtures_.empty()) {
        for (const b2Fixture* f : fixtures_) {
            fn(*f->GetShape(), f->GetBody()->GetTransform());
        }
        return;
    }
    ColliderShapes shapes;
    BuildShapes(WorldFrame(), shapes);
    b2Transform identity;
    identity.SetIdentity();
    shapes.ForEach([&](const b2Shape& shape) { fn(shape, identity); });
}

Bounds2D Collider2D::Bounds() const {
    bool any = false;
    b2AABB total;
    ForEachPlacedShape([&](const b2Shape& shape, const b2Transform& xf) {
        const b2AABB box = ShapeBounds(shape, xf);
        if (any) {
            total.Combine(box);
        } else {
            total = box;
            any = true;
        }
    });
    if (!any) {
        const Vector3 p = GetTransform().Position();
        return Bounds2D{{p.x, p.y}, {}};
    }
    return Bounds2D::FromMinMax(FromB2(total.lowerBound), FromB2(total.upperBound));
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    bool inside = false;
    const b2Vec2 p = ToB2(point);
    ForEachPlacedShape(
        [&](const b2Shape& shape, const b2Transform& xf) { inside = inside || ShapeContains(shape, xf, p); });
    return inside;
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    float best = std::numeric_limits<float>::infinity();
    b2Vec2 closest = ToB2(point);
    const b2Vec2 p = closest;
    ForEachPlacedShape([&](const b2Shape& shape, const b2Transform& xf) {
        float distance = 0.0f;
        const b2Vec2 candidate = ShapeClosestPoint(shape, xf, p, distance);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    });
    return FromB2(closest);
}

} // namespace engine

// The physics world's overlap and ray queries, as shapes handed to PhysicsQueries.

#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

using physics_math::kDegToRad;
using physics_math::ToB2;

namespace {

PlacedShape AtOrigin(const b2Shape& shape) {
    PlacedShape placed;
    placed.shape = &shape;
    placed.xf.SetIdentity();
    return placed;
}

b2PolygonShape QueryBox(Vector2 center, Vector2 size, float angleDegrees) {
    b2PolygonShape box;
    box.SetAsBox(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, ToB2(center), angleDegrees * kDegToRad);
    box.m_radius = 0.0f; // the query box is exact; only the world's shapes keep Box2D's skin
    return box;
}

} // namespace

int PhysicsSystem::OverlapCircle(Vector2 center, float radius, LayerMask mask,
                                 std::span<Collider2D*> results) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    const PlacedShape placed = AtOrigin(circle);
    return queries_->Overlap({&placed, 1}, {mask, settings_.queriesHitTriggers, nullptr}, results);
}

Collider2D* PhysicsSystem::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    Collider2D* found = nullptr;
    OverlapCircle(center, radius, mask, {&found, 1});
    return found;
}

int PhysicsSystem::OverlapCircleObjects(Vector2 center, float radius, LayerMask mask,
                                        std::span<GameObject*> results) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    const PlacedShape placed = AtOrigin(circle);
    return queries_->OverlapObjects({&placed, 1}, {mask, settings_.queriesHitTriggers, nullptr}, results);
}

int PhysicsSystem::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                              std::span<Collider2D*> results) {
    const b2PolygonShape box = QueryBox(center, size, angleDegrees);
    const PlacedShape placed = AtOrigin(box);
    return queries_->Overlap({&placed, 1}, {mask, settings_.queriesHitTriggers, nullptr}, results);
}

Collider2D* PhysicsSystem::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask) {
    Collider2D* found = nullptr;
    OverlapBox(center, size, angleDegrees, mask, {&found, 1});
    return found;
}

int PhysicsSystem::OverlapBoxObjects(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                                     std::span<GameObject*> results) {
    const b2PolygonShape box = QueryBox(center, size, angleDegrees);
    const PlacedShape placed = AtOrigin(box);
    return queries_->OverlapObjects({&placed, 1}, {mask, settings_.queriesHitTriggers, nullptr}, results);
}

int PhysicsSystem::OverlapArea(Vector2 cornerA, Vector2 cornerB, LayerMask mask,
                               std::span<Collider2D*> results) {
    return OverlapBox((cornerA + cornerB) * 0.5f, cornerB - cornerA, 0.0f, mask, results);
}

int PhysicsSystem::OverlapCollider(const Collider2D& collider, LayerMask mask,
                                   std::span<Collider2D*> results) {
    std::vector<PlacedShape> shapes;
    shapes.reserve(collider.fixtures_.size());
    for (const b2Fixture* f : collider.fixtures_) {
        shapes.push_back({f->GetShape(), f->GetBody()->GetTransform()});
    }
    return queries_->Overlap(shapes, {mask, settings_.queriesHitTriggers, &collider}, results);
}

int PhysicsSystem::OverlapPoint(Vector2 point, LayerMask mask, std::span<Collider2D*> results) {
    return queries_->OverlapPoint(ToB2(point), {mask, settings_.queriesHitTriggers, nullptr}, results);
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, LayerMask mask) {
    Collider2D* found = nullptr;
    OverlapPoint(point, mask, {&found, 1});
    return found;
}

int PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                           std::span<RaycastHit2D> results) {
    const float length = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, kMaxRayDistance);
    return queries_->Raycast(ToB2(origin), ToB2(direction), length,
                             {mask, settings_.queriesHitTriggers, nullptr}, settings_.queriesStartInColliders,
                             results);
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    RaycastHit2D hit;
    Raycast(origin, direction, distance, mask, {&hit, 1});
    return hit;
}

} // namespace engine

// The physics world's life, its step and its layer and pair settings. How the components join and
// leave it is in PhysicsRegistration.cpp, how transforms and bodies follow each other in PhysicsSync.cpp,
// its queries in PhysicsSystemQueries.cpp.

#include "engine/physics/PhysicsSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody2D.h"

#include <chrono>

namespace engine {

using physics_math::ToB2;

PhysicsSystem::PhysicsSystem(PhysicsSettings settings)
    : settings_(settings), filter_(std::make_unique<ContactFilter>(layers_)),
      tracker_(std::make_unique<ContactTracker>()), world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      queries_(std::make_unique<PhysicsQueries>(*world_, static_)),
      shapes_(std::make_unique<ColliderShapes>()) {
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(tracker_.get());
    world_->SetAllowSleeping(settings_.allowSleeping);
}

PhysicsSystem::~PhysicsSystem() {
    // The world tears its objects down before its systems, so normally nothing is left; anything
    // that is loses its link instead of keeping pointers into the Box2D world freed below.
    for (Collider2D* c : colliders_) {
        c->system_ = nullptr;
        c->attached_ = nullptr;
        c->host_ = nullptr;
        c->ownBody_ = nullptr;
        c->fixtures_.clear();
        c->placement_ = Collider2D::Placement::None;
        c->ignoring_.clear();
    }
    for (const BodyRecord& record : bodies_) {
        Rigidbody2D* const rb = record.rb;
        rb->system_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
}

void PhysicsSystem::FixedStep(World& world, float fixedDelta) {
    steppedWorld_ = &world;
    Simulate(fixedDelta);
}

void PhysicsSystem::Simulate(float delta) {
    if (stepping_ || !(delta > 0.0f)) {
        return;
    }
    stepping_ = true;
    PushLayers();
    PushTransforms();
    ApplyMoves(delta);
    const auto solverStart = std::chrono::steady_clock::now();
    world_->Step(delta, settings_.velocityIterations, settings_.positionIterations);
    solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - solverStart).count();
    tracker_->EndUnresolvedHolds();
    EndMovesAndPullTransforms();
    tracker_->Deliver();
    stepping_ = false;
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Collides(a, b) == !ignore) {
        return;
    }
    layers_.SetIgnore(a, b, ignore);
    for (const Collider2D* c : colliders_) {
        if (c->filterLayer_ == a || c->filterLayer_ == b) {
            Refilter(*c);
        }
    }
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
}

void PhysicsSystem::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (a.system_ == this && b.system_ == this && filter_->SetIgnored(a, b, ignore)) {
        Refilter(a);
    }
}

bool PhysicsSystem::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return filter_->IsIgnored(a, b);
}

bool PhysicsSystem::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return tracker_->IsTouching(a, b);
}

int PhysicsSystem::ContactCount() const {
    return tracker_->PairCount();
}

} // namespace engine

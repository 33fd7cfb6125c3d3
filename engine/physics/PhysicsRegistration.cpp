// How bodies and colliders join and leave the physics world: a collider goes on the body of its own
// object or of the nearest one above it, or stands alone on a static body of its own, and moves when
// a body comes or goes.

#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

using physics_math::FromB2;
using physics_math::kDegToRad;
using physics_math::kRadToDeg;
using physics_math::PlanarAngle;
using physics_math::PlanarPosition;
using physics_math::PlanarScale;
using physics_math::ToB2;
using physics_math::ToBodyType;

namespace {

// Lists whose members remember their index, for removal in constant time.
template <class T> void Insert(std::vector<T*>& list, T& item, std::size_t T::*slot) {
    item.*slot = list.size();
    list.push_back(&item);
}

template <class T> void Erase(std::vector<T*>& list, T& item, std::size_t T::*slot) {
    const std::size_t i = item.*slot;
    if (i >= list.size() || list[i] != &item) {
        return;
    }
    T* last = list.back();
    list[i] = last;
    last->*slot = i;
    list.pop_back();
}

// Whether the collider stays in the simulation: enabled, and no object above it is going inactive
// (a parent's deactivation reaches its children's components only after the parent's own).
bool StaysInSimulation(const Collider2D& c) {
    if (!c.IsActiveAndEnabled()) {
        return false;
    }
    for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
    }
    return true;
}

} // namespace

void PhysicsSystem::AddBody(Rigidbody2D& rb) {
    if (rb.system_ == this) {
        return;
    }
    const Transform& t = rb.GetTransform();
    const Vector2 position = PlanarPosition(t);
    const float angle = PlanarAngle(t.Rotation());
    b2BodyDef def;
    def.type = ToBodyType(rb.type_);
    def.position = ToB2(position);
    def.angle = angle;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.freezeRotation_ ? 0.0f : rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.gravityScale = rb.gravityScale_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.system_ = this;
    rb.bodySlot_ = bodies_.size();
    BodyRecord& record = bodies_.emplace_back();
    record.rb = &rb;
    record.body = rb.body_;
    record.transform = &rb.GetTransform();
    record.syncedPosition = position;
    record.syncedAngle = angle;
    record.seenSubtreeChanges = record.transform->SubtreeChanges();
    // Colliders below it that were carried by a body further up, or stood alone, now move with it.
    for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        if (c->system_ == this && c->attached_ != &rb && FindCarrier(*c) == &rb) {
            Unplace(*c, true);
            Place(*c);
        }
    }
    rb.ApplyMass();
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
    if (rb.system_ != this) {
        return;
    }
    b2Body* body = rb.body_;
    rb.velocity_ = FromB2(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity() * kRadToDeg;
    rb.releasing_ = true;
    const std::vector<Collider2D*> carried = rb.colliders_;
    for (Collider2D* c : carried) {
        Unplace(*c, StaysInSimulation(*c));
    }
    world_->DestroyBody(body);
    rb.body_ = nullptr;
    rb.system_ = nullptr;
    rb.releasing_ = false;
    if (const std::size_t slot = rb.bodySlot_; slot < bodies_.size() && bodies_[slot].rb == &rb) {
        bodies_[slot] = bodies_.back();
        bodies_[slot].rb->bodySlot_ = slot;
        bodies_.pop_back();
    }
    // Colliders that stay go to the next body up, or stand alone.
    for (Collider2D* c : carried) {
        if (c->system_ == this && c->placement_ == Collider2D::Placement::None && StaysInSimulation(*c)) {
            Place(*c);
        }
    }
}

void PhysicsSystem::QueueMovePosition(const Rigidbody2D& rb, Vector2 position) {
    BodyRecord& record = bodies_[rb.bodySlot_];
    record.moveTarget = position;
    record.hasMoveTarget = true;
}

void PhysicsSystem::QueueMoveRotation(const Rigidbody2D& rb, float radians) {
    BodyRecord& record = bodies_[rb.bodySlot_];
    record.moveAngle = radians;
    record.hasMoveAngle = true;
}

void PhysicsSystem::AddCollider(Collider2D& c) {
    if (c.system_ == this) {
        return;
    }
    c.system_ = this;
    if (c.id_ == 0) {
        c.id_ = ++nextColliderId_;
    }
    c.filterLayer_ = PhysicsLayers::Normalize(c.Layer());
    Insert(colliders_, c, &Collider2D::colliderSlot_);
    Place(c);
}

void PhysicsSystem::RemoveCollider(Collider2D& c) {
    if (c.system_ != this) {
        return;
    }
    Unplace(c, false);
    tracker_->EndHeldPairsOf(c);
    filter_->Forget(c);
    Erase(colliders_, c, &Collider2D::colliderSlot_);
    c.system_ = nullptr;
}

void PhysicsSystem::RebuildCollider(Collider2D& c) {
    if (c.placement_ != Collider2D::Placement::None) {
        Rebuild(c, c.frame_);
    }
}

void PhysicsSystem::ReplaceCollider(Collider2D& c) {
    if (c.placement_ == Collider2D::Placement::None) {
        return;
    }
    Unplace(c, false);
    tracker_->EndHeldPairsOf(c);
    Place(c);
}

Rigidbody2D* PhysicsSystem::FindCarrier(const Collider2D& c) const {
    for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb != nullptr && rb->system_ == this && !rb->releasing_) {
                return rb;
            }
        }
    }
    return nullptr;
}

ShapeFrame PhysicsSystem::FrameOn(const Collider2D& c, const Rigidbody2D* carrier) const {
    const Transform& t = c.GetTransform();
    ShapeFrame frame;
    frame.scale = PlanarScale(t);
    if (carrier != nullptr && &carrier->GetGameObject() != &c.GetGameObject()) {
        // A collider on a child object: its pose relative to the body's object.
        const Transform& bt = carrier->GetTransform();
        const float bodyAngle = PlanarAngle(bt.Rotation());
        const Vector2 d = PlanarPosition(t) - PlanarPosition(bt);
        const float cs = std::cos(-bodyAngle);
        const float sn = std::sin(-bodyAngle);
        frame.position = {cs * d.x - sn * d.y, sn * d.x + cs * d.y};
        frame.angle = PlanarAngle(t.Rotation()) - bodyAngle;
    }
    return frame;
}

void PhysicsSystem::Place(Collider2D& c) {
    Rigidbody2D* carrier = FindCarrier(c);
    c.frame_ = FrameOn(c, carrier);
    if (carrier != nullptr) {
        c.attached_ = carrier;
        c.host_ = carrier->body_;
        carrier->colliders_.push_back(&c);
        if (&carrier->GetGameObject() == &c.GetGameObject()) {
            c.placement_ = Collider2D::Placement::OnBody;
        } else {
            c.placement_ = Collider2D::Placement::UnderBody;
            Insert(underBody_, c, &Collider2D::placementSlot_);
        }
    } else {
        const Transform& t = c.GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(PlanarPosition(t));
        def.angle = PlanarAngle(t.Rotation());
        c.ownBody_ = world_->CreateBody(&def);
        c.host_ = c.ownBody_;
        c.placement_ = Collider2D::Placement::Static;
        Insert(static_, c, &Collider2D::placementSlot_);
    }
    CreateShapes(c);
    if (carrier != nullptr) {
        carrier->ApplyMass();
    }
    WakeAround(c);
}

void PhysicsSystem::Unplace(Collider2D& c, bool keepContacts) {
    if (c.placement_ == Collider2D::Placement::None) {
        return;
    }
    DestroyShapes(c, keepContacts);
    if (c.attached_ != nullptr) {
        std::erase(c.attached_->colliders_, &c);
        c.attached_->ApplyMass();
    }
    if (c.placement_ == Collider2D::Placement::UnderBody) {
        Erase(underBody_, c, &Collider2D::placementSlot_);
    } else if (c.placement_ == Collider2D::Placement::Static) {
        Erase(static_, c, &Collider2D::placementSlot_);
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.attached_ = nullptr;
    c.host_ = nullptr;
    c.placement_ = Collider2D::Placement::None;
}

void PhysicsSystem::CreateShapes(Collider2D& c) {
    // A collider that scales or moves on a body of another object is rebuilt every step: its
    // shapes are built in the same storage each time.
    ColliderShapes& shapes = *shapes_;
    shapes.Clear();
    c.BuildShapes(c.frame_, shapes);
    b2FixtureDef def;
    // Triggers add no mass; solid shapes only place the centre of mass (see Rigidbody2D::Mass).
    def.density = c.isTrigger_ ? 0.0f : 1.0f;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.filter = MakeFixtureFilter(c.filterLayer_, shapes.Count() > 1);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    shapes.ForEach([&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(c.host_->CreateFixture(&def));
    });
    CountShapes(c, 1);
}

void PhysicsSystem::CountShapes(const Collider2D& c, int sign) {
    if (c.placement_ == Collider2D::Placement::Static) {
        queries_->StaticShapesChanged();
    } else {
        queries_->CountBodyShapes(c.filterLayer_, sign * static_cast<int>(c.fixtures_.size()));
    }
}

void PhysicsSystem::DestroyShapes(Collider2D& c, bool keepContacts) {
    CountShapes(c, -1);
    tracker_->SetRebuilding(keepContacts ? &c : nullptr);
    for (b2Fixture* f : c.fixtures_) {
        c.host_->DestroyFixture(f);
    }
    tracker_->SetRebuilding(nullptr);
    c.fixtures_.clear();
}

void PhysicsSystem::Rebuild(Collider2D& c, const ShapeFrame& frame) {
    DestroyShapes(c, true);
    c.frame_ = frame;
    CreateShapes(c);
    if (c.attached_ != nullptr) {
        c.attached_->ApplyMass();
    }
    WakeAround(c);
}

void PhysicsSystem::WakeAround(const Collider2D& c) {
    // Box2D leaves a new contact between two resting bodies alone until one of them wakes; new or
    // moved shapes wake what they touch so that their contacts begin on the next step.
    if (c.host_ == nullptr || !c.host_->IsEnabled()) {
        return;
    }
    c.host_->SetAwake(true);
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (const b2Fixture* f : c.fixtures_) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, c.host_->GetTransform(), 0);
        world_->QueryAABB(&waker, box);
    }
}

void PhysicsSystem::Refilter(const Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        f->Refilter();
    }
}

} // namespace engine

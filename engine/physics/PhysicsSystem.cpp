#include "engine/physics/PhysicsSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

using physics_math::FromB2;
using physics_math::kDegToRad;
using physics_math::kRadToDeg;
using physics_math::PlanarAngle;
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

Vector2 PlanarPosition(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y};
}

Vector2 PlanarScale(const Transform& t) {
    const Vector3 s = t.LossyScale();
    return {s.x, s.y};
}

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

PhysicsSystem::PhysicsSystem(PhysicsSettings settings)
    : settings_(settings), filter_(std::make_unique<ContactFilter>(layers_)),
      tracker_(std::make_unique<ContactTracker>()), world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      queries_(std::make_unique<PhysicsQueries>(*world_)), shapes_(std::make_unique<ColliderShapes>()) {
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
    for (Rigidbody2D* rb : bodies_) {
        rb->system_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->moveQueued_ = false;
    }
}

// ---- stepping -------------------------------------------------------------------------------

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
    EndMoves();
    tracker_->EndUnresolvedHolds();
    PullTransforms();
    tracker_->Deliver();
    stepping_ = false;
}

void PhysicsSystem::PushLayers() {
    // Colliders read their layer as they join; afterwards only a changed layer needs a look.
    if (steppedWorld_ != nullptr) {
        const std::uint64_t changes = steppedWorld_->LayerChangeCount();
        if (changes == seenLayerChanges_) {
            return;
        }
        seenLayerChanges_ = changes;
    }
    for (Collider2D* c : colliders_) {
        SyncLayer(*c);
    }
}

void PhysicsSystem::SyncLayer(Collider2D& c) {
    const int layer = PhysicsLayers::Normalize(c.Layer());
    if (layer != c.filterLayer_) {
        c.filterLayer_ = layer;
        for (b2Fixture* f : c.fixtures_) {
            f->SetFilterData(MakeFixtureFilter(layer, FixtureSharesCollider(*f))); // refilters its contacts
        }
    }
}

void PhysicsSystem::SyncLayer(const GameObject& object) {
    for (Collider2D* c : object.GetComponents<Collider2D>()) {
        if (c->system_ == this) {
            SyncLayer(*c);
        }
    }
}

void PhysicsSystem::PushTransforms() {
    // Several colliders may watch one transform, so change flags are cleared only after all looked.
    for (Rigidbody2D* rb : bodies_) {
        const Transform& t = rb->GetTransform();
        if (!t.HasChanged()) {
            continue;
        }
        const Vector2 position = PlanarPosition(t);
        const float angle = PlanarAngle(t.Rotation());
        if (position != rb->syncedPosition_ || angle != rb->syncedAngle_) {
            rb->body_->SetTransform(ToB2(position), angle);
            rb->body_->SetAwake(true);
            rb->syncedPosition_ = position;
            rb->syncedAngle_ = angle;
        }
        const Vector2 scale = PlanarScale(t);
        for (Collider2D* c : rb->colliders_) {
            if (c->placement_ == Collider2D::Placement::OnBody && c->frame_.scale != scale) {
                ShapeFrame frame = c->frame_;
                frame.scale = scale;
                Rebuild(*c, frame);
            }
        }
    }
    // A moved collider may also have been moved to another parent, and so to another body.
    std::vector<Collider2D*> carriedElsewhere;
    for (Collider2D* c : underBody_) {
        if (!c->GetTransform().HasChanged()) {
            continue;
        }
        if (FindCarrier(*c) != c->attached_) {
            carriedElsewhere.push_back(c);
            continue;
        }
        const ShapeFrame frame = FrameOn(*c, c->attached_);
        if (frame != c->frame_) {
            Rebuild(*c, frame);
        }
    }
    for (Collider2D* c : static_) {
        const Transform& t = c->GetTransform();
        if (!t.HasChanged()) {
            continue;
        }
        if (FindCarrier(*c) != nullptr) {
            carriedElsewhere.push_back(c);
            continue;
        }
        const b2Vec2 position = ToB2(PlanarPosition(t));
        const float angle = PlanarAngle(t.Rotation());
        if (position != c->ownBody_->GetPosition() || angle != c->ownBody_->GetAngle()) {
            c->ownBody_->SetTransform(position, angle);
            WakeAround(*c);
        }
        const ShapeFrame frame = FrameOn(*c, nullptr);
        if (frame != c->frame_) {
            Rebuild(*c, frame);
        }
    }
    for (Collider2D* c : carriedElsewhere) {
        Unplace(*c, true);
        Place(*c);
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->GetTransform().ClearChanged();
    }
    for (Collider2D* c : underBody_) {
        c->GetTransform().ClearChanged();
    }
    for (Collider2D* c : static_) {
        c->GetTransform().ClearChanged();
    }
}

void PhysicsSystem::ApplyMoves(float delta) {
    for (Rigidbody2D* rb : moves_) {
        rb->moveQueued_ = false;
        b2Body* body = rb->body_;
        if (body->GetType() == b2_staticBody) {
            // A static body has no velocity to move by: it is placed.
            const std::optional<Vector2> position = rb->movePosition_;
            const std::optional<float> angle = rb->moveRotation_;
            rb->movePosition_.reset();
            rb->moveRotation_.reset();
            if (position) {
                rb->SetPosition(*position);
            }
            if (angle) {
                rb->SetRotation(*angle * kRadToDeg);
            }
            continue;
        }
        rb->heldVelocity_ = FromB2(body->GetLinearVelocity());
        rb->heldAngularVelocity_ = body->GetAngularVelocity();
        // Drag would keep the body short of the target; it is off for the move step.
        if (rb->movePosition_) {
            body->SetLinearVelocity(ToB2((*rb->movePosition_ - FromB2(body->GetPosition())) / delta));
            body->SetLinearDamping(0.0f);
        }
        if (rb->moveRotation_) {
            const float turn =
                std::remainder(*rb->moveRotation_ - body->GetAngle(), 2.0f * std::numbers::pi_v<float>);
            body->SetAngularVelocity(turn / delta);
            body->SetAngularDamping(0.0f);
        }
        body->SetAwake(true);
    }
}

void PhysicsSystem::EndMoves() {
    for (Rigidbody2D* rb : moves_) {
        b2Body* body = rb->body_;
        if (body != nullptr && body->GetType() != b2_staticBody) {
            if (rb->movePosition_) {
                body->SetLinearVelocity(ToB2(rb->heldVelocity_));
                body->SetLinearDamping(rb->linearDrag_);
            }
            if (rb->moveRotation_) {
                body->SetAngularVelocity(rb->heldAngularVelocity_);
                body->SetAngularDamping(rb->angularDrag_);
            }
        }
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
    }
    moves_.clear();
}

void PhysicsSystem::PullTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->body_;
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) {
            continue;
        }
        const Vector2 position = FromB2(body->GetPosition());
        const float angle = body->GetAngle();
        const bool moved = position != rb->syncedPosition_;
        const bool turned = angle != rb->syncedAngle_;
        if (!moved && !turned) {
            continue;
        }
        Transform& t = rb->GetTransform();
        if (moved) {
            t.SetPosition({position.x, position.y, t.Position().z});
        }
        if (turned) {
            t.SetRotation(Quaternion::Euler(0.0f, 0.0f, angle * kRadToDeg));
        }
        rb->syncedPosition_ = position;
        rb->syncedAngle_ = angle;
        t.ClearChanged();
        // The body carried the colliders of its child objects along: their places on it are as they
        // were, so the next step need not look at them again.
        for (Collider2D* c : rb->colliders_) {
            if (c->placement_ == Collider2D::Placement::UnderBody) {
                c->GetTransform().ClearChanged();
            }
        }
    }
}

// ---- bodies ---------------------------------------------------------------------------------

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
    rb.syncedPosition_ = position;
    rb.syncedAngle_ = angle;
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    Insert(bodies_, rb, &Rigidbody2D::bodySlot_);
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
    if (rb.moveQueued_) {
        std::erase(moves_, &rb);
        rb.moveQueued_ = false;
    }
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    rb.releasing_ = true;
    const std::vector<Collider2D*> carried = rb.colliders_;
    for (Collider2D* c : carried) {
        Unplace(*c, StaysInSimulation(*c));
    }
    world_->DestroyBody(body);
    rb.body_ = nullptr;
    rb.system_ = nullptr;
    rb.releasing_ = false;
    Erase(bodies_, rb, &Rigidbody2D::bodySlot_);
    // Colliders that stay go to the next body up, or stand alone.
    for (Collider2D* c : carried) {
        if (c->system_ == this && c->placement_ == Collider2D::Placement::None && StaysInSimulation(*c)) {
            Place(*c);
        }
    }
}

void PhysicsSystem::QueueMove(Rigidbody2D& rb) {
    if (!rb.moveQueued_) {
        rb.moveQueued_ = true;
        moves_.push_back(&rb);
    }
}

// ---- colliders ------------------------------------------------------------------------------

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
}

void PhysicsSystem::DestroyShapes(Collider2D& c, bool keepContacts) {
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

// ---- layers and pairs -------------------------------------------------------------------------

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

// ---- queries --------------------------------------------------------------------------------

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

// Each step, the physics world and the game's transforms follow each other: layers and moved
// transforms go to the bodies and shapes before Box2D steps, MovePosition targets become one step's
// velocity, and the bodies' poses come back to the transforms after it.

#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Prefetch.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {

using physics_math::FromB2;
using physics_math::kRadToDeg;
using physics_math::PlanarAngle;
using physics_math::PlanarPosition;
using physics_math::PlanarScale;
using physics_math::ToB2;

namespace {

// What the passes over every body read of a transform (its change marks) and of a Box2D body (its
// type, flags and pose), fetched a few bodies ahead.
void PrefetchTransform(const Transform& t) {
    PrefetchForRead(&t);
    PrefetchForRead(reinterpret_cast<const char*>(&t) + 64);
}

void PrefetchBody(const b2Body& body) {
    PrefetchForRead(&body);
    PrefetchForRead(reinterpret_cast<const char*>(&body) + 64);
}

} // namespace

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
        CountShapes(c, -1);
        c.filterLayer_ = layer;
        CountShapes(c, 1);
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

void PhysicsSystem::NoteSyncedPosition(const Rigidbody2D& rb, Vector2 position) {
    bodies_[rb.bodySlot_].syncedPosition = position;
}

void PhysicsSystem::NoteSyncedAngle(const Rigidbody2D& rb, float radians) {
    bodies_[rb.bodySlot_].syncedAngle = radians;
}

void PhysicsSystem::PushTransforms() {
    // Several colliders may watch one transform, so change flags are cleared only after all looked,
    // and only on the transforms that had changed.
    std::vector<Transform*>& changed = changedTransforms_;
    changed.clear();
    // A moved collider may also have been moved to another parent, and so to another body.
    std::vector<Collider2D*> carriedElsewhere;
    // The colliders of child objects of the bodies that had a change at or below them.
    std::vector<Collider2D*>& carried = carriedToCheck_;
    carried.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kPrefetchAhead < bodies_.size()) {
            PrefetchTransform(*bodies_[i + kPrefetchAhead].transform);
        }
        BodyRecord& record = bodies_[i];
        Transform& t = *record.transform;
        const bool moved = t.HasChanged();
        // The colliders of child objects ride on the body: only a change at or below the body's
        // object (or above it, which also moves the body) can change their place on it.
        const std::uint32_t below = t.SubtreeChanges();
        if (!moved && below == record.seenSubtreeChanges) {
            continue;
        }
        record.seenSubtreeChanges = below;
        if (moved) {
            changed.push_back(&t);
            const Vector2 position = PlanarPosition(t);
            const float angle = PlanarAngle(t.Rotation());
            if (position != record.syncedPosition || angle != record.syncedAngle) {
                record.body->SetTransform(ToB2(position), angle);
                record.body->SetAwake(true);
                record.syncedPosition = position;
                record.syncedAngle = angle;
            }
        }
        Rigidbody2D* const rb = record.rb;
        const Vector2 scale = PlanarScale(t);
        for (Collider2D* c : rb->colliders_) {
            if (c->placement_ == Collider2D::Placement::UnderBody) {
                carried.push_back(c);
            } else if (moved && c->frame_.scale != scale) {
                ShapeFrame frame = c->frame_;
                frame.scale = scale;
                Rebuild(*c, frame);
            }
        }
    }
    // Shapes are rebuilt in one order whichever bodies had a look, so that what Box2D is given,
    // and so what it makes of it, does not hang on the order of the bodies.
    std::sort(carried.begin(), carried.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->placementSlot_ < b->placementSlot_; });
    for (Collider2D* c : carried) {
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
        Transform& t = c->GetTransform();
        if (!t.HasChanged()) {
            continue;
        }
        changed.push_back(&t);
        if (FindCarrier(*c) != nullptr) {
            carriedElsewhere.push_back(c);
            continue;
        }
        const b2Vec2 position = ToB2(PlanarPosition(t));
        const float angle = PlanarAngle(t.Rotation());
        if (position != c->ownBody_->GetPosition() || angle != c->ownBody_->GetAngle()) {
            c->ownBody_->SetTransform(position, angle);
            queries_->StaticShapesChanged();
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
    for (Transform* t : changed) {
        t->ClearChanged();
    }
}

void PhysicsSystem::ApplyMoves(float delta) {
    // The targets wait in the records, so the pass runs down them and reaches only the Box2D bodies
    // of those that move.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kPrefetchAhead < bodies_.size() && bodies_[i + kPrefetchAhead].HasMove()) {
            PrefetchBody(*bodies_[i + kPrefetchAhead].body);
        }
        BodyRecord& record = bodies_[i];
        const bool toPosition = std::exchange(record.hasMoveTarget, false);
        const bool toAngle = std::exchange(record.hasMoveAngle, false);
        if (!toPosition && !toAngle) {
            continue;
        }
        b2Body* body = record.body;
        if (body->GetType() == b2_staticBody) {
            // A static body has no velocity to move by: it is placed.
            if (toPosition) {
                record.rb->SetPosition(record.moveTarget);
            }
            if (toAngle) {
                record.rb->SetRotation(record.moveAngle * kRadToDeg);
            }
            continue;
        }
        // What the body gets back after the step is held beside the pose, where the pass after the
        // step reads it without visiting the component.
        record.heldVelocity = FromB2(body->GetLinearVelocity());
        record.heldAngularVelocity = body->GetAngularVelocity();
        // Drag would keep the body short of the target; it is off for the move step.
        if (toPosition) {
            // The body's damping is its drag (kept so by the component) outside move steps.
            record.heldLinearDrag = body->GetLinearDamping();
            body->SetLinearVelocity(ToB2((record.moveTarget - FromB2(body->GetPosition())) / delta));
            body->SetLinearDamping(0.0f);
            record.movedPosition = true;
        }
        if (toAngle) {
            const float turn =
                std::remainder(record.moveAngle - body->GetAngle(), 2.0f * std::numbers::pi_v<float>);
            record.heldAngularDrag = body->GetAngularDamping();
            body->SetAngularVelocity(turn / delta);
            body->SetAngularDamping(0.0f);
            record.movedRotation = true;
        }
        body->SetAwake(true);
    }
}

void PhysicsSystem::EndMove(BodyRecord& record) {
    b2Body* body = record.body;
    if (record.movedPosition) {
        body->SetLinearVelocity(ToB2(record.heldVelocity));
        body->SetLinearDamping(record.heldLinearDrag);
    }
    if (record.movedRotation) {
        body->SetAngularVelocity(record.heldAngularVelocity);
        body->SetAngularDamping(record.heldAngularDrag);
    }
    record.movedPosition = false;
    record.movedRotation = false;
}

void PhysicsSystem::EndMovesAndPullTransforms() {
    // One pass after the step: a moved body gets its own velocity back, and every body that moved
    // hands its pose to its transform.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kPrefetchAhead < bodies_.size()) {
            PrefetchBody(*bodies_[i + kPrefetchAhead].body);
        }
        BodyRecord& record = bodies_[i];
        if (record.movedPosition || record.movedRotation) {
            EndMove(record);
        }
        const b2Body* body = record.body;
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) {
            continue;
        }
        const Vector2 position = FromB2(body->GetPosition());
        const float angle = body->GetAngle();
        const bool moved = position != record.syncedPosition;
        const bool turned = angle != record.syncedAngle;
        if (!moved && !turned) {
            continue;
        }
        Transform& t = *record.transform;
        // Our own write is no change below the body; one the game made since the last look still is.
        const bool belowSeen = t.SubtreeChanges() == record.seenSubtreeChanges;
        if (moved) {
            t.SetPosition({position.x, position.y, t.Position().z});
        }
        if (turned) {
            t.SetRotation(Quaternion::Euler(0.0f, 0.0f, angle * kRadToDeg));
        }
        record.syncedPosition = position;
        record.syncedAngle = angle;
        t.ClearChanged();
        // The body carried the colliders of its child objects along: their places on it are as they
        // were, so the next step need not look at them again.
        if (belowSeen) {
            record.seenSubtreeChanges = t.SubtreeChanges();
        }
    }
}

} // namespace engine

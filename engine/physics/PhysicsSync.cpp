// Each step, the physics world and the game's transforms follow each other: layers and moved
// transforms go to the bodies and shapes before Box2D steps, MovePosition targets become one step's
// velocity, and the bodies' poses come back to the transforms after it.

#include "engine/physics/PhysicsSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace engine {

using physics_math::FromB2;
using physics_math::kRadToDeg;
using physics_math::PlanarAngle;
using physics_math::PlanarPosition;
using physics_math::PlanarScale;
using physics_math::ToB2;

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
    for (BodyRecord& record : bodies_) {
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
            if (c->placement_ == Collider2D::Placement::OnBody) {
                if (moved && c->frame_.scale != scale) {
                    ShapeFrame frame = c->frame_;
                    frame.scale = scale;
                    Rebuild(*c, frame);
                }
                continue;
            }
            if (FindCarrier(*c) != rb) {
                carriedElsewhere.push_back(c);
                continue;
            }
            const ShapeFrame frame = FrameOn(*c, rb);
            if (frame != c->frame_) {
                Rebuild(*c, frame);
            }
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

void PhysicsSystem::EndMove(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body != nullptr && body->GetType() != b2_staticBody) {
        if (rb.movePosition_) {
            body->SetLinearVelocity(ToB2(rb.heldVelocity_));
            body->SetLinearDamping(rb.linearDrag_);
        }
        if (rb.moveRotation_) {
            body->SetAngularVelocity(rb.heldAngularVelocity_);
            body->SetAngularDamping(rb.angularDrag_);
        }
    }
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
}

void PhysicsSystem::EndMovesAndPullTransforms() {
    // After the step a moved body gets its own velocity back (a move still pending marks a body
    // ApplyMoves moved; it clears those of static bodies), and every body that moved hands its pose
    // to its transform.
    for (Rigidbody2D* rb : moves_) {
        if (rb->movePosition_ || rb->moveRotation_) {
            EndMove(*rb);
        }
    }
    moves_.clear();
    for (BodyRecord& record : bodies_) {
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

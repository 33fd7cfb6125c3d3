#include "engine/physics/Rigidbody2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

namespace engine {

using physics_math::FromB2;
using physics_math::kDegToRad;
using physics_math::kRadToDeg;
using physics_math::PlanarAngle;
using physics_math::ToB2;

Rigidbody2D::~Rigidbody2D() {
    if (system_ != nullptr) {
        system_->RemoveBody(*this);
    }
}

void Rigidbody2D::OnEnable() {
    GetWorld().System<PhysicsSystem>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_ != nullptr) {
        system_->RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) {
        return;
    }
    type_ = type;
    if (body_ != nullptr) {
        body_->SetType(physics_math::ToBodyType(type));
        ApplyMass();
    }
}

Vector2 Rigidbody2D::Position() const {
    if (body_ != nullptr) {
        return FromB2(body_->GetPosition());
    }
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = GetTransform();
    const Vector3 current = t.Position();
    t.SetPosition({position.x, position.y, current.z});
    if (body_ != nullptr) {
        body_->SetTransform(ToB2(position), body_->GetAngle());
        body_->SetAwake(true);
        system_->NoteSyncedPosition(*this, position);
    }
}

float Rigidbody2D::Rotation() const {
    return (body_ != nullptr ? body_->GetAngle() : PlanarAngle(GetTransform().Rotation())) * kRadToDeg;
}

void Rigidbody2D::SetRotation(float degrees) {
    GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (body_ != nullptr) {
        body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
        body_->SetAwake(true);
        system_->NoteSyncedAngle(*this, degrees * kDegToRad);
    }
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // A body outside the simulation has nowhere to move to: its next life starts where it is put.
    if (system_ != nullptr) {
        system_->QueueMovePosition(*this, position);
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (system_ != nullptr) {
        system_->QueueMoveRotation(*this, degrees * kDegToRad);
    }
}

Vector2 Rigidbody2D::Velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::AngularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        // Box2D would still turn a body of fixed rotation by a velocity given to it.
        body_->SetAngularVelocity(freezeRotation_ ? 0.0f : degreesPerSecond * kDegToRad);
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = std::max(drag, 0.0f);
    if (body_ != nullptr) {
        body_->SetLinearDamping(linearDrag_);
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_ != nullptr) {
        body_->SetAngularDamping(angularDrag_);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_ != nullptr) {
        body_->SetFixedRotation(freeze);
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_ != nullptr) {
        body_->SetEnabled(simulated);
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ != nullptr && body_->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (body_ != nullptr) {
        body_->SetAwake(false);
    }
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr) {
        body_->SetAwake(true);
    }
}

void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr || releasing_ || type_ != RigidbodyType2D::Dynamic) {
        return;
    }
    // Let Box2D place the centre of mass and the inertia from the solid shapes (density 1), then
    // scale both to the mass the game asked for.
    body_->ResetMassData();
    b2MassData shapes;
    body_->GetMassData(&shapes);
    b2MassData wanted;
    wanted.mass = mass_;
    wanted.center = shapes.center;
    const float centerSq = b2Dot(shapes.center, shapes.center);
    const float aboutCenter = shapes.I - shapes.mass * centerSq;
    wanted.I = shapes.mass > 0.0f && aboutCenter > 0.0f
                   ? aboutCenter * (mass_ / shapes.mass) + mass_ * centerSq
                   : 0.0f;
    body_->SetMassData(&wanted);
}

} // namespace engine

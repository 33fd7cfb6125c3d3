#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <span>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A physics body. The body exists while the component is active and enabled; its settings and
// velocity are kept across a disable. The body follows its transform: a transform moved by game
// code is carried to the body before the next physics step, and the body's pose is written back
// to the transform after each step. Angles are in degrees, angular velocity in degrees per second.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 Position() const;
    // Teleports the body (and its transform) at once.
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the position during the next physics step, sweeping through contacts on
    // the way. The velocity it needs for that is used for that step only: afterwards the body
    // keeps the velocity it had (including impulses added meanwhile), and drag acts on it again.
    // A static body is placed at once. Ignored while the body is not in the simulation.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Force: applied over the next step. Impulse: an instant change of momentum. Only dynamic bodies react.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body's mass whatever the size of its colliders (their shapes only place the centre of mass).
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated keeps its colliders but takes no part in contacts or queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // The colliders that currently move with this body; valid until the next change of colliders.
    std::span<Collider2D* const> AttachedColliders() const { return colliders_; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;

    // Sets the body's mass data from the settings, keeping the shapes' centre of mass.
    void ApplyMass();

    PhysicsSystem* system_ = nullptr; // set while the body exists
    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool releasing_ = false; // the body is being taken down; its colliders are leaving
    std::vector<Collider2D*> colliders_;
    std::size_t bodySlot_ = 0; // in the system's body records
};

} // namespace engine

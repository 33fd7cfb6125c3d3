#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ShapeFrame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class ColliderShapes;
class PhysicsSystem;
class Rigidbody2D;

// Base of the 2D colliders. While the component is active and enabled its shapes take part in
// the physics world: on the nearest enabled Rigidbody2D of its object or a parent (whose body it
// then moves with), or, with none, on a static body of its own that follows the object's
// transform. Geometry uses the object's world scale. Contacts are reported to every component of
// the collider's object, and of the body's object when that is another one (see PhysicsSystem).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return isTrigger_; }
    // Switching between trigger and solid ends the collider's contacts and starts them afresh.
    void SetIsTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    Rigidbody2D* AttachedRigidbody() const { return attached_; }
    // True while the collider's shapes are in the physics world.
    bool IsInSimulation() const { return !fixtures_.empty(); }
    // World-space box around the shapes (as simulated, or as the transform places them when the
    // collider is not in the world).
    Bounds2D Bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The point of the collider nearest to `point`; `point` itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    // A point of the collider's own space (before the offset) in world space.
    Vector2 LocalToWorld(Vector2 local) const;
    bool IsTouching(const Collider2D& other) const;

    int Layer() const;
    bool CompareTag(std::string_view tag) const;
    // Order in which colliders first entered the simulation (1, 2, ...); 0 before that. Of the two
    // sides of a contact, the one with the smaller id is called first.
    std::uint32_t Id() const { return id_; }

protected:
    // Adds the collider's shapes, offset included, placed by `frame` (`frame.Apply(local)`).
    virtual void BuildShapes(const ShapeFrame& frame, ColliderShapes& out) const = 0;
    // Subclasses call this when their geometry changes; the shapes are rebuilt at once without
    // ending the contacts that the new shapes still make.
    void GeometryChanged();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;
    friend class ContactTracker;
    friend class ContactFilter;
    friend class PhysicsQueries;

    enum class Placement { None, OnBody, UnderBody, Static };

    ShapeFrame WorldFrame() const;
    template <class Fn> void ForEachPlacedShape(Fn&& fn) const;

    PhysicsSystem* system_ = nullptr; // set while registered
    Rigidbody2D* attached_ = nullptr;
    b2Body* host_ = nullptr;    // the body the shapes are on
    b2Body* ownBody_ = nullptr; // own static body when no Rigidbody2D carries the collider
    std::vector<b2Fixture*> fixtures_;
    ShapeFrame frame_; // the frame the shapes were built in, relative to host_
    Placement placement_ = Placement::None;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool isTrigger_ = false;
    std::uint32_t id_ = 0;
    int filterLayer_ = 0; // the layer the contact filter last saw
    std::size_t colliderSlot_ = 0;
    std::size_t placementSlot_ = 0;
    mutable std::uint64_t queryStamp_ = 0;
    std::vector<Collider2D*> ignoring_; // colliders this one is told not to collide with
};

} // namespace engine

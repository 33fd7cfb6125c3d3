#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a solid contact, as the receiving side sees it.
struct ContactPoint2D {
    Vector2 point;
    // Unit normal pointing from the other collider into the receiving one: for a body resting on
    // the ground, the ground's contact points up.
    Vector2 normal;
    float separation = 0.0f; // negative while the shapes overlap
};

// A solid contact as delivered to one of its two sides. `collider` is the other side's collider,
// `otherCollider` the receiving side's own. The pointers are valid during the call only.
struct Collision2D {
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // the other side's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr; // the receiving side's body, if it has one
    // Linear velocity of the other side's body relative to the receiving side's (a side without a
    // body stands still). On enter it is the velocity just before the step resolved the impact.
    Vector2 relativeVelocity;
    int contactCount = 0; // 0 on exit
    std::array<ContactPoint2D, kMaxContacts> contacts{};

    // The index-th contact point; the first one when the index is out of range.
    const ContactPoint2D& GetContact(int index) const {
        return index >= 0 && index < contactCount ? contacts[static_cast<std::size_t>(index)] : contacts[0];
    }
    // The other side's object.
    GameObject& GetGameObject() const;
};

} // namespace engine

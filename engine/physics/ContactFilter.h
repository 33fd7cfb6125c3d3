#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_set>

namespace engine {

class Collider2D;
class PhysicsLayers;

// Decides, for Box2D, whether two shapes may touch at all: their layers must collide in the
// layer matrix, and the two colliders must not have been told to ignore each other.
class ContactFilter final : public b2ContactFilter {
public:
    explicit ContactFilter(const PhysicsLayers& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    // Returns whether anything changed. Both colliders must be in the simulation (have an id).
    bool SetIgnored(Collider2D& a, Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    // Drops every ignore that involves the collider (it left the simulation).
    void Forget(Collider2D& collider);

private:
    const PhysicsLayers& layers_;
    std::unordered_set<std::uint64_t> ignored_;
};

// Key of an unordered pair of colliders, from their ids.
std::uint64_t ColliderPairKey(const Collider2D& a, const Collider2D& b);

} // namespace engine

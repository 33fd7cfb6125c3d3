#include "engine/physics/ContactFilter.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

namespace engine {

namespace {} // namespace

std::uint64_t ColliderPairKey(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t lo = std::min(a.Id(), b.Id());
    const std::uint64_t hi = std::max(a.Id(), b.Id());
    return (lo << 32) | hi;
}

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (!layers_.Collides(FixtureLayer(*fixtureA), FixtureLayer(*fixtureB))) {
        return false;
    }
    if (ignored_.empty()) {
        return true;
    }
    const Collider2D* a = FixtureCollider(fixtureA);
    const Collider2D* b = FixtureCollider(fixtureB);
    return a == nullptr || b == nullptr || !ignored_.contains(ColliderPairKey(*a, *b));
}

bool ContactFilter::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b || a.Id() == 0 || b.Id() == 0) {
        return false;
    }
    const std::uint64_t key = ColliderPairKey(a, b);
    if (ignore) {
        if (!ignored_.insert(key).second) {
            return false;
        }
        a.ignoring_.push_back(&b);
        b.ignoring_.push_back(&a);
        return true;
    }
    if (ignored_.erase(key) == 0) {
        return false;
    }
    std::erase(a.ignoring_, &b);
    std::erase(b.ignoring_, &a);
    return true;
}

bool ContactFilter::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return a.Id() != 0 && b.Id() != 0 && ignored_.contains(ColliderPairKey(a, b));
}

void ContactFilter::Forget(Collider2D& collider) {
    for (Collider2D* other : collider.ignoring_) {
        ignored_.erase(ColliderPairKey(collider, *other));
        std::erase(other->ignoring_, &collider);
    }
    collider.ignoring_.clear();
}

} // namespace engine

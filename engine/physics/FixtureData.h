#pragma once

#include <box2d/box2d.h>

#include <cstdint>

namespace engine {

class Collider2D;

// What queries and the contact filter need to know of a Box2D fixture without reaching into its
// collider (and the collider's object), which would cost a cache miss per candidate in a crowd. It
// lives in the fixture's filter data, free for this use since ContactFilter replaces Box2D's own
// category filtering: groupIndex holds the physics layer, categoryBits the flags below.
inline constexpr std::uint16_t kFixtureSharesCollider = 1u; // the collider has more shapes than this one

inline b2Filter MakeFixtureFilter(int layer, bool sharesCollider) {
    b2Filter filter;
    filter.groupIndex = static_cast<int16>(layer);
    filter.categoryBits = sharesCollider ? kFixtureSharesCollider : 0u;
    filter.maskBits = 0xFFFFu;
    return filter;
}

inline int FixtureLayer(const b2Fixture& fixture) {
    return fixture.GetFilterData().groupIndex;
}

inline bool FixtureSharesCollider(const b2Fixture& fixture) {
    return (fixture.GetFilterData().categoryBits & kFixtureSharesCollider) != 0u;
}

inline Collider2D* FixtureCollider(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

} // namespace engine

#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include "engine/physics/PairIndex.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;

// Keeps the set of touching collider pairs from Box2D's begin/end reports and delivers the
// contact hooks once a step is over, never from inside Box2D. The delivery rules are those told in
// PhysicsSystem.h.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While a collider's shapes are rebuilt in place, the contacts it loses are held rather than
    // ended; the next step either finds them again (no exit, no second enter) or ends them.
    void SetRebuilding(const Collider2D* collider) { rebuilding_ = collider; }
    // The collider left the simulation: its held pairs end now.
    void EndHeldPairsOf(const Collider2D& collider);
    // After a step: held pairs that Box2D did not report again end.
    void EndUnresolvedHolds();

    void Deliver();

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    int PairCount() const { return static_cast<int>(index_.Size()); }

private:
    struct Pair {
        Collider2D* first = nullptr; // the older collider
        Collider2D* second = nullptr;
        // Who hears the pair: each collider's object, and its body's object when that is another
        // one (kept so that delivery need not visit the colliders; refreshed as contacts begin).
        GameObject* firstObject = nullptr;
        GameObject* firstBodyObject = nullptr;
        GameObject* secondObject = nullptr;
        GameObject* secondBodyObject = nullptr;
        b2Contact* contact = nullptr; // a touching Box2D contact of the pair, when known
        Vector2 enterVelocity;        // second relative to first, as the contact began
        int touching = 0;             // Box2D contacts between the two (several for multi-shape colliders)
        bool trigger = false;
        bool fresh = false;   // enter still to send
        bool entered = false; // enter sent
        bool held = false;
        bool used = false;
    };
    struct Exit {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        Ref<Rigidbody2D> firstBody;
        Ref<Rigidbody2D> secondBody;
        Vector2 relativeVelocity; // second relative to first
        bool trigger = false;
    };
    struct Snapshot; // a solid pair's contact points, seen from first to second

    std::uint32_t Acquire();
    static void FindListeners(Pair& pair);
    void Finish(std::uint32_t slot);
    void DeliverExits();
    void DeliverPair(std::uint32_t slot);
    bool TakeSnapshot(Pair& pair, Snapshot& out) const;

    std::vector<Pair> pairs_;
    std::vector<std::uint32_t> free_;
    PairIndex index_;
    std::vector<std::uint32_t> held_;
    std::vector<Exit> exits_;
    const Collider2D* rebuilding_ = nullptr;
};

} // namespace engine

#include "engine/physics/ContactTracker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <array>

namespace engine {

using physics_math::FromB2;

namespace {

Vector2 BodyVelocity(const Collider2D& c) {
    return c.AttachedRigidbody() != nullptr ? c.AttachedRigidbody()->Velocity() : Vector2{};
}

// Runs fn on every active and enabled component of one side of a contact that handles the hook:
// the collider's object, then its body's object when that is another one. Objects none of whose
// components handle it are passed over at once. Components added by a handler join at once; none
// are freed while contacts are delivered (destruction waits for the end of the frame).
template <class Fn>
void ForEachReceiver(GameObject& object, GameObject* bodyObject, ComponentHook hook, Fn&& fn) {
    const auto visit = [&fn, hook](GameObject& go) {
        if ((go.ContactHooks() & HookBit(hook)) == 0) {
            return;
        }
        const auto& components = go.Components();
        const auto deliver = [&](std::size_t i) {
            Component& c = *components[i];
            if (c.IsActiveAndEnabled() && ComponentEvents::Handles(c, hook)) {
                fn(c);
            }
        };
        // The object's receivers, while no handler changes them; after a change, every component
        // from the next one on.
        const std::uint32_t version = go.ContactReceiversVersion();
        std::size_t next = 0;
        for (std::size_t r = 0; go.ContactReceiversVersion() == version; ++r) {
            if (r >= go.ContactReceivers().size()) {
                return;
            }
            const std::size_t i = go.ContactReceivers()[r];
            next = i + 1;
            deliver(i);
        }
        for (std::size_t i = next; i < components.size(); ++i) {
            deliver(i);
        }
    };
    visit(object);
    if (bodyObject != nullptr && bodyObject != &object) {
        visit(*bodyObject);
    }
}

// The object of a collider's body when that is not the collider's own.
GameObject* BodyObjectOf(const Collider2D& c) {
    Rigidbody2D* body = c.AttachedRigidbody();
    GameObject* object = body != nullptr ? &body->GetGameObject() : nullptr;
    return object != &c.GetGameObject() ? object : nullptr;
}

bool Hears(const GameObject* object, ComponentHook hook) {
    return object != nullptr && (object->ContactHooks() & HookBit(hook)) != 0;
}

} // namespace

struct ContactTracker::Snapshot {
    int count = 0;
    b2Vec2 normal{0.0f, 0.0f}; // from first into second
    std::array<b2Vec2, Collision2D::kMaxContacts> points{};
    std::array<float, Collision2D::kMaxContacts> separations{};
    Vector2 velocity; // second relative to first, now
};

void ContactTracker::FindListeners(Pair& pair) {
    pair.firstObject = &pair.first->GetGameObject();
    pair.firstBodyObject = BodyObjectOf(*pair.first);
    pair.secondObject = &pair.second->GetGameObject();
    pair.secondBodyObject = BodyObjectOf(*pair.second);
}

std::uint32_t ContactTracker::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    pairs_.emplace_back();
    return static_cast<std::uint32_t>(pairs_.size() - 1);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = FixtureCollider(contact->GetFixtureA());
    Collider2D* b = FixtureCollider(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (b->Id() < a->Id()) {
        std::swap(a, b);
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Before the solver has worked on the impact: the speed at which the two met.
    const Vector2 velocity = trigger ? Vector2{} : BodyVelocity(*b) - BodyVelocity(*a);
    const std::uint64_t key = ColliderPairKey(*a, *b);
    const std::uint32_t known = index_.Find(key);
    if (known == PairIndex::kAbsent) {
        const std::uint32_t slot = Acquire();
        index_.Insert(key, slot);
        Pair& pair = pairs_[slot];
        pair = Pair{};
        pair.first = a;
        pair.second = b;
        pair.contact = contact;
        pair.enterVelocity = velocity;
        pair.touching = 1;
        pair.trigger = trigger;
        pair.fresh = true;
        pair.used = true;
        FindListeners(pair);
        return;
    }
    Pair& pair = pairs_[known];
    ++pair.touching;
    pair.contact = contact;
    FindListeners(pair); // a rebuilt collider may now ride another body
    if (pair.held) {
        pair.held = false; // found again after a rebuild: the contact goes on
        pair.fresh = !pair.entered;
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = FixtureCollider(contact->GetFixtureA());
    Collider2D* b = FixtureCollider(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) {
        return;
    }
    const std::uint32_t slot = index_.Find(ColliderPairKey(*a, *b));
    if (slot == PairIndex::kAbsent) {
        return;
    }
    Pair& pair = pairs_[slot];
    if (pair.contact == contact) {
        pair.contact = nullptr;
    }
    if (--pair.touching > 0) {
        return;
    }
    if (rebuilding_ != nullptr && (rebuilding_ == pair.first || rebuilding_ == pair.second)) {
        pair.held = true;
        held_.push_back(slot);
        return;
    }
    Finish(slot);
}

void ContactTracker::Finish(std::uint32_t slot) {
    Pair& pair = pairs_[slot];
    if (pair.entered) {
        Exit exit;
        exit.first = pair.first;
        exit.second = pair.second;
        exit.firstBody = pair.first->AttachedRigidbody();
        exit.secondBody = pair.second->AttachedRigidbody();
        exit.relativeVelocity = BodyVelocity(*pair.second) - BodyVelocity(*pair.first);
        exit.trigger = pair.trigger;
        exits_.push_back(std::move(exit));
    }
    index_.Erase(ColliderPairKey(*pair.first, *pair.second));
    pair = Pair{};
    free_.push_back(slot);
}

void ContactTracker::EndHeldPairsOf(const Collider2D& collider) {
    std::erase_if(held_, [&](std::uint32_t slot) {
        const Pair& pair = pairs_[slot];
        if (!pair.used || !pair.held) {
            return true;
        }
        if (pair.first != &collider && pair.second != &collider) {
            return false;
        }
        Finish(slot);
        return true;
    });
}

void ContactTracker::EndUnresolvedHolds() {
    for (const std::uint32_t slot : held_) {
        if (pairs_[slot].used && pairs_[slot].held) {
            Finish(slot);
        }
    }
    held_.clear();
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return a.Id() != 0 && b.Id() != 0 && index_.Contains(ColliderPairKey(a, b));
}

bool ContactTracker::TakeSnapshot(Pair& pair, Snapshot& out) const {
    b2Contact* contact = pair.contact;
    if (contact == nullptr && pair.first->host_ != nullptr) {
        // The remembered contact ended while another one of the pair goes on: find that one.
        for (b2ContactEdge* e = pair.first->host_->GetContactList(); e != nullptr; e = e->next) {
            const Collider2D* ca = FixtureCollider(e->contact->GetFixtureA());
            const Collider2D* cb = FixtureCollider(e->contact->GetFixtureB());
            if (e->contact->IsTouching() &&
                ((ca == pair.first && cb == pair.second) || (ca == pair.second && cb == pair.first))) {
                contact = e->contact;
                pair.contact = contact;
                break;
            }
        }
    }
    if (contact == nullptr) {
        return false;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const bool firstIsA = FixtureCollider(contact->GetFixtureA()) == pair.first;
    out.count = std::min(contact->GetManifold()->pointCount, Collision2D::kMaxContacts);
    out.normal = firstIsA ? wm.normal : -wm.normal;
    for (int i = 0; i < out.count; ++i) {
        out.points[static_cast<std::size_t>(i)] = wm.points[i];
        out.separations[static_cast<std::size_t>(i)] = wm.separations[i];
    }
    out.velocity = BodyVelocity(*pair.second) - BodyVelocity(*pair.first);
    return true;
}

namespace {

// The contact as one side sees it: `self` receives, `other` is the collider it touches. `sign`
// is +1 for the second side, -1 for the first (the snapshot looks from first to second).
Collision2D SideView(Collider2D& self, Collider2D& other, Vector2 secondRelativeToFirst, float sign,
                     int count, const b2Vec2& normal, const b2Vec2* points, const float* separations) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.AttachedRigidbody();
    c.otherRigidbody = self.AttachedRigidbody();
    // Other relative to self: second-minus-first for the first side, its negation for the second.
    c.relativeVelocity = secondRelativeToFirst * -sign;
    c.contactCount = count;
    for (int i = 0; i < count; ++i) {
        auto& cp = c.contacts[static_cast<std::size_t>(i)];
        cp.point = FromB2(points[i]);
        cp.normal = FromB2(normal) * sign; // from the other side into this one
        cp.separation = separations[i];
    }
    return c;
}

} // namespace

void ContactTracker::DeliverPair(std::uint32_t slot) {
    // Copy what the handlers need: the pair may end (and its slot be cleared) while they run.
    Pair& live = pairs_[slot];
    GameObject& firstObject = *live.firstObject;
    GameObject* const firstBody = live.firstBodyObject;
    GameObject& secondObject = *live.secondObject;
    GameObject* const secondBody = live.secondBodyObject;
    const auto heard = [&](ComponentHook hook) {
        return Hears(&firstObject, hook) || Hears(firstBody, hook) || Hears(&secondObject, hook) ||
               Hears(secondBody, hook);
    };
    const bool enter = live.fresh;
    if (enter) {
        live.fresh = false;
        live.entered = true;
    }
    using H = ComponentHook;
    if (live.trigger) {
        if (enter && heard(H::TriggerEnter)) {
            Collider2D& first = *live.first;
            Collider2D& second = *live.second;
            ForEachReceiver(firstObject, firstBody, H::TriggerEnter,
                            [&](Component& c) { ComponentEvents::TriggerEnter(c, second); });
            ForEachReceiver(secondObject, secondBody, H::TriggerEnter,
                            [&](Component& c) { ComponentEvents::TriggerEnter(c, first); });
            if (!pairs_[slot].used || pairs_[slot].held) {
                return;
            }
        }
        if (heard(H::TriggerStay)) {
            Collider2D& first = *pairs_[slot].first;
            Collider2D& second = *pairs_[slot].second;
            ForEachReceiver(firstObject, firstBody, H::TriggerStay,
                            [&](Component& c) { ComponentEvents::TriggerStay(c, second); });
            ForEachReceiver(secondObject, secondBody, H::TriggerStay,
                            [&](Component& c) { ComponentEvents::TriggerStay(c, first); });
        }
        return;
    }
    // The contact points are read only for a pair someone listens to.
    const bool enterHeard = enter && heard(H::CollisionEnter);
    if (!enterHeard && !heard(H::CollisionStay)) {
        return;
    }
    Collider2D& first = *live.first;
    Collider2D& second = *live.second;
    Snapshot snap;
    TakeSnapshot(live, snap);
    const Vector2 enterVelocity = live.enterVelocity;
    const auto view = [&](Collider2D& self, Collider2D& other, Vector2 velocity, float sign) {
        return SideView(self, other, velocity, sign, snap.count, snap.normal, snap.points.data(),
                        snap.separations.data());
    };
    if (enterHeard) {
        const Collision2D forFirst = view(first, second, enterVelocity, -1.0f);
        const Collision2D forSecond = view(second, first, enterVelocity, 1.0f);
        ForEachReceiver(firstObject, firstBody, H::CollisionEnter,
                        [&](Component& c) { ComponentEvents::CollisionEnter(c, forFirst); });
        ForEachReceiver(secondObject, secondBody, H::CollisionEnter,
                        [&](Component& c) { ComponentEvents::CollisionEnter(c, forSecond); });
        if (!pairs_[slot].used || pairs_[slot].held || !heard(H::CollisionStay)) {
            return;
        }
    }
    const Collision2D forFirst = view(first, second, snap.velocity, -1.0f);
    const Collision2D forSecond = view(second, first, snap.velocity, 1.0f);
    ForEachReceiver(firstObject, firstBody, H::CollisionStay,
                    [&](Component& c) { ComponentEvents::CollisionStay(c, forFirst); });
    ForEachReceiver(secondObject, secondBody, H::CollisionStay,
                    [&](Component& c) { ComponentEvents::CollisionStay(c, forSecond); });
}

void ContactTracker::DeliverExits() {
    // Handlers may end more contacts; those join the end of the list.
    for (std::size_t i = 0; i < exits_.size(); ++i) {
        const Exit exit = std::move(exits_[i]);
        Collider2D* first = exit.first.Get();
        Collider2D* second = exit.second.Get();
        if (first == nullptr || second == nullptr) {
            continue;
        }
        const auto bodyObject = [](const Ref<Rigidbody2D>& body) {
            Rigidbody2D* rb = body.Get();
            return rb != nullptr ? &rb->GetGameObject() : nullptr;
        };
        if (exit.trigger) {
            ForEachReceiver(first->GetGameObject(), bodyObject(exit.firstBody), ComponentHook::TriggerExit,
                            [&](Component& c) { ComponentEvents::TriggerExit(c, *second); });
            ForEachReceiver(second->GetGameObject(), bodyObject(exit.secondBody), ComponentHook::TriggerExit,
                            [&](Component& c) { ComponentEvents::TriggerExit(c, *first); });
            continue;
        }
        Collision2D forFirst;
        forFirst.collider = second;
        forFirst.otherCollider = first;
        forFirst.rigidbody = exit.secondBody.Get();
        forFirst.otherRigidbody = exit.firstBody.Get();
        forFirst.relativeVelocity = exit.relativeVelocity;
        Collision2D forSecond = forFirst;
        forSecond.collider = first;
        forSecond.otherCollider = second;
        forSecond.rigidbody = forFirst.otherRigidbody;
        forSecond.otherRigidbody = forFirst.rigidbody;
        forSecond.relativeVelocity = -exit.relativeVelocity;
        ForEachReceiver(first->GetGameObject(), bodyObject(exit.firstBody), ComponentHook::CollisionExit,
                        [&](Component& c) { ComponentEvents::CollisionExit(c, forFirst); });
        ForEachReceiver(second->GetGameObject(), bodyObject(exit.secondBody), ComponentHook::CollisionExit,
                        [&](Component& c) { ComponentEvents::CollisionExit(c, forSecond); });
    }
    exits_.clear();
}

void ContactTracker::Deliver() {
    DeliverExits();
    // No pair begins outside a Box2D step, so the table does not grow while handlers run.
    const std::size_t count = pairs_.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (pairs_[slot].used && !pairs_[slot].held) {
            DeliverPair(static_cast<std::uint32_t>(slot));
        }
    }
    DeliverExits();
}

} // namespace engine

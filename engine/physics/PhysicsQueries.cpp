#include "engine/physics/PhysicsQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureData.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {

using physics_math::FromB2;

namespace {

// Decided from the fixture alone, so that rejected candidates never reach their collider.
bool Passes(const b2Fixture& fixture, const QueryFilter& filter) {
    return (filter.hitTriggers || !fixture.IsSensor()) && filter.mask.Contains(FixtureLayer(fixture));
}

GameObject& ObjectOf(const Collider2D& c) {
    return c.AttachedRigidbody() != nullptr ? c.AttachedRigidbody()->GetGameObject() : c.GetGameObject();
}

} // namespace

template <class Accept>
void PhysicsQueries::Visit(const PlacedShape& placed, const QueryFilter& filter, bool stampAll,
                           Accept&& accept) {
    struct Callback final : b2QueryCallback {
        Callback(const PlacedShape& p, const QueryFilter& f, std::uint64_t s, bool all, Accept& a)
            : placed(p), filter(f), stamp(s), stampAll(all), accept(a) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = FixtureCollider(fixture);
            if (c == nullptr || c == filter.exclude || !Passes(*fixture, filter)) {
                return true;
            }
            // Only a collider that this query can meet twice needs its stamp read.
            const bool stamped = stampAll || FixtureSharesCollider(*fixture);
            if (stamped && c->queryStamp_ == stamp) {
                return true;
            }
            if (!b2TestOverlap(placed.shape, 0, fixture->GetShape(), 0, placed.xf,
                               fixture->GetBody()->GetTransform())) {
                return true;
            }
            if (stamped) {
                c->queryStamp_ = stamp;
            }
            return accept(*c);
        }
        const PlacedShape& placed;
        const QueryFilter& filter;
        std::uint64_t stamp;
        bool stampAll;
        Accept& accept;
    };
    b2AABB box;
    placed.shape->ComputeAABB(&box, placed.xf, 0);
    Callback callback(placed, filter, stamp_, stampAll, accept);
    if ((filter.mask & bodyLayers_).IsEmpty()) {
        // Only the shapes of static colliders can pass: their tree alone is asked, as rays do.
        struct TreeWalk {
            const b2DynamicTree& tree;
            Callback& callback;
            bool QueryCallback(int32 proxyId) {
                return callback.ReportFixture(
                    static_cast<const StaticShape*>(tree.GetUserData(proxyId))->fixture);
            }
        };
        const b2DynamicTree& tree = StaticTree();
        TreeWalk walk{tree, callback};
        tree.Query(&walk, box);
        return;
    }
    world_.QueryAABB(&callback, box);
}

template <class Accept>
void PhysicsQueries::VisitPoint(b2Vec2 point, const QueryFilter& filter, Accept&& accept) {
    struct Callback final : b2QueryCallback {
        Callback(b2Vec2 p, const QueryFilter& f, std::uint64_t s, Accept& a)
            : point(p), filter(f), stamp(s), accept(a) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = FixtureCollider(fixture);
            if (c == nullptr || c == filter.exclude || !Passes(*fixture, filter) ||
                !fixture->TestPoint(point)) {
                return true;
            }
            if (c->queryStamp_ == stamp) {
                return true;
            }
            c->queryStamp_ = stamp;
            return accept(*c);
        }
        b2Vec2 point;
        const QueryFilter& filter;
        std::uint64_t stamp;
        Accept& accept;
    };
    const b2Vec2 tiny{b2_epsilon, b2_epsilon};
    b2AABB box;
    box.lowerBound = point - tiny;
    box.upperBound = point + tiny;
    Callback callback(point, filter, stamp_, accept);
    world_.QueryAABB(&callback, box);
}

int PhysicsQueries::Overlap(std::span<const PlacedShape> shapes, const QueryFilter& filter,
                            std::span<Collider2D*> results) {
    int count = 0;
    if (results.empty()) {
        return 0;
    }
    ++stamp_;
    auto accept = [&](Collider2D& c) {
        results[static_cast<std::size_t>(count++)] = &c;
        return static_cast<std::size_t>(count) < results.size();
    };
    for (const PlacedShape& placed : shapes) {
        if (static_cast<std::size_t>(count) == results.size()) {
            break;
        }
        Visit(placed, filter, shapes.size() > 1, accept);
    }
    return count;
}

int PhysicsQueries::OverlapObjects(std::span<const PlacedShape> shapes, const QueryFilter& filter,
                                   std::span<GameObject*> results) {
    int count = 0;
    if (results.empty()) {
        return 0;
    }
    ++stamp_;
    auto accept = [&](Collider2D& c) {
        GameObject* object = &ObjectOf(c);
        const auto found = results.first(static_cast<std::size_t>(count));
        if (std::find(found.begin(), found.end(), object) == found.end()) {
            results[static_cast<std::size_t>(count++)] = object;
        }
        return static_cast<std::size_t>(count) < results.size();
    };
    for (const PlacedShape& placed : shapes) {
        if (static_cast<std::size_t>(count) == results.size()) {
            break;
        }
        Visit(placed, filter, shapes.size() > 1, accept);
    }
    return count;
}

int PhysicsQueries::OverlapPoint(b2Vec2 point, const QueryFilter& filter, std::span<Collider2D*> results) {
    int count = 0;
    if (results.empty()) {
        return 0;
    }
    ++stamp_;
    VisitPoint(point, filter, [&](Collider2D& c) {
        results[static_cast<std::size_t>(count++)] = &c;
        return static_cast<std::size_t>(count) < results.size();
    });
    return count;
}

void PhysicsQueries::CountBodyShapes(int layer, int delta) {
    if (!LayerMask::IsValidLayer(layer) || delta == 0) {
        return;
    }
    int& count = bodyShapes_[static_cast<std::size_t>(layer)];
    count += delta;
    bodyLayers_ =
        count > 0 ? (bodyLayers_ | LayerMask::Layer(layer)) : (bodyLayers_ & ~LayerMask::Layer(layer));
}

const b2DynamicTree& PhysicsQueries::StaticTree() {
    if (!staticTreeStale_ && staticTree_) {
        return *staticTree_;
    }
    staticTreeStale_ = false;
    staticTree_.emplace();
    staticShapes_.clear();
    for (const Collider2D* c : statics_) {
        for (b2Fixture* fixture : c->fixtures_) {
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                staticShapes_.push_back({fixture, child});
            }
        }
    }
    // Made after the list is whole: the tree points into it.
    for (StaticShape& shape : staticShapes_) {
        staticTree_->CreateProxy(shape.fixture->GetAABB(shape.child), &shape);
    }
    return *staticTree_;
}

int PhysicsQueries::Raycast(b2Vec2 origin, b2Vec2 direction, float distance, const QueryFilter& filter,
                            bool startInColliders, std::span<RaycastHit2D> results) {
    if (results.empty() || direction.Normalize() < b2_epsilon) {
        return 0;
    }
    hits_.clear();
    // A single hit only needs the nearest: the ray is shortened as hits come in.
    const bool nearestOnly = results.size() == 1;
    if (distance > b2_linearSlop * 0.01f) {
        // One walk of the broad phase along the ray finds both the colliders the ray meets and
        // those its start lies in: a collider holding the start has a box the ray crosses.
        // Walks either the tree of static shapes or the broad phase of all.
        struct Walk {
            const b2DynamicTree* staticTree;
            const b2BroadPhase* broadPhase;
            const QueryFilter& filter;
            std::vector<RaycastHit2D>& hits;
            b2Vec2 origin;
            b2Vec2 direction;
            float length;
            bool startInColliders;
            bool nearest;

            float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
                b2Fixture* fixture = nullptr;
                int32 childIndex = 0;
                if (staticTree != nullptr) {
                    const auto* shape = static_cast<const StaticShape*>(staticTree->GetUserData(proxyId));
                    fixture = shape->fixture;
                    childIndex = shape->child;
                } else {
                    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
                    fixture = proxy->fixture;
                    childIndex = proxy->childIndex;
                }
                Collider2D* c = FixtureCollider(fixture);
                if (c == nullptr || c == filter.exclude || !Passes(*fixture, filter)) {
                    return input.maxFraction; // not seen: the ray goes on unchanged
                }
                if (startInColliders) {
                    const b2AABB& box = fixture->GetAABB(childIndex);
                    if (box.lowerBound.x <= origin.x && origin.x <= box.upperBound.x &&
                        box.lowerBound.y <= origin.y && origin.y <= box.upperBound.y &&
                        fixture->TestPoint(origin)) {
                        const RaycastHit2D hit{
                            c, c->AttachedRigidbody(), FromB2(origin), FromB2(-direction), 0.0f, 0.0f};
                        if (nearest) {
                            hits.assign(1, hit);
                            return 0.0f; // nothing comes nearer than the start
                        }
                        hits.push_back(hit);
                        return input.maxFraction;
                    }
                }
                b2RayCastOutput output;
                if (!fixture->RayCast(&output, input, childIndex)) {
                    return input.maxFraction;
                }
                const float fraction = output.fraction;
                const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
                const RaycastHit2D hit{
                    c,       c->AttachedRigidbody(), FromB2(point), FromB2(output.normal), fraction * length,
                    fraction};
                if (nearest) {
                    hits.assign(1, hit);
                    return fraction;
                }
                hits.push_back(hit);
                return input.maxFraction;
            }
        };
        b2RayCastInput input;
        input.p1 = origin;
        input.p2 = origin + distance * direction;
        input.maxFraction = 1.0f;
        if ((filter.mask & bodyLayers_).IsEmpty()) {
            const b2DynamicTree& tree = StaticTree();
            Walk walk{&tree,     nullptr,  filter,           hits_,      origin,
                      direction, distance, startInColliders, nearestOnly};
            tree.RayCast(&walk, input);
        } else {
            const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
            Walk walk{nullptr,   &broadPhase, filter,           hits_,      origin,
                      direction, distance,    startInColliders, nearestOnly};
            broadPhase.RayCast(&walk, input);
        }
    } else if (startInColliders) {
        ++stamp_;
        VisitPoint(origin, filter, [&](Collider2D& c) {
            hits_.push_back({&c, c.AttachedRigidbody(), FromB2(origin), FromB2(-direction), 0.0f, 0.0f});
            return true;
        });
    }
    std::stable_sort(hits_.begin(), hits_.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->Id() < b.collider->Id();
    });
    ++stamp_;
    int count = 0;
    for (const RaycastHit2D& hit : hits_) {
        if (hit.collider->queryStamp_ == stamp_) {
            continue; // a farther shape of a collider already hit
        }
        hit.collider->queryStamp_ = stamp_;
        results[static_cast<std::size_t>(count++)] = hit;
        if (static_cast<std::size_t>(count) == results.size()) {
            break;
        }
    }
    return count;
}

} // namespace engine

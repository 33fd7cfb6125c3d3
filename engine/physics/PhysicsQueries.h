#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;

// What a query sees.
struct QueryFilter {
    LayerMask mask = LayerMask::Everything();
    bool hitTriggers = true;
    const Collider2D* exclude = nullptr;
};

// A query shape where the world has it.
struct PlacedShape {
    const b2Shape* shape = nullptr;
    b2Transform xf;
};

// Overlap and ray queries: candidates come from Box2D's broad phase, then each is tested exactly
// against its shape. Each collider is reported once per query (a collider may have several
// shapes), in the order the tree walked finds them, and no more than the caller's buffer holds.
//
// Rays and overlaps whose mask holds no layer of a body's shape (a navigation fan asking for walls
// and obstacles) walk a tree of the shapes of colliders on static bodies of their own alone, so a
// crowd of bodies costs them nothing; what they find is what the broad phase would give.
class PhysicsQueries {
public:
    // `statics`: the colliders on a static body of their own, kept by the physics system.
    PhysicsQueries(const b2World& world, const std::vector<Collider2D*>& statics)
        : world_(world), statics_(statics) {}

    // The shapes of a collider on a static body of its own were made, destroyed or moved.
    void StaticShapesChanged() { staticTreeStale_ = true; }
    // `delta` shapes on a body (anything but a static collider of its own) joined or left `layer`.
    void CountBodyShapes(int layer, int delta);

    int Overlap(std::span<const PlacedShape> shapes, const QueryFilter& filter,
                std::span<Collider2D*> results);
    // One entry per object: the collider's body's object, or the collider's own when it has no body.
    int OverlapObjects(std::span<const PlacedShape> shapes, const QueryFilter& filter,
                       std::span<GameObject*> results);
    int OverlapPoint(b2Vec2 point, const QueryFilter& filter, std::span<Collider2D*> results);
    // Hits sorted by distance, each collider once (its nearest hit). With `startInColliders`, a
    // collider that contains the origin is hit at distance 0 with the normal against the ray.
    int Raycast(b2Vec2 origin, b2Vec2 direction, float distance, const QueryFilter& filter,
                bool startInColliders, std::span<RaycastHit2D> results);

private:
    // Calls accept(collider) for each collider that passes the filter and overlaps the shape, until it
    // returns false. `stampAll`: the query has several shapes, so any collider may come twice.
    template <class Accept>
    void Visit(const PlacedShape& placed, const QueryFilter& filter, bool stampAll, Accept&& accept);
    template <class Accept> void VisitPoint(b2Vec2 point, const QueryFilter& filter, Accept&& accept);

    // One shape of a static collider in the tree of those alone.
    struct StaticShape {
        b2Fixture* fixture = nullptr;
        int32 child = 0;
    };
    const b2DynamicTree& StaticTree();

    const b2World& world_;
    const std::vector<Collider2D*>& statics_;
    std::vector<StaticShape> staticShapes_;
    std::optional<b2DynamicTree> staticTree_; // made afresh (it cannot be copied or moved)
    bool staticTreeStale_ = true;
    // How many shapes on bodies each layer holds, and the layers that hold any.
    std::array<int, LayerMask::kLayerCount> bodyShapes_{};
    LayerMask bodyLayers_;
    std::uint64_t stamp_ = 0;
    std::vector<RaycastHit2D> hits_;
};

} // namespace engine

#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ColliderShapes;
class ContactFilter;
class ContactTracker;
class GameObject;
class PhysicsQueries;
class Rigidbody2D;
class Transform;
struct ShapeFrame;

struct PhysicsSettings {
    Vector2 gravity;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    bool allowSleeping = true;
};

// The 2D physics world on Box2D. Each physics step (FixedStep): transforms that game code moved
// are carried to their bodies, MovePosition targets are applied, Box2D steps, body poses are
// written back to the transforms, and then the contact hooks are delivered. Add this system to the
// world before physics components are enabled: they join it when they are enabled.
//
// Contacts, delivered after each step in this order:
//   1. exits, in the order the contacts ended: in the step, or since the last step because a
//      collider or body was disabled, deactivated, not simulated, or ignored;
//   2. for every pair touching after the step, in the order of the pair table: enter (on the first
//      step of the contact), then stay (on every step, the first one included).
// Each event goes to both sides, the collider with the smaller Id() first. A side is every active
// and enabled component of the collider's object, in component order, then of its body's object
// when that is another object. A handler may disable or destroy anything: the other side still
// gets the event under way (those of its components still active), later events of a pair that has
// ended are dropped, and its exit comes at the end of the same delivery. An exit is only sent for a pair
// whose enter was sent, and only while both colliders still exist: the partner of a destroyed collider gets
// none. Changing a collider's size, offset or scale keeps the contacts its new shape still makes (no exit, no
// second enter); changing IsTrigger ends them and starts afresh.
//
// Layers: a collider's layer is its object's Layer(), as read when the collider is enabled and at
// the start of every step (SyncLayer applies a change at once). Layer pairs that ignore each other
// never touch; queries see the layers of their mask (by default every layer but "Ignore Raycast").
//
// Queries write into the caller's buffer and return how many entries they wrote; they never write
// more than the buffer holds and list each collider once. They see the world as of the last step
// (plus colliders enabled since). Pointers in the results are valid for the current frame.
class PhysicsSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Physics; }
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void FixedStep(World& world, float fixedDelta) override;
    // One physics step with contact delivery, as FixedStep does.
    void Simulate(float delta);

    // Layers.
    const PhysicsLayers& Layers() const { return layers_; }
    void SetLayerName(int layer, std::string name) { layers_.SetLayerName(layer, std::move(name)); }
    std::string_view LayerToName(int layer) const { return layers_.LayerToName(layer); }
    int NameToLayer(std::string_view name) const { return layers_.NameToLayer(name); }
    LayerMask GetMask(std::initializer_list<std::string_view> names) const { return layers_.GetMask(names); }
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collides(a, b); }
    // Applies a change of the object's layer to its colliders now rather than at the next step.
    void SyncLayer(const GameObject& object);
    LayerMask DefaultQueryMask() const { return defaultQueryMask_; }
    void SetDefaultQueryMask(LayerMask mask) { defaultQueryMask_ = mask; }

    bool QueriesHitTriggers() const { return settings_.queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }
    bool QueriesStartInColliders() const { return settings_.queriesStartInColliders; }
    void SetQueriesStartInColliders(bool start) { settings_.queriesStartInColliders = start; }
    Vector2 Gravity() const { return settings_.gravity; }
    void SetGravity(Vector2 gravity);

    // Two given colliders stop (or start again) touching each other, from the next step. Both
    // must be in the simulation; the setting ends when either leaves it (disabled or deactivated).
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    // Overlap queries.
    int OverlapCircle(Vector2 center, float radius, LayerMask mask, std::span<Collider2D*> results);
    int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results) {
        return OverlapCircle(center, radius, defaultQueryMask_, results);
    }
    Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask);
    // Each object once (the colliders' body object, or the collider's own without a body).
    int OverlapCircleObjects(Vector2 center, float radius, LayerMask mask, std::span<GameObject*> results);
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                   std::span<Collider2D*> results);
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask);
    int OverlapBoxObjects(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                          std::span<GameObject*> results);
    // The axis-aligned box between two corners, e.g. a collider's Bounds().Min() and Max().
    int OverlapArea(Vector2 cornerA, Vector2 cornerB, LayerMask mask, std::span<Collider2D*> results);
    // Colliders overlapping the given collider's shapes (it must be in the simulation), itself excluded.
    int OverlapCollider(const Collider2D& collider, LayerMask mask, std::span<Collider2D*> results);
    int OverlapPoint(Vector2 point, LayerMask mask, std::span<Collider2D*> results);
    Collider2D* OverlapPoint(Vector2 point, LayerMask mask);

    // Ray queries: hits sorted by distance, each collider once. A ray longer than
    // kMaxRayDistance is cut to it.
    static constexpr float kMaxRayDistance = 100000.0f;
    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                std::span<RaycastHit2D> results);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance) {
        return Raycast(origin, direction, distance, defaultQueryMask_);
    }

    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    // Wall-clock seconds spent inside Box2D's own world step since the system was made, so that
    // a profile can tell the solver's share of a physics step from the layer's own work.
    double SolverSeconds() const { return solverSeconds_; }
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }
    // Collider pairs touching now.
    int ContactCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // What each step reads and writes of one body, kept side by side with the others' so that the
    // passes over every body run through one array instead of visiting each component.
    struct BodyRecord {
        Rigidbody2D* rb = nullptr;
        b2Body* body = nullptr;
        Transform* transform = nullptr;
        // The pose last exchanged with the transform, to tell our own writes from the game's moves.
        Vector2 syncedPosition;
        float syncedAngle = 0.0f; // radians
        // The body object's count of changes in its subtree when its colliders last had a look.
        std::uint32_t seenSubtreeChanges = 0;
        // A MovePosition or MoveRotation target for the next step.
        Vector2 moveTarget;
        float moveAngle = 0.0f; // radians
        bool hasMoveTarget = false;
        bool hasMoveAngle = false;
        bool HasMove() const { return hasMoveTarget || hasMoveAngle; }
        // Over a MovePosition or MoveRotation step: what the body gets back after it.
        Vector2 heldVelocity;
        float heldAngularVelocity = 0.0f;
        float heldLinearDrag = 0.0f;
        float heldAngularDrag = 0.0f;
        bool movedPosition = false;
        bool movedRotation = false;
    };

    // Called by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    // The target of the body's next physics step, where the step reads it (the last one given wins).
    void QueueMovePosition(const Rigidbody2D& body, Vector2 position);
    void QueueMoveRotation(const Rigidbody2D& body, float radians);
    // The body was placed by the game: its new place or angle is no move of the game's to carry over.
    void NoteSyncedPosition(const Rigidbody2D& body, Vector2 position);
    void NoteSyncedAngle(const Rigidbody2D& body, float radians);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RebuildCollider(Collider2D& collider);
    void ReplaceCollider(Collider2D& collider);

    Rigidbody2D* FindCarrier(const Collider2D& collider) const;
    ShapeFrame FrameOn(const Collider2D& collider, const Rigidbody2D* carrier) const;
    void Place(Collider2D& collider);
    void Unplace(Collider2D& collider, bool keepContacts);
    void CreateShapes(Collider2D& collider);
    void DestroyShapes(Collider2D& collider, bool keepContacts);
    // Tells the queries that a collider's shapes came (sign 1) or go (sign -1).
    void CountShapes(const Collider2D& collider, int sign);
    void Rebuild(Collider2D& collider, const ShapeFrame& frame);
    void WakeAround(const Collider2D& collider);
    void Refilter(const Collider2D& collider);

    void PushLayers();
    void SyncLayer(Collider2D& collider);
    void PushTransforms();
    void ApplyMoves(float delta);
    void EndMove(BodyRecord& record);
    void EndMovesAndPullTransforms();

    PhysicsSettings settings_;
    PhysicsLayers layers_;
    LayerMask defaultQueryMask_ = ~LayerMask::Layer(PhysicsLayers::kIgnoreRaycastLayer);
    std::unique_ptr<ContactFilter> filter_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsQueries> queries_;
    std::unique_ptr<ColliderShapes> shapes_; // scratch of CreateShapes
    std::vector<BodyRecord> bodies_;         // in no order; each body knows its slot
    std::vector<Collider2D*> colliders_;
    // Colliders on a child object of their body's object, in the order their shapes are looked at.
    std::vector<Collider2D*> underBody_;
    std::vector<Collider2D*> static_;           // colliders on a static body of their own
    std::vector<Transform*> changedTransforms_; // scratch of PushTransforms
    std::vector<Collider2D*> carriedToCheck_;   // scratch of PushTransforms
    std::uint32_t nextColliderId_ = 0;
    bool stepping_ = false;
    double solverSeconds_ = 0.0;
    // The world whose steps this system takes, and the layer changes it had seen at its last step
    // (none known: every step looks at every layer).
    const World* steppedWorld_ = nullptr;
    std::uint64_t seenLayerChanges_ = 0;
};

} // namespace engine

#pragma once

#include "enemies/navigation/EnemyMovementNavigationBase.h"
#include "enemies/navigation/RaycastMovementNavConfigSo.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class PhysicsSystem;
} // namespace engine

namespace vexium {

class RaycastMovementNavigationService;

// Steers an enemy round walls and obstacles: a few times a second it casts a small fan of rays
// from the enemy toward its target (straight, then a little to either side, then further) and
// proposes the first way that is free for the enemy's whole width; with every way blocked, the outermost
// ray's. The location may switch it off, and the enemy then walks straight at its target.
class RaycastMovementNavigation : public EnemyMovementNavigationBase {
public:
    static constexpr std::size_t HitBufferSize = 5;

    // One ray of the fan.
    struct NavigationRay {
        engine::Vector2 origin;
        engine::Vector2 direction;
    };

    bool IsNavigationAvailable() const override { return navigationAvailable_; }
    engine::Vector3 GetPreferMovementDirection() const override { return preferMovementDirection_; }
    // Fetches the shared settings once, asks whether the location allows navigation and, when it
    // does, (re)starts the checks.
    void InitializeMovementNavigation() override;
    void ApplyTarget(engine::GameObject* target, bool recalculateDirection) override;

    // The fan of the last check.
    const std::vector<NavigationRay>& NavigationCheckRays() const { return navigationCheckRays_; }
    bool ChecksRunning() const { return IsRoutineRunning(navigateRoutine_); }

protected:
    void OnDisable() override;

private:
    // The fan toward the target; unchanged without the settings or a target.
    void BuildFan();
    // The first free ray's direction, else the last ray's; the enemy's forward with no fan.
    engine::Vector3 DirectionCheck();
    engine::Routine NavigateRoutine();
    void FindBody();
    // Half the width of the enemy's solid body; none without one.
    float BodyHalfWidth() const;
    // Whether no shape the rays could meet lies within their reach of `origin`.
    bool NothingWithinReach(engine::PhysicsSystem& physics, engine::Vector2 origin, float halfWidth) const;
    // Whether the body can walk the ray's length: the ray from its centre and the parallel ones
    // along both flanks meet nothing.
    bool IsWayFree(engine::PhysicsSystem& physics, const NavigationRay& ray, float halfWidth) const;

    engine::Ref<RaycastMovementNavigationService> raycastMovementNavigationService_;
    std::shared_ptr<const RaycastMovementNavConfigSo> movementNavConfig_;
    engine::Ref<engine::GameObject> navigationTarget_;
    engine::Ref<engine::Collider2D> bodyCollider_;
    engine::Vector3 preferMovementDirection_;
    bool navigationAvailable_ = false;
    std::vector<NavigationRay> navigationCheckRays_;
    engine::RoutineHandle navigateRoutine_;
    bool initialized_ = false;
};

} // namespace vexium

/*
 * Proposes a walking direction by casting a fan of rays toward the target and taking the first one
 * the body fits through. InitializeMovementNavigation fetches the settings and starts a routine
 * that renews the proposal at a fixed delay; ApplyTarget can renew it at once. Both go through
 * DirectionCheck, which rebuilds the fan from the current positions each time a target is set.
 * Until the navigation is initialised and available, the object's forward direction is returned
 * instead.
 */
#include "enemies/navigation/RaycastMovementNavigation.h"

#include "core/services/ServicesContainer.h"
#include "enemies/navigation/RaycastMovementNavigationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vexium {

namespace {

// Positive degrees turn counter-clockwise: (1, 0) turned by 90 becomes (0, 1).
engine::Vector2 Turned(engine::Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

} // namespace

void RaycastMovementNavigation::InitializeMovementNavigation() {
    // The lookup is done once, but tried again in later lives for as long as no settings were
    // found.
    if (!initialized_) {
        if (RaycastMovementNavigationService* const service =
                ServicesContainer::GetService<RaycastMovementNavigationService>()) {
            raycastMovementNavigationService_.Reset(service);
            movementNavConfig_ = service->RaycastMovementNavConfig();
            initialized_ = movementNavConfig_ != nullptr;
        }
        FindBody();
    }
    const RaycastMovementNavigationService* const service = raycastMovementNavigationService_.Get();
    // Asked anew on every call, unlike the settings, since the service's answer may differ from
    // one life to the next. When it is no, a routine still running leaves its loop at its next
    // check.
    navigationAvailable_ = initialized_ && service != nullptr && service->IsRaycastNavigationAvailable();
    if (!navigationAvailable_) {
        return;
    }
    navigationCheckRays_.clear();
    navigationCheckRays_.reserve(static_cast<std::size_t>(movementNavConfig_->RaysCount()));
    // Two loops side by side would cast the fan twice per delay.
    StopRoutine(navigateRoutine_);
    navigateRoutine_ = StartRoutine(NavigateRoutine());
}

void RaycastMovementNavigation::ApplyTarget(engine::GameObject* target, bool recalculateDirection) {
    navigationTarget_.Reset(target);
    if (recalculateDirection) {
        // Otherwise the old proposal would stand until the routine's next check, up to a full
        // delay later.
        preferMovementDirection_ = DirectionCheck();
    }
}

engine::Routine RaycastMovementNavigation::NavigateRoutine() {
    while (navigationAvailable_) {
        preferMovementDirection_ = DirectionCheck();
        co_await engine::WaitForSeconds(movementNavConfig_->CheckDelay());
    }
}

void RaycastMovementNavigation::BuildFan() {
    const engine::GameObject* const target = navigationTarget_.Get();
    if (!initialized_ || target == nullptr) {
        return;
    }
    navigationCheckRays_.clear();
    const engine::Vector3 own = GetTransform().Position();
    const engine::Vector3 aim = target->GetTransform().Position();
    const engine::Vector2 origin{own.x, own.y};
    const engine::Vector2 toTarget = engine::Vector2{aim.x, aim.y} - origin;
    const engine::Vector2 base = toTarget.Normalized();
    const float offset = movementNavConfig_->RaysOffsetEulerAngle();
    // The order is a ranking, since the first free ray wins: the smallest detour comes first and
    // the counter-clockwise side goes before the other. Five rays 5 degrees apart give 0, +5, -5,
    // +10 and -10.
    for (int i = 0; i < movementNavConfig_->RaysCount(); ++i) {
        // 0, +a, -a, +2a, -2a, ...
        const int step = (i + 1) / 2;
        const float angle = static_cast<float>(step) * offset * (i % 2 == 1 ? 1.0f : -1.0f);
        const engine::Vector2 turned = Turned(base, angle);
        navigationCheckRays_.push_back({origin, turned.Normalized()});
    }
}

engine::Vector3 RaycastMovementNavigation::DirectionCheck() {
    const engine::Vector3 forward = GetTransform().Forward();
    if (!initialized_ || !navigationAvailable_) {
        return forward;
    }
    BuildFan();
    if (navigationCheckRays_.empty()) {
        return forward;
    }
    engine::PhysicsSystem* const physics = GetWorld().FindSystem<engine::PhysicsSystem>();
    if (physics == nullptr) {
        return forward;
    }
    const float halfWidth = BodyHalfWidth();
    // In the open, with nothing the rays could meet anywhere within their reach, the first ray (the
    // one straight at the target) is free: no fan need be cast to find that.
    if (NothingWithinReach(*physics, navigationCheckRays_.front().origin, halfWidth)) {
        const engine::Vector2 straight = navigationCheckRays_.front().direction;
        return {straight.x, straight.y, 0.0f};
    }
    for (const NavigationRay& ray : navigationCheckRays_) {
        if (IsWayFree(*physics, ray, halfWidth)) {
            return {ray.direction.x, ray.direction.y, 0.0f};
        }
    }
    // With every ray blocked the enemy still gets a direction, the last one tried, which is also
    // among the widest turns of the fan.
    const NavigationRay& last = navigationCheckRays_.back();
    return {last.direction.x, last.direction.y, 0.0f};
}

void RaycastMovementNavigation::FindBody() {
    // The body is the solid collider on the enemy itself; hit boxes sit on children.
    for (engine::Collider2D* const collider : GetGameObject().GetComponents<engine::Collider2D>()) {
        if (!collider->IsTrigger()) {
            bodyCollider_.Reset(collider);
            return;
        }
    }
}

float RaycastMovementNavigation::BodyHalfWidth() const {
    const engine::Collider2D* const collider = bodyCollider_.Get();
    // With no solid collider the width is 0, and IsWayFree then tests the centre line alone.
    if (collider == nullptr) {
        return 0.0f;
    }
    const engine::Vector2 extents = collider->Bounds().extents;
    // The larger half size is used whatever way the ray points, so a body with extents of 0.3 by
    // 0.5 is tested as 0.5 wide to each side.
    return std::max(extents.x, extents.y);
}

bool RaycastMovementNavigation::NothingWithinReach(engine::PhysicsSystem& physics, engine::Vector2 origin,
                                                   float halfWidth) const {
    // Every point of a ray and of its two flanks lies within this distance of the centre.
    const float length = movementNavConfig_->RayLength();
    // The farthest point is the end of a flank ray, one ray length ahead and half a width aside:
    // for a length of 2 and a half width of 0.5 that is the root of 4.25, about 2.06.
    const float reach = std::sqrt(length * length + halfWidth * halfWidth);
    return physics.OverlapCircle(origin, reach, movementNavConfig_->InteractionLayer()) == nullptr;
}

bool RaycastMovementNavigation::IsWayFree(engine::PhysicsSystem& physics, const NavigationRay& ray,
                                          float halfWidth) const {
    const float length = movementNavConfig_->RayLength();
    const engine::LayerMask layer = movementNavConfig_->InteractionLayer();
    // Only whether something is in the way counts: the hits are scratch, kept off the enemy.
    std::array<engine::RaycastHit2D, HitBufferSize> hits{};
    // The centre ray goes first, so a way blocked in the middle costs one cast instead of three.
    if (physics.Raycast(ray.origin, ray.direction, length, layer, hits) != 0) {
        return false;
    }
    if (halfWidth <= 0.0f) {
        return true;
    }
    // A thin line from the centre passes a corner the body's flank would catch on, so the way
    // is free only when both flanks pass too.
    const engine::Vector2 side = engine::Vector2{-ray.direction.y, ray.direction.x} * halfWidth;
    return physics.Raycast(ray.origin + side, ray.direction, length, layer, hits) == 0 &&
           physics.Raycast(ray.origin - side, ray.direction, length, layer, hits) == 0;
}

void RaycastMovementNavigation::OnDisable() {
    // The checks do not resume by themselves; InitializeMovementNavigation has to run again in the
    // next life.
    StopRoutine(navigateRoutine_);
    navigateRoutine_ = {};
}

} // namespace vexium

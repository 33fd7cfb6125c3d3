/*
 * Runs the boss's fight as one coroutine that steps through attack, shot, idle, hiding and coming
 * up again, each step an animator trigger followed by a wait. OnEnable starts the loop; OnKill and
 * OnDisable stop it. A shot aims from the boss at the hero and goes to the run's projectile pool
 * as a fan. A new place is found by drawing points in DrawArea and testing each with
 * IsDrawAllowed. The run context supplies the pool, the hero and the location, and without a hero
 * the boss neither shoots nor moves.
 */
#include "enemies/bosses/DickerBossController.h"

#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/bosses/FencePart.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shooters/ShotAim.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/HeroController.h"
#include "weapons/ProjectilePoolSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vexium {

void DickerBossController::SetParts(engine::Animator& animator, EnemyDamageable& damageable,
                                    engine::GameObject& spawnTransformObj, engine::SpriteRenderer& picture) {
    animator_.Reset(&animator);
    damageable_.Reset(&damageable);
    spawnTransformObj_.Reset(&spawnTransformObj);
    picture_.Reset(&picture);
}

void DickerBossController::OnEnable() {
    // The loop can be stopped while the boss is underground, so a new life has to switch its parts
    // back on.
    SetHidden(false);
    missingShotsReported_ = false;
    attackRoutine_ = StartRoutine(AttackRoutine());
}

void DickerBossController::OnDisable() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), attackRoutine_);
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        // The pool is told only the kind of shot, not which boss fired it.
        pools->ClearEnemyPoolManually(EnemyProjectileType::Dicker);
    }
}

void DickerBossController::OnKill() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), attackRoutine_);
}

// The first fan leaves 0.416 + 0.33 = 0.746 s after enabling. A full round lasts 2.36 s plus the
// idle time, so 3.36 to 4.36 s with the default stats.
engine::Routine DickerBossController::AttackRoutine() {
    co_await engine::WaitForSeconds(FirstAttackDelay);
    while (IsActiveAndEnabled()) {
        Trigger(Attack);
        co_await engine::WaitForSeconds(AttackSeconds);

        ShootAtPlayer();
        co_await engine::WaitForSeconds(ShotSeconds);

        Trigger(Idle);
        co_await engine::WaitForSeconds(
            GetWorld().Rng().Range(stats_->IdleTimeLow(), stats_->IdleTimeHigh()));

        Trigger(Hide);
        SetHidden(true);
        co_await engine::WaitForSeconds(HiddenSeconds);

        // The move comes while the boss is still hidden, so it is neither seen nor hit on the way.
        // The result is ignored: after a failed search it comes up where it went down.
        ChooseRandomPositionOnMap();
        Trigger(Appearing);
        SetHidden(false);
        co_await engine::WaitForSeconds(AppearSeconds);
    }
}

void DickerBossController::ShootAtPlayer() {
    engine::Vector3 hero;
    // Without a hero this shot is skipped, but the loop keeps its timing and tries again next
    // round.
    if (!HeroPosition(hero)) {
        return;
    }
    // The line is taken from the boss's own position, while the shots start at the spawn object.
    // With an offset between the two, the middle shot flies parallel to that line.
    const engine::Vector3 direction = (hero - GetTransform().Position()).Normalized();
    const engine::GameObject* const from = spawnTransformObj_.Get();
    SpawnDickerProjectile(from != nullptr ? from->GetTransform().Position() : GetTransform().Position(),
                          direction);
}

void DickerBossController::SpawnDickerProjectile(engine::Vector3 position, engine::Vector3 direction) {
    ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr;
    if (pools == nullptr) {
        return;
    }
    if (!pools->HasPool(EnemyProjectileType::Dicker)) {
        // A run whose pool has no Dicker shots fights without them; said once per life.
        if (!missingShotsReported_) {
            engine::Log::Warning(
                "Dicker: the run's projectile pool has no Dicker shots; it fights without them");
            missingShotsReported_ = true;
        }
        return;
    }
    for (const float degrees : {-FanAngle, 0.0f, FanAngle}) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // A plane rotation that keeps the length and leaves z alone. A direction of (1, 0) becomes
        // about (0.94, -0.34), (1, 0) and (0.94, 0.34).
        const engine::Vector3 turned{direction.x * c - direction.y * s, direction.x * s + direction.y * c,
                                     direction.z};
        pools->SpawnHimeraProjectile(EnemyProjectileType::Dicker, position, turned,
                                     engine::Quaternion::Identity());
    }
}

engine::Bounds2D DickerBossController::DrawArea() const {
    const engine::Bounds2D fallback{{0.0f, 0.0f}, {FallbackHalfSize, FallbackHalfSize}};
    // A standing boss fence is the fight's room.
    if (const BossFenceService* const fences = ServicesContainer::GetService<BossFenceService>();
        fences != nullptr && fences->FenceSpawned()) {
        const std::optional<engine::Vector2> low = fences->CachedCorner(RectangleCorner::BottomLeft);
        const std::optional<engine::Vector2> high = fences->CachedCorner(RectangleCorner::TopRight);
        if (low && high) {
            // Extents are half sizes, so the margin comes off every side: a fence from (-6, -4) to
            // (6, 4) has extents (6, 4), which shrink to (5, 3).
            const engine::Bounds2D fence = engine::Bounds2D::FromMinMax(*low, *high);
            const engine::Vector2 inside{std::max(0.0f, fence.extents.x - WallMargin),
                                         std::max(0.0f, fence.extents.y - WallMargin)};
            // A fence no more than 2 units across on either axis leaves no room after the margin,
            // and the search falls through to the location's walls.
            if (inside.x > 0.0f && inside.y > 0.0f) {
                return {fence.center, inside};
            }
        }
    }
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location == nullptr) {
        return fallback;
    }
    const engine::Bounds2D walls = location->LocationBounds();
    const engine::Vector2 inside{std::max(0.0f, walls.extents.x - WallMargin),
                                 std::max(0.0f, walls.extents.y - WallMargin)};
    if (inside.x <= 0.0f || inside.y <= 0.0f) {
        return fallback;
    }
    return {walls.center, inside};
}

bool DickerBossController::ChooseRandomPositionOnMap() {
    // The area is read once, so all draws of a search share the same box.
    const engine::Bounds2D area = DrawArea();
    engine::Random& random = GetWorld().Rng();
    // The draws all happen within this one call, so the cap also bounds the physics queries a
    // crowded room can cost in a frame.
    for (int draw = 0; draw < MaxPositionDraws; ++draw) {
        const float x = random.Range(area.Min().x, area.Max().x);
        const float y = random.Range(area.Min().y, area.Max().y);
        if (IsDrawAllowed({x, y})) {
            GetTransform().SetPosition({x, y, 0.0f});
            return true;
        }
    }
    return false;
}

// The tests run from bounds to physics to distance, and the first failure rejects the point. The
// bounds are tested even for a point drawn in the fence, because DrawArea does not clip the
// fence's box to the location.
bool DickerBossController::IsDrawAllowed(engine::Vector2 point) const {
    const RunContext* const run = run_.get();
    if (const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
        location != nullptr && !location->IsPointInsideLocationBounds(point)) {
        return false;
    }
    engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    if (physics.OverlapCircle(point, ObstacleClearance,
                              engine::LayerMask::Layer(GamePhysicsLayers::Obstacle)) != nullptr) {
        return false;
    }
    engine::Vector3 hero;
    // With no hero there is no band to measure, so every draw fails and the boss stays put.
    if (!HeroPosition(hero)) {
        return false;
    }
    const float d = engine::Vector3::Distance({point.x, point.y, 0.0f}, hero);
    // Both ends of the band count as inside. With the default 4 and 8, a point 3 units away is
    // refused, and 4 and 8 pass. NearestToHero matters only when the stats' minimum is below 0.5.
    return d >= NearestToHero && d >= stats_->MinDistanceFromPlayer() && d <= stats_->MaxDistanceFromPlayer();
}

void DickerBossController::Trigger(int id) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(id);
    }
}

// Damage and picture switch together with the flag, so the boss cannot be hit while unseen. A part
// that is not set is skipped, and hidden_ changes all the same.
void DickerBossController::SetHidden(bool hidden) {
    hidden_ = hidden;
    if (EnemyDamageable* const damageable = damageable_.Get()) {
        damageable->SetEnabled(!hidden);
        damageable->GetGameObject().SetActive(!hidden);
    }
    if (engine::SpriteRenderer* const picture = picture_.Get()) {
        picture->SetEnabled(!hidden);
    }
}

// Callers read the position only after a true result.
bool DickerBossController::HeroPosition(engine::Vector3& position) const {
    return ShotAim::HeroPosition(run_.get(), position);
}

} // namespace vexium

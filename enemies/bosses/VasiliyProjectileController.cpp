/*
 * Flies a pooled boulder to its landing point with a jump tween, while the LifeTime routine beside
 * it opens the collider near the end and then releases the boulder, unless a hit on the hero has
 * done so first.
 */
#include "enemies/bosses/VasiliyProjectileController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void VasiliyProjectileController::ShootProjectile(engine::Vector2 direction) {
    LaunchProjectile(direction);
}

void VasiliyProjectileController::LaunchProjectile(engine::Vector2 target) {
    const VasiliyGeneralSO& stats = *vasiliyStats;
    flight_.Kill();
    flight_ = engine::TweenJump(GetTransform(), engine::Vector3{target.x, target.y, 0.0f},
                                stats.projectileJumpPower, 1, stats.projectileFlyingTime)
                  .SetEase(stats.projectileEase);
    // A reused boulder must not keep its earlier timer, which could release it in the middle of
    // the new flight.
    StopRoutine(lifeTime_);
    lifeTime_ = {};
    lifeTime_ = StartRoutine(LifeTime());
}

engine::Routine VasiliyProjectileController::LifeTime() {
    if (engine::CircleCollider2D* const collider = cc2D_.Get()) {
        collider->SetEnabled(false);
    }
    // For a flight of 1.0 second the collider stays off for 0.95 and on for 0.05.
    co_await engine::WaitForSeconds(vasiliyStats->projectileFlyingTime - HitWindow);
    if (engine::CircleCollider2D* const collider = cc2D_.Get()) {
        collider->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(HitWindow);
    RaiseOnReleaseEvent();
}

void VasiliyProjectileController::OnDisable() {
    // Back in its pool it flies no more.
    flight_.Kill();
}

std::optional<HeroHit> VasiliyProjectileController::HitHero() {
    const int damage = vasiliyStats->projectileDamage;
    RaiseRelease();
    return HeroHit{damage, EnemyDamageType::Ranged, "enemy", false, std::nullopt};
}

} // namespace vexium

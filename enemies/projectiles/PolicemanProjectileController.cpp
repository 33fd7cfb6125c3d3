/*
 * Launches a shot that spins while it flies, and stops the spin on each path that ends the flight:
 * a border or obstacle, a hero hit, or being disabled.
 */
#include "enemies/projectiles/PolicemanProjectileController.h"

#include "enemies/projectiles/ProjectileImpulse.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void PolicemanProjectileController::ShootProjectile(engine::Vector2 direction) {
    // A tween left from an earlier flight would turn the same transform alongside the new one.
    StopSpin();
    GetTransform().SetRotation(engine::Quaternion::Identity());
    // The loop has no end of its own, so StopSpin has to end it; linear easing over a full 360
    // degrees lets one turn run into the next without a visible jump.
    spinTween_ =
        engine::TweenLocalRotateZ(GetTransform(), 360.0f, spinDuration, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    ApplyShotImpulse(rb2d, direction, speed);
}

void PolicemanProjectileController::HadCollision() {
    ReturnProjectileToPool();
    StopSpin();
}

void PolicemanProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (StopsEnemyProjectile(other)) {
        StopSpin();
        ReturnProjectileToPool();
    }
}

void PolicemanProjectileController::OnDisable() {
    ReturnProjectileToPool();
    StopSpin();
}

void PolicemanProjectileController::StopSpin() {
    if (spinTween_.IsActive()) {
        spinTween_.Kill();
    }
    spinTween_ = {};
}

std::optional<HeroHit> PolicemanProjectileController::HitHero() {
    const int hit = damage;
    HadCollision();
    return HeroHit{hit, EnemyDamageType::Ranged, "enemy", false, std::nullopt};
}

} // namespace vexium

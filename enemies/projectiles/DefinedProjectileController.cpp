/*
 * Flies a pooled shot under a life timer, which is stopped whenever something else ends the flight
 * first.
 */
#include "enemies/projectiles/DefinedProjectileController.h"

#include "enemies/projectiles/ProjectileImpulse.h"

namespace vexium {

void DefinedProjectileController::ShootProjectile(engine::Vector2 direction) {
    // A timer left from an earlier flight would cut the new one short.
    StopLife();
    lifeRoutine_ = StartRoutine(LifeRoutine());
    ApplyShotImpulse(rb2d_, direction, kind_->speed);
}

engine::Routine DefinedProjectileController::LifeRoutine() {
    co_await engine::WaitForSeconds(kind_->life);
    // The handle is emptied first, so that an OnDisable set off by the return does not try to stop
    // the routine still running here.
    lifeRoutine_ = {};
    ReturnProjectileToPool();
}

void DefinedProjectileController::StopLife() {
    StopRoutine(lifeRoutine_);
    lifeRoutine_ = {};
}

void DefinedProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (StopsEnemyProjectile(other)) {
        StopLife();
        ReturnProjectileToPool();
    }
}

void DefinedProjectileController::OnDisable() {
    StopLife();
    ReturnProjectileToPool();
}

std::optional<HeroHit> DefinedProjectileController::HitHero() {
    const HeroHit hit = kind_->Hit();
    StopLife();
    ReturnProjectileToPool();
    return hit;
}

} // namespace vexium

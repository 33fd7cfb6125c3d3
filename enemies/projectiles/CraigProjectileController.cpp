/*
 * Launches a pooled shot by an impulse; its hit carries a slow as well as damage.
 */
#include "enemies/projectiles/CraigProjectileController.h"

#include "enemies/projectiles/ProjectileImpulse.h"

namespace vexium {

void CraigProjectileController::ShootProjectile(engine::Vector2 direction) {
    // Clearing comes before the impulse, so the new trail holds nothing of an earlier flight.
    if (engine::TrailRenderer* const trail = projectileRenderer_.Get()) {
        trail->Clear();
    }
    ApplyShotImpulse(rb2d, direction, craigProjectileStats_->speed);
}

void CraigProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (StopsEnemyProjectile(other)) {
        ReturnProjectileToPool();
    }
}

std::optional<HeroHit> CraigProjectileController::HitHero() {
    const CraigProjectileSO& stats = CraigProjectileStats();
    // The hit copies its numbers out of the stats before the shot returns to its pool.
    HeroHit hit{stats.damage, EnemyDamageType::Ranged, "enemy", true,
                HeroHit::Slow{stats.slowAmount, stats.duration}};
    HadCollision();
    return hit;
}

} // namespace vexium

/*
 * Launches a pooled shell by an impulse and gives it back when a blocking collider or the hero is
 * met.
 */
#include "enemies/projectiles/ArtyProjectileController.h"

#include "enemies/projectiles/ProjectileImpulse.h"

namespace vexium {

void ArtyProjectileController::ShootProjectile(engine::Vector2 direction) {
    // A reused shell would otherwise still show the trail of its previous flight.
    if (engine::TrailRenderer* const trail = artyTrainRenderer_.Get()) {
        trail->Clear();
    }
    ApplyShotImpulse(rb2d, direction, artyProjectileStats->speed);
}

void ArtyProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (StopsEnemyProjectile(other)) {
        ReturnProjectileToPool();
    }
}

std::optional<HeroHit> ArtyProjectileController::HitHero() {
    // The damage is copied before the shell goes back to its pool.
    const int damage = artyProjectileStats->damage;
    HadCollision();
    return HeroHit{damage, EnemyDamageType::Ranged, "enemy", true, std::nullopt};
}

} // namespace vexium

/*
 * Launches the jellybean's shot with one impulse and returns it to its pool when a border, an
 * obstacle or a hero hit ends the flight.
 */
#include "enemies/projectiles/JellybeanProjectileController.h"

#include "enemies/projectiles/ProjectileImpulse.h"

namespace vexium {

void JellybeanProjectileController::ShootProjectile(engine::Vector2 direction) {
    ApplyShotImpulse(rb2d, direction, jellybeanStats->projectileSpeed);
}

void JellybeanProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (StopsEnemyProjectile(other)) {
        ReturnProjectileToPool();
    }
}

std::optional<HeroHit> JellybeanProjectileController::HitHero() {
    // Read before HadCollision gives the shot back, so the reported damage cannot depend on what
    // the return does.
    const int damage = jellybeanStats->projectileDamage;
    HadCollision();
    return HeroHit{damage, EnemyDamageType::Ranged, "enemy", false, std::nullopt};
}

} // namespace vexium

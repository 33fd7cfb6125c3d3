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

} // namespace vexium

#pragma once

#include "enemies/EnemyProjectileBase.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/projectiles/ProjectileImpulse.h"

#include <memory>

namespace vexium {

// The jellybean's shot; tag "JellybeanProjectile".
class JellybeanProjectileController : public EnemyProjectileBase {
public:
    JellybeanProjectileController() : EnemyProjectileBase(EnemyProjectileType::Jellybean) {}

    void ShootProjectile(engine::Vector2 direction) override {
        ApplyShotImpulse(rb2d, direction, jellybeanStats->projectileSpeed);
    }
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }

    std::shared_ptr<const JellybeanStatsSO> jellybeanStats = std::make_shared<const JellybeanStatsSO>();

    // The projectile's body, set on the template.
    engine::Ref<engine::Rigidbody2D> rb2d;
};

} // namespace vexium

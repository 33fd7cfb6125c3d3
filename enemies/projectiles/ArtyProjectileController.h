#pragma once

#include "enemies/EnemyProjectileBase.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/projectiles/ProjectileImpulse.h"

#include <memory>
#include <utility>

namespace vexium {

// The Arty's shell; tag "ArtyProjectile".
class ArtyProjectileController : public EnemyProjectileBase {
public:
    explicit ArtyProjectileController(EnemyProjectileType type = EnemyProjectileType::Arty)
        : EnemyProjectileBase(type) {}

    void ShootProjectile(engine::Vector2 direction) override {
        ApplyShotImpulse(rb2d, direction, artyProjectileStats->speed);
    }
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }

    std::shared_ptr<const ArtyProjectileSO> artyProjectileStats = std::make_shared<const ArtyProjectileSO>();

    // The projectile's body, set on the template.
    engine::Ref<engine::Rigidbody2D> rb2d;
};

} // namespace vexium

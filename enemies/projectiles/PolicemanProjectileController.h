#pragma once

#include "enemies/EnemyProjectileBase.h"
#include "enemies/projectiles/ProjectileImpulse.h"

namespace vexium {

// The elite policeman's shot; tag "PolicemanProjectile". It carries its own damage.
class PolicemanProjectileController : public EnemyProjectileBase {
public:
    PolicemanProjectileController() : EnemyProjectileBase(EnemyProjectileType::Policeman) {}

    void ShootProjectile(engine::Vector2 direction) override { ApplyShotImpulse(rb2d, direction, speed); }
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }

    int damage = 0;
    float speed = 0.0f;

    // The projectile's body, set on the template.
    engine::Ref<engine::Rigidbody2D> rb2d;
};

} // namespace vexium

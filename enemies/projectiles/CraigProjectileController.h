#pragma once

#include "enemies/EnemyProjectileBase.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/projectiles/ProjectileImpulse.h"

#include <memory>
#include <utility>

namespace vexium {

// The Craig's slowing shot; tag "CraigProjectile".
class CraigProjectileController : public EnemyProjectileBase {
public:
    explicit CraigProjectileController(EnemyProjectileType type = EnemyProjectileType::Craig)
        : EnemyProjectileBase(type) {}

    void ShootProjectile(engine::Vector2 direction) override {
        ApplyShotImpulse(rb2d, direction, craigProjectileStats_->speed);
    }
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }

    const CraigProjectileSO& CraigProjectileStats() const { return *craigProjectileStats_; }
    void SetCraigProjectileStats(std::shared_ptr<const CraigProjectileSO> stats) {
        craigProjectileStats_ = std::move(stats);
    }

    // The projectile's body, set on the template.
    engine::Ref<engine::Rigidbody2D> rb2d;

private:
    std::shared_ptr<const CraigProjectileSO> craigProjectileStats_ =
        std::make_shared<const CraigProjectileSO>();
};

} // namespace vexium

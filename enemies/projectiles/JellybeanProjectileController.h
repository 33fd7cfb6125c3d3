#pragma once

#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

#include <memory>

namespace vexium {

// The jellybean's shot; tag "JellybeanProjectile". It flies straight until a wall, an obstacle or
// the hero stops it.
class JellybeanProjectileController : public EnemyProjectileBase {
public:
    JellybeanProjectileController() : EnemyProjectileBase(EnemyProjectileType::Jellybean) {}

    void ShootProjectile(engine::Vector2 direction) override;
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }
    // The hero touched it: its damage, and back to its pool.
    std::optional<HeroHit> HitHero() override;

    std::shared_ptr<const JellybeanStatsSO> jellybeanStats = std::make_shared<const JellybeanStatsSO>();
    engine::Ref<engine::Rigidbody2D> rb2d;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override { ReturnProjectileToPool(); }
};

} // namespace vexium

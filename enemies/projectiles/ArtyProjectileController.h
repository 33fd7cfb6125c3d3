#pragma once

#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

#include <memory>

namespace vexium {

// The Arty's shell; tag "ArtyProjectile". It flies straight until a wall, an obstacle or the hero
// stops it, drawing a trail that each shot starts afresh.
class ArtyProjectileController : public EnemyProjectileBase {
public:
    explicit ArtyProjectileController(EnemyProjectileType type = EnemyProjectileType::Arty)
        : EnemyProjectileBase(type) {}

    // Template set-up.
    void SetParts(engine::Rigidbody2D& body, engine::TrailRenderer* trail) {
        rb2d.Reset(&body);
        artyTrainRenderer_.Reset(trail);
    }

    void ShootProjectile(engine::Vector2 direction) override;
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }
    // The hero touched it: its damage, with a shake, and back to its pool.
    std::optional<HeroHit> HitHero() override;

    std::shared_ptr<const ArtyProjectileSO> artyProjectileStats = std::make_shared<const ArtyProjectileSO>();
    engine::Ref<engine::Rigidbody2D> rb2d;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override { ReturnProjectileToPool(); }

private:
    engine::Ref<engine::TrailRenderer> artyTrainRenderer_;
};

} // namespace vexium

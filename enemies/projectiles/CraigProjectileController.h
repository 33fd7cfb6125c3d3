#pragma once

#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

#include <memory>
#include <utility>

namespace vexium {

// The Craig's slowing shot; tag "CraigProjectile". It flies straight until a wall, an obstacle or
// the hero stops it; the hero's side slows the hero it hits.
class CraigProjectileController : public EnemyProjectileBase {
public:
    explicit CraigProjectileController(EnemyProjectileType type = EnemyProjectileType::Craig)
        : EnemyProjectileBase(type) {}

    // Template set-up; the trail may be absent.
    void SetParts(engine::Rigidbody2D& body, engine::TrailRenderer* trail) {
        rb2d.Reset(&body);
        projectileRenderer_.Reset(trail);
    }

    void ShootProjectile(engine::Vector2 direction) override;
    // It touched the hero: back to its pool at once.
    void HadCollision() { ReturnProjectileToPool(); }
    // The hero touched it: its damage and its slow, with a shake, and back to its pool.
    std::optional<HeroHit> HitHero() override;

    const CraigProjectileSO& CraigProjectileStats() const { return *craigProjectileStats_; }
    void SetCraigProjectileStats(std::shared_ptr<const CraigProjectileSO> stats) {
        craigProjectileStats_ = std::move(stats);
    }

    engine::Ref<engine::Rigidbody2D> rb2d;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override { ReturnProjectileToPool(); }

private:
    std::shared_ptr<const CraigProjectileSO> craigProjectileStats_ =
        std::make_shared<const CraigProjectileSO>();
    engine::Ref<engine::TrailRenderer> projectileRenderer_;
};

} // namespace vexium

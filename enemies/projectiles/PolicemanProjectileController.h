#pragma once

#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace vexium {

// The elite policeman's spinning shot; tag "PolicemanProjectile". It carries its own damage and
// flies straight, turning once every `spinDuration` seconds, until a wall, an obstacle or the hero
// stops it; each shot starts unturned.
class PolicemanProjectileController : public EnemyProjectileBase {
public:
    PolicemanProjectileController() : EnemyProjectileBase(EnemyProjectileType::Policeman) {}

    void ShootProjectile(engine::Vector2 direction) override;
    // It touched the hero: back to its pool at once, and the spin stops.
    void HadCollision();
    // The hero touched it: its damage, and back to its pool.
    std::optional<HeroHit> HitHero() override;

    bool IsSpinning() const { return spinTween_.IsActive(); }

    int damage = 0;
    float speed = 0.0f;
    // Seconds per full turn.
    float spinDuration = 1.0f;
    engine::Ref<engine::Rigidbody2D> rb2d;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;

private:
    void StopSpin();

    engine::Tween spinTween_;
};

} // namespace vexium

#pragma once

#include "core/events/MulticastEvent.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "enemies/shared/HeroHit.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <optional>

namespace vexium {

// Base of every projectile an enemy or boss fires. The projectile pool hands it out, places it and
// calls ShootProjectile; it goes back by raising OnRelease, to which the pool alone listens while
// the projectile is out. One flight is released once: a second release of the same flight (a wall
// and the hero in one step, then the switch-off that follows) publishes nothing, so no listener
// ever takes the projectile back twice or takes back its next flight.
class EnemyProjectileBase : public engine::Component {
public:
    // (sender, projectile).
    using ReleaseEvent = MulticastEvent<EnemyProjectileBase&, EnemyProjectileBase&>;

    explicit EnemyProjectileBase(EnemyProjectileType type) : type_(type) {}

    // Starts the flight; landing marks and zones get a zero direction.
    virtual void ShootProjectile(engine::Vector2 direction) = 0;
    // The hero touched the projectile: its hit on the hero, once the projectile has done what the
    // touch does to it (most go back to their pool). None for what does not hit the hero by touch
    // (landing marks and zones).
    virtual std::optional<HeroHit> HitHero() { return std::nullopt; }
    // Raises OnRelease with the projectile as sender and argument, once per flight.
    virtual void RaiseOnReleaseEvent() { PublishRelease(); }
    // The owner or the run's end takes it back.
    void ReturnProjectileToPool() { RaiseOnReleaseEvent(); }

    EnemyProjectileType ProjectileType() const { return type_; }
    // Whether this flight has been released.
    bool Released() const { return released_; }

    ReleaseEvent OnRelease;

    // Written by projectiles that time their own release; nothing reads it.
    float releaseTimer = 0.0f;

protected:
    // Each hand-out by the pool (which switches the projectile on) starts a new flight.
    void OnEnable() override { released_ = false; }

    void PublishRelease() {
        if (released_) {
            return;
        }
        released_ = true;
        OnRelease.Invoke(*this, *this);
    }

private:
    EnemyProjectileType type_;
    bool released_ = false;
};

} // namespace vexium

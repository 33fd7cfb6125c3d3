#pragma once

#include "core/events/MulticastEvent.h"
#include "enemies/EnemyProjectileType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace vexium {

// Base of every projectile an enemy or boss fires. The projectile pool hands it out, places it and
// calls ShootProjectile; it goes back by raising OnRelease, to which the pool alone listens while
// the projectile is out (so a release with nobody listening does nothing).
class EnemyProjectileBase : public engine::Component {
public:
    // (sender, projectile).
    using ReleaseEvent = MulticastEvent<EnemyProjectileBase&, EnemyProjectileBase&>;

    explicit EnemyProjectileBase(EnemyProjectileType type) : type_(type) {}

    // Starts the flight; landing marks and zones get a zero direction.
    virtual void ShootProjectile(engine::Vector2 direction) = 0;
    // Raises OnRelease with the projectile as sender and argument.
    virtual void RaiseOnReleaseEvent() { OnRelease.Invoke(*this, *this); }
    // The owner or the run's end takes it back.
    void ReturnProjectileToPool() { RaiseOnReleaseEvent(); }

    EnemyProjectileType ProjectileType() const { return type_; }

    ReleaseEvent OnRelease;

private:
    EnemyProjectileType type_;
};

} // namespace vexium

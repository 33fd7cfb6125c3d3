#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"
#include "weapons/ProjectileController.h"

namespace vexium {

// A hero bullet (not a clone's) hit an enemy; the piercing and bouncing powers take it from there.
class HeroProjectileDealtDamageEvent : public IObserverEvent {
public:
    HeroProjectileDealtDamageEvent(vexium::ProjectileController& projectile, EnemyDamageable& enemy)
        : projectileController_(projectile), attachedEnemyDamageable_(enemy) {}

    // Each nullptr once its object is destroyed.
    vexium::ProjectileController* ProjectileController() const { return projectileController_.Get(); }
    EnemyDamageable* AttachedEnemyDamageable() const { return attachedEnemyDamageable_.Get(); }

private:
    engine::Ref<vexium::ProjectileController> projectileController_;
    engine::Ref<EnemyDamageable> attachedEnemyDamageable_;
};

} // namespace vexium

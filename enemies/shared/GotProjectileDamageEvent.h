#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/Object.h"

namespace vexium {

// An enemy took a hit from a hero bullet (not a clone's) or a melee strike; the on-hit powers react.
class GotProjectileDamageEvent : public IObserverEvent {
public:
    explicit GotProjectileDamageEvent(Damageable& enemyDamageable) : enemyDamageable_(enemyDamageable) {}

    // The enemy's damage intake (the weapons strike it through the base); nullptr once the enemy's
    // object is destroyed.
    Damageable* EnemyDamageable() const { return enemyDamageable_.Get(); }

private:
    engine::Ref<Damageable> enemyDamageable_;
};

} // namespace vexium

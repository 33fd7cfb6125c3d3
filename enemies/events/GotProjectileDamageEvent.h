#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"

namespace vexium {

// An enemy took a hit from a hero bullet (not a clone's) or a melee strike; the on-hit powers react.
class GotProjectileDamageEvent : public IObserverEvent {
public:
    explicit GotProjectileDamageEvent(vexium::EnemyDamageable& enemyDamageable)
        : enemyDamageable_(enemyDamageable) {}

    // nullptr once the enemy's object is destroyed.
    vexium::EnemyDamageable* EnemyDamageable() const { return enemyDamageable_.Get(); }

private:
    engine::Ref<vexium::EnemyDamageable> enemyDamageable_;
};

} // namespace vexium

#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"

namespace vexium {

// A ready enemy touched the hero (and made its contact attack, dodged or immune or not).
class HeroGotEnemyMeleeDamageEvent : public IObserverEvent {
public:
    explicit HeroGotEnemyMeleeDamageEvent(vexium::EnemyDamageable& enemy) : enemyDamageable_(enemy) {}

    // nullptr once the enemy's object is destroyed.
    vexium::EnemyDamageable* EnemyDamageable() const { return enemyDamageable_.Get(); }

private:
    engine::Ref<vexium::EnemyDamageable> enemyDamageable_;
};

} // namespace vexium

#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/Object.h"

namespace vexium {

// A ready enemy touched the hero (and made its contact attack, dodged or immune or not).
class HeroGotEnemyMeleeDamageEvent : public IObserverEvent {
public:
    explicit HeroGotEnemyMeleeDamageEvent(Damageable& enemy) : enemyDamageable_(enemy) {}

    // The enemy's damage intake; nullptr once the enemy's object is destroyed.
    Damageable* EnemyDamageable() const { return enemyDamageable_.Get(); }

private:
    engine::Ref<Damageable> enemyDamageable_;
};

} // namespace vexium

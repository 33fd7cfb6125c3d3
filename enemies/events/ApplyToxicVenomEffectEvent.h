#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"

namespace vexium {

// A tick of the toxic venom on a living enemy that carries it, every 0.5 s of game time: the venom
// augment hurts the enemies around it.
class ApplyToxicVenomEffectEvent : public IObserverEvent {
public:
    explicit ApplyToxicVenomEffectEvent(EnemyDamageable& targetEnemy) : targetEnemy_(targetEnemy) {}

    // nullptr once the enemy's object is destroyed.
    EnemyDamageable* TargetEnemy() const { return targetEnemy_.Get(); }

private:
    engine::Ref<EnemyDamageable> targetEnemy_;
};

} // namespace vexium

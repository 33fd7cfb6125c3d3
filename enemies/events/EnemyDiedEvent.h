#pragma once

#include "core/events/IObserverEvent.h"
#include "core/types/EnemyDeathReasonType.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"

namespace vexium {

// An enemy died: published after the death channel and the enemy's own died event, before it goes
// back to its pool. A boss publishes it at the end of its death sequence.
class EnemyDiedEvent : public IObserverEvent {
public:
    EnemyDiedEvent(EnemyDamageable& diedEnemyDamageable, vexium::EnemyDeathReasonType reason)
        : diedEnemyDamageable_(diedEnemyDamageable), enemyDeathReasonType_(reason) {}

    // nullptr once the enemy's object is destroyed.
    EnemyDamageable* DiedEnemyDamageable() const { return diedEnemyDamageable_.Get(); }
    vexium::EnemyDeathReasonType EnemyDeathReasonType() const { return enemyDeathReasonType_; }

private:
    engine::Ref<EnemyDamageable> diedEnemyDamageable_;
    vexium::EnemyDeathReasonType enemyDeathReasonType_;
};

} // namespace vexium

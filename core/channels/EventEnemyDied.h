#pragma once

#include "core/channels/EventEnemyDiedConfig.h"
#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// The death of an enemy: the death poofs, the wave spawner, the loot, the run statistics and the
// HUD listen.
class EventEnemyDied : public HandlerEventChannel<EventEnemyDiedConfig> {
public:
    // The raisers pass the experience size before the frozen flag, the record keeps them the other
    // way round; each argument lands in the field of its own name.
    void RaiseEvent(engine::Ref<EnemyController> obj, EnemyDeathType deathType, float poofSize,
                    KilledEnemyType killedEnemyType, EnemyDeathReasonType enemyDeathReasonType,
                    ExperienceLootType experienceLootType, bool hasBeenFrozen) {
        EventEnemyDiedConfig config;
        config.Obj = obj;
        config.DeathType = deathType;
        config.PoofSize = poofSize;
        config.KilledEnemyType = killedEnemyType;
        config.EnemyDeathReasonType = enemyDeathReasonType;
        config.HasBeenFrozen = hasBeenFrozen;
        config.ExperienceLootType = experienceLootType;
        Raise(config);
    }
};

} // namespace vexium

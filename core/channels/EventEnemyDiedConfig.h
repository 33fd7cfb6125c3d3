#pragma once

#include "core/types/EnemyDeathReasonType.h"
#include "core/types/EnemyDeathType.h"
#include "core/types/ExperienceLootType.h"
#include "core/types/KilledEnemyType.h"
#include "engine/core/Object.h"

namespace vexium {

class EnemyController;

// The death of one enemy.
struct EventEnemyDiedConfig {
    // The enemy that died; reads as absent once its object is destroyed.
    engine::Ref<EnemyController> Obj;
    // Colour of the death animation to play.
    EnemyDeathType DeathType = EnemyDeathType::Blue;
    // Scale of the death animation.
    float PoofSize = 0.0f;
    vexium::KilledEnemyType KilledEnemyType = vexium::KilledEnemyType::Simple;
    // What killed it.
    vexium::EnemyDeathReasonType EnemyDeathReasonType = vexium::EnemyDeathReasonType::Simple;
    // The enemy was frozen when it died.
    bool HasBeenFrozen = false;
    // The size of the experience pickup it drops.
    vexium::ExperienceLootType ExperienceLootType = vexium::ExperienceLootType::Low;
};

} // namespace vexium

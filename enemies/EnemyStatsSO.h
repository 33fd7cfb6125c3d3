#pragma once

#include "core/types/EnemyDeathType.h"
#include "core/types/ExperienceLootType.h"

namespace vexium {

// The base stats of one enemy kind, before the run's percentages and the location's multipliers.
struct EnemyStatsSO {
    // Base hidden gold of a kill.
    int hiddenGoldAmount = 2;
    // Colour of the death poof.
    EnemyDeathType deathType = EnemyDeathType::Blue;
    // Base contact damage.
    int damage = 0;
    // Seconds between contact hits.
    float attackSpeed = 0.0f;
    // World units per second.
    float moveSpeed = 0.0f;
    int maxHP = 0;
    // Scale of the death poof.
    float poofSize = 0.0f;
    // Size of the experience pickup dropped at death.
    vexium::ExperienceLootType experienceLootType = vexium::ExperienceLootType::Low;
};

} // namespace vexium

#pragma once

#include "enemies/EnemyType.h"

namespace vexium {

// One entry of a wave: how many enemies of a kind it spawns, and whether they are the location's
// last boss (the first of them to die wins the run).
struct EnemyConfig {
    EnemyType type = EnemyType::Bluo;
    int count = 0;
    bool isLastBoss = false;
};

} // namespace vexium

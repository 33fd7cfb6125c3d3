#pragma once

#include "enemies/EnemyType.h"

namespace vexium {

// One entry of a wave: how many enemies of a kind it spawns, whether they are the location's last
// boss (the first of them to die wins the run), and the loot amount range of the golden Greno kinds.
struct EnemyConfig {
    EnemyType type = EnemyType::Bluo;
    int count = 0;
    bool isLastBoss = false;
    int minRewardCount = 0;
    int maxRewardCount = 0;
};

} // namespace vexium

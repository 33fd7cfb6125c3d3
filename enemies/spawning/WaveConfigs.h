#pragma once

#include "enemies/spawning/EnemyConfig.h"

#include <vector>

namespace vexium {

// One wave of a location: its entries in the order they were written.
struct WaveConfigs {
    std::vector<EnemyConfig> enemyConfigs;
};

} // namespace vexium

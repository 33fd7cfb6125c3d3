#pragma once

#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "enemies/shared/TextConfig.h"

#include <memory>
#include <vector>

namespace vexium {

// The spawn order of one wave: one copy of an entry per enemy it spawns.
using WaveSpawnList = std::vector<std::shared_ptr<const EnemyConfig>>;

// One wave of a location: its entries in the order they were written, its pace and on-screen cap,
// its texts and multipliers, the hearts placed once its last enemy is out, and its spawn order. Every
// copy of a wave shares one spawn order, which the location's config rebuilds at each run start.
struct WaveConfigs {
    std::vector<EnemyConfig> enemyConfigs;
    // Base of the wave's cap of enemies on screen.
    int maxEnemyOnScreen = 0;
    // Seconds before each spawn of the wave.
    float secondsBetweenSpawnEnemies = 0.0f;
    TextConfig textConfig = {};
    // The next wave starts without waiting for this one's enemies to die.
    bool startNextBeforeCurrentFinished = false;
    bool overrideModifiers = false;
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemiesParamsModifiers = nullptr;
    bool hasHearts = false;
    int heartsCount = 0;
    int healAmount = 0;
    std::shared_ptr<WaveSpawnList> spawnList = std::make_shared<WaveSpawnList>();

    // The wave's own multipliers when it brings them; none otherwise.
    std::shared_ptr<const LocationEnemiesParamsModifiers> EnemiesParamsModifiers() const {
        return overrideModifiers ? locationEnemiesParamsModifiers : nullptr;
    }
};

} // namespace vexium

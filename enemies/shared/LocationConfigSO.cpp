/*
 * Counts a location's enemies and turns each wave's entries into a shuffled list of single spawns,
 * one element per enemy.
 */
#include "enemies/shared/LocationConfigSO.h"

#include "core/utilities/ListExtension.h"

#include <memory>

namespace vexium {

int LocationConfigSO::GetTotalEnemiesCount() const {
    int total = 0;
    for (const WaveConfigs& wave : waveConfigs) {
        for (const EnemyConfig& entry : wave.enemyConfigs) {
            if (entry.count > 0) {
                total += entry.count;
            }
        }
    }
    return total;
}

std::vector<WaveConfigs>& LocationConfigSO::GetWaveConfigs(engine::Random& random) {
    for (WaveConfigs& wave : waveConfigs) {
        WaveSpawnList copies;
        for (const EnemyConfig& entry : wave.enemyConfigs) {
            for (int i = 0; i < entry.count; ++i) {
                copies.push_back(std::make_shared<const EnemyConfig>(entry));
            }
        }
        ListExtension::Shuffle(copies, random);
        if (!wave.spawnList) {
            wave.spawnList = std::make_shared<WaveSpawnList>();
        }
        // The list is emptied and refilled in place, so every holder of the same pointer sees the
        // new order. An entry with a count of 3 has given three elements, one of 0 or less none.
        wave.spawnList->clear();
        wave.spawnList->insert(wave.spawnList->end(), copies.begin(), copies.end());
    }
    return waveConfigs;
}

} // namespace vexium

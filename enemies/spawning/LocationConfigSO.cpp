/*
 * Sums the entry counts over all waves; a zero or negative count adds nothing, so 3, 0 and -2 give
 * 3.
 */
#include "enemies/spawning/LocationConfigSO.h"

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

} // namespace vexium

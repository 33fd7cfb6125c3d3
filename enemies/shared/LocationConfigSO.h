#pragma once

#include "enemies/shared/LocationType.h"
#include "enemies/shared/SpawnPoint.h"
#include "enemies/shared/WaveConfigs.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Random;
}

namespace vexium {

// The config of one location: its kind and its waves. The spawn points and the centre are the
// scene's own, copied in by the location at every run start so the services that read the config
// find them.
class LocationConfigSO {
public:
    LocationType locationType = LocationType::Labs;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;
    engine::Ref<SpawnPoint> centerSpawnPoint;
    // Seconds of pause after a wave.
    float secondsBetweenWaves = 0.0f;
    std::vector<WaveConfigs> waveConfigs;

    LocationType AttachedLocationType() const { return locationType; }
    // The sum of every entry's count over all waves; entries of 0 or less add nothing.
    int GetTotalEnemiesCount() const;
    // Rebuilds every wave's spawn order afresh (one copy of each entry per enemy it spawns, in a
    // new random order) and gives the config's own waves.
    std::vector<WaveConfigs>& GetWaveConfigs(engine::Random& random);
};

} // namespace vexium

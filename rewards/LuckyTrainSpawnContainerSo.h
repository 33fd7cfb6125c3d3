#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/shared/LocationType.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One part of a location's lucky-case schedule: `SpawnCount` cases while the share of the location's
// counted enemies killed lies in [min, max).
struct LuckyTrainSpawnUnit {
    float minSpawnKillPercentage = 0.0f;
    float maxSpawnKillPercentage = 0.0f;
    int spawnCount = 0;

    float MinSpawnKillPercentage() const { return minSpawnKillPercentage; }
    float MaxSpawnKillPercentage() const { return maxSpawnKillPercentage; }
    int SpawnCount() const { return spawnCount; }
    // The share clamped to [0, 1], within [min, max).
    bool IsInRange(float percentage) const {
        const float share = std::clamp(percentage, 0.0f, 1.0f);
        return minSpawnKillPercentage <= share && share < maxSpawnKillPercentage;
    }
};

// A location's lucky-case schedule.
struct LuckyTrainSpawnConfigSo {
    LocationType locationType = LocationType::Labs;
    std::vector<LuckyTrainSpawnUnit> luckyTrainSpawnUnits;

    LocationType AttachedLocationType() const { return locationType; }
    std::size_t Count() const { return luckyTrainSpawnUnits.size(); }
    const LuckyTrainSpawnUnit& operator[](std::size_t index) const { return luckyTrainSpawnUnits.at(index); }
};

// The lucky-case schedules of every location, and the least number of kills between two cases of
// one unit.
class LuckyTrainSpawnContainerSo {
public:
    static constexpr std::string_view kAssetPath = "Rewards/LuckyTrainSpawn";
    static constexpr int DefaultMinSpawnEnemiesDelay = 2;

    using SchedulesTable = GenericDictionary<LocationType, std::shared_ptr<const LuckyTrainSpawnConfigSo>>;

    LuckyTrainSpawnContainerSo() = default;
    LuckyTrainSpawnContainerSo(int minSpawnEnemiesDelay, SchedulesTable schedules, bool activationPossible)
        : minSpawnEnemiesDelay_(minSpawnEnemiesDelay), luckyTrainConfigsDict_(std::move(schedules)),
          activationPossible_(activationPossible) {}

    // Throws for a missing field, an unknown location, a share outside [0, 1], a window whose
    // minimum lies above its maximum, a negative count, or a delay below 1.
    static LuckyTrainSpawnContainerSo FromJson(const nlohmann::json& json);

    int MinSpawnEnemiesDelay() const { return minSpawnEnemiesDelay_; }
    bool ContainsKey(LocationType type) const { return luckyTrainConfigsDict_.ContainsKey(type); }
    const std::shared_ptr<const LuckyTrainSpawnConfigSo>& operator[](LocationType type) const {
        return luckyTrainConfigsDict_[type];
    }
    // The schedule's switch, kept with the schedules.
    bool ActivationPossible() const { return activationPossible_; }

private:
    int minSpawnEnemiesDelay_ = DefaultMinSpawnEnemiesDelay;
    SchedulesTable luckyTrainConfigsDict_;
    bool activationPossible_ = false;
};

} // namespace vexium

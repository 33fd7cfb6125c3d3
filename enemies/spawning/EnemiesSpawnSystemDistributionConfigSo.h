#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// How centre-spawning bosses find a free place on the ring round the centre when another one
// already stands there, read from "Data/EnemiesSpawnDistribution".
class EnemiesSpawnSystemDistributionConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Data/EnemiesSpawnDistribution";

    // Names of the physics layers on which a ring position counts as blocked.
    const std::vector<std::string>& ProhibitedLayers() const { return prohibitedLayers_; }
    // How many ring positions are tried.
    int CriticalAmount() const { return criticalAmount_; }
    // Radius of the blocked test, in world units.
    float CheckSpawnAvailableRadius() const { return checkSpawnAvailableRadius_; }

    // The built-in values, with an error logged, when the file is missing or not sound.
    static EnemiesSpawnSystemDistributionConfigSo Load(const engine::Resources& assets);
    // Throws std::exception for an unsound file; fields left out keep their built-in values.
    static EnemiesSpawnSystemDistributionConfigSo FromJson(const nlohmann::json& json);

private:
    std::vector<std::string> prohibitedLayers_;
    int criticalAmount_ = 50;
    float checkSpawnAvailableRadius_ = 0.2f;
};

} // namespace vexium

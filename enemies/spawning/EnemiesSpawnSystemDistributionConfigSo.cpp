/*
 * Loads the settings for placing centre-spawning bosses, falling back to a default-constructed
 * config when loading yields nothing. Parsing starts from the built-in values and overwrites only
 * the fields it finds, each number checked against its range.
 */
#include "enemies/spawning/EnemiesSpawnSystemDistributionConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

EnemiesSpawnSystemDistributionConfigSo
EnemiesSpawnSystemDistributionConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<EnemiesSpawnSystemDistributionConfigSo>(assets, kAssetPath, "Spawn distribution")
        .value_or(EnemiesSpawnSystemDistributionConfigSo{});
}

EnemiesSpawnSystemDistributionConfigSo
EnemiesSpawnSystemDistributionConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    EnemiesSpawnSystemDistributionConfigSo config;
    if (const std::optional<engine::JsonValue> layers = root.Find("prohibitedLayers")) {
        for (const engine::JsonValue& layer : layers->Elements()) {
            config.prohibitedLayers_.push_back(layer.String());
        }
    }
    if (const std::optional<engine::JsonValue> tries = root.Find("criticalAmount")) {
        // The lower bound of 1 makes the ring search test at least one position before it settles
        // for an untested one.
        config.criticalAmount_ = tries->IntIn(1, 100000);
    }
    if (const std::optional<engine::JsonValue> radius = root.Find("checkSpawnAvailableRadius")) {
        config.checkSpawnAvailableRadius_ = radius->FloatIn(0.0f, 100.0f);
    }
    return config;
}

} // namespace vexium

#include "enemies/spawning/EnemiesSpawnSystemDistributionConfigSo.h"

#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

EnemiesSpawnSystemDistributionConfigSo
EnemiesSpawnSystemDistributionConfigSo::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Spawn distribution: could not be read: " + read.error);
        return {};
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Spawn distribution: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return {};
    }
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
        config.criticalAmount_ = tries->IntIn(1, 100000);
    }
    if (const std::optional<engine::JsonValue> radius = root.Find("checkSpawnAvailableRadius")) {
        config.checkSpawnAvailableRadius_ = radius->FloatIn(0.0f, 100.0f);
    }
    return config;
}

} // namespace vexium

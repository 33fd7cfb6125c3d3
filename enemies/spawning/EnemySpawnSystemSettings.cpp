#include "enemies/spawning/EnemySpawnSystemSettings.h"

#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

namespace {

EventCameraShakeConfig ReadShake(const engine::JsonValue& json) {
    return {json["duration"].Float(), json["amplitude"].Float(), json["frequency"].Float()};
}

} // namespace

EnemySpawnSystemSettings EnemySpawnSystemSettings::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Enemy spawn system: could not be read: " + read.error);
        return {};
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Enemy spawn system: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return {};
    }
}

EnemySpawnSystemSettings EnemySpawnSystemSettings::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    EnemySpawnSystemSettings settings;
    settings.dividorDivision = root["dividorDivision"].Int();
    settings.maxDivision = root["maxDivision"].Int();
    settings.miniBossDivision = root["miniBossDivision"].Int();
    settings.miniBossMaxDivision = root["miniBossMaxDivision"].Int();
    settings.cameraShakeConfig1 = ReadShake(root["cameraShakeConfig1"]);
    settings.cameraShakeConfig2 = ReadShake(root["cameraShakeConfig2"]);
    return settings;
}

} // namespace vexium

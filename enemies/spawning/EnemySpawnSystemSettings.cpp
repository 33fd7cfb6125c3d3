#include "enemies/spawning/EnemySpawnSystemSettings.h"

#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

namespace {

constexpr int kMaxDivisions = 10;

EventCameraShakeConfig ReadShake(const engine::JsonValue& json) {
    return {json["duration"].FloatIn(0.0f, 60.0f), json["amplitude"].FloatIn(0.0f, 100.0f),
            json["frequency"].FloatIn(0.0f, 1000.0f)};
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
    // Each split doubles a family: beyond a handful of splits the copies would flood any location.
    settings.dividorDivision = root["dividorDivision"].IntIn(0, kMaxDivisions);
    settings.maxDivision = root["maxDivision"].IntIn(0, kMaxDivisions);
    settings.miniBossDivision = root["miniBossDivision"].IntIn(0, kMaxDivisions);
    settings.miniBossMaxDivision = root["miniBossMaxDivision"].IntIn(0, kMaxDivisions);
    settings.cameraShakeConfig1 = ReadShake(root["cameraShakeConfig1"]);
    settings.cameraShakeConfig2 = ReadShake(root["cameraShakeConfig2"]);
    return settings;
}

} // namespace vexium

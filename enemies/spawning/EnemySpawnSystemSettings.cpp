/*
 * Turns the spawner's tuning file into a settings value. Load passes the asset path to the shared
 * data-file loader and falls back to a default-constructed value, while FromJson reads the fields
 * by name and uses one helper for both shake blocks. The range each number is read with stands
 * beside its name.
 */
#include "enemies/spawning/EnemySpawnSystemSettings.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

constexpr int kMaxDivisions = 10;

EventCameraShakeConfig ReadShake(const engine::JsonValue& json) {
    // The braces fill the config by position, so duration, amplitude and frequency must stay in
    // the order of its fields.
    return {json["duration"].FloatIn(0.0f, 60.0f), json["amplitude"].FloatIn(0.0f, 100.0f),
            json["frequency"].FloatIn(0.0f, 1000.0f)};
}

} // namespace

EnemySpawnSystemSettings EnemySpawnSystemSettings::Load(const engine::Resources& assets) {
    return LoadDataFile<EnemySpawnSystemSettings>(assets, kAssetPath, "Enemy spawn system")
        .value_or(EnemySpawnSystemSettings{});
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

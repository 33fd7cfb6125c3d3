#include "enemies/spawning/LocationLayout.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

namespace {

engine::Vector2 ReadPoint(const nlohmann::json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

std::vector<engine::Vector2> ReadPoints(const nlohmann::json& json) {
    std::vector<engine::Vector2> points;
    for (const nlohmann::json& point : json) {
        points.push_back(ReadPoint(point));
    }
    return points;
}

WaveConfigs ReadWave(const nlohmann::json& json) {
    WaveConfigs wave;
    for (const nlohmann::json& entry : json.at("enemyConfigs")) {
        EnemyConfig config;
        config.type = EnumExtensions::ParseEnum<EnemyType>(entry.at("type").get<std::string>());
        config.count = entry.at("count").get<int>();
        config.isLastBoss = entry.value("isLastBoss", false);
        wave.enemyConfigs.push_back(config);
    }
    return wave;
}

} // namespace

LocationLayout LocationLayout::FromJson(const nlohmann::json& json) {
    LocationLayout layout;
    layout.name = json.at("name").get<std::string>();
    layout.type = EnumExtensions::ParseEnum<LocationType>(json.at("type").get<std::string>());
    layout.center = ReadPoint(json.at("center"));
    layout.spawnPoints = ReadPoints(json.at("spawnPoints"));
    layout.enemySpawnArea = ReadPoints(json.at("enemySpawnArea"));
    layout.cameraBorders = ReadPoints(json.at("cameraBorders"));
    layout.cameraHeight = json.value("cameraHeight", layout.cameraHeight);
    for (const nlohmann::json& wall : json.at("walls")) {
        layout.walls.push_back({ReadPoint(wall.at("center")), ReadPoint(wall.at("size"))});
    }
    layout.secondsBetweenWaves = json.value("secondsBetweenWaves", 0.0f);
    for (const nlohmann::json& wave : json.at("waves")) {
        layout.waves.push_back(ReadWave(wave));
    }
    return layout;
}

std::optional<LocationLayouts> LocationLayouts::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Locations: \"" + std::string(kAssetPath) + "\" could not be read");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Locations: \"" + std::string(kAssetPath) + "\" is not sound: " + error.what());
        return std::nullopt;
    }
}

LocationLayouts LocationLayouts::FromJson(const nlohmann::json& json) {
    LocationLayouts layouts;
    for (const nlohmann::json& location : json.at("locations")) {
        layouts.locations.push_back(LocationLayout::FromJson(location));
    }
    layouts.treasureHunter = LocationLayout::FromJson(json.at("treasureHunter"));
    return layouts;
}

} // namespace vexium

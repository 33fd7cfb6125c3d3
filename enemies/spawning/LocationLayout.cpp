/*
 * Reads the locations file into plain layout values. Load fetches the JSON, FromJson walks the
 * location list and the separate arena, and both go through the same layout reader, which in turn
 * uses the point and wave readers. A reader that meets unsound data throws, and Load turns that
 * into a logged error and an empty result.
 */
#include "enemies/spawning/LocationLayout.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>

namespace vexium {

namespace {

engine::Vector2 ReadPoint(const engine::JsonValue& json) {
    const std::vector<engine::JsonValue> xy = json.Elements();
    if (xy.size() != 2) {
        // Fail must not return, because the indexing below needs exactly two elements.
        json.Fail("must be a point [x, y]");
    }
    return {xy[0].Float(), xy[1].Float()};
}

std::vector<engine::Vector2> ReadPoints(const engine::JsonValue& json) {
    std::vector<engine::Vector2> points;
    for (const engine::JsonValue& point : json.Elements()) {
        points.push_back(ReadPoint(point));
    }
    return points;
}

WaveConfigs ReadWave(const engine::JsonValue& json) {
    WaveConfigs wave;
    for (const engine::JsonValue& entry : json["enemyConfigs"].Elements()) {
        EnemyConfig config;
        config.type = JsonEnumField<EnemyType>(entry["type"]);
        // The type and count have no fallback, unlike the three fields after them. No lower bound
        // is set here; the location's enemy total leaves out counts of zero or less.
        config.count = entry["count"].Int();
        config.isLastBoss = entry.BoolOr("isLastBoss", false);
        config.minRewardCount = entry.IntOr("minRewardCount", 0);
        config.maxRewardCount = entry.IntOr("maxRewardCount", 0);
        wave.enemyConfigs.push_back(config);
    }
    return wave;
}

LocationLayout ReadLayout(const engine::JsonValue& json) {
    LocationLayout layout;
    layout.name = json["name"].String();
    layout.type = JsonEnumField<LocationType>(json["type"]);
    layout.center = ReadPoint(json["center"]);
    layout.spawnPoints = ReadPoints(json["spawnPoints"]);
    layout.enemySpawnArea = ReadPoints(json["enemySpawnArea"]);
    layout.cameraBorders = ReadPoints(json["cameraBorders"]);
    // Passing the field's own value as the fallback keeps the default height in one place, the
    // struct.
    layout.cameraHeight = json.FloatOr("cameraHeight", layout.cameraHeight);
    for (const engine::JsonValue& wall : json["walls"].Elements()) {
        layout.walls.push_back({ReadPoint(wall["center"]), ReadPoint(wall["size"])});
    }
    layout.secondsBetweenWaves = json.FloatOr("secondsBetweenWaves", 0.0f);
    for (const engine::JsonValue& wave : json["waves"].Elements()) {
        layout.waves.push_back(ReadWave(wave));
    }
    return layout;
}

} // namespace

LocationLayout LocationLayout::FromJson(const nlohmann::json& json) {
    return ReadLayout(engine::JsonValue(json));
}

std::optional<LocationLayouts> LocationLayouts::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Locations: could not be read: " + read.error);
        return std::nullopt;
    }
    // One exception from any depth discards everything read so far, so a caller gets the complete
    // set of locations or nothing, never a shortened list.
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Locations: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return std::nullopt;
    }
}

LocationLayouts LocationLayouts::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    LocationLayouts layouts;
    for (const engine::JsonValue& location : root["locations"].Elements()) {
        layouts.locations.push_back(ReadLayout(location));
    }
    // The arena uses the same format as a list entry but is kept apart, so code that walks the
    // locations does not meet it.
    layouts.treasureHunter = ReadLayout(root["treasureHunter"]);
    return layouts;
}

} // namespace vexium

#pragma once

#include "enemies/spawning/LocationType.h"
#include "enemies/spawning/WaveConfigs.h"
#include "engine/math/Vector.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// One wall of a location: an axis-aligned box.
struct LocationWall {
    engine::Vector2 center;
    engine::Vector2 size;
};

// How one location is laid out in the scene: everything its scene object is built from.
struct LocationLayout {
    std::string name;
    LocationType type = LocationType::Labs;
    engine::Vector2 center;
    std::vector<engine::Vector2> spawnPoints;
    std::vector<engine::Vector2> enemySpawnArea;
    std::vector<engine::Vector2> cameraBorders;
    float cameraHeight = 6.0f;
    std::vector<LocationWall> walls;
    float secondsBetweenWaves = 0.0f;
    std::vector<WaveConfigs> waves;

    // Throws std::exception for an incomplete entry.
    static LocationLayout FromJson(const nlohmann::json& json);
};

// The chapter's locations in list order and the Treasure Hunter arena, read from "Data/Locations".
struct LocationLayouts {
    static constexpr std::string_view kAssetPath = "Data/Locations";

    std::vector<LocationLayout> locations;
    LocationLayout treasureHunter;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<LocationLayouts> Load(const engine::Resources& assets);
    // Throws std::exception for an incomplete file.
    static LocationLayouts FromJson(const nlohmann::json& json);
};

} // namespace vexium

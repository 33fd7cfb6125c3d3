#pragma once

#include "enemies/shared/LocationType.h"
#include "enemies/shared/WaveConfigs.h"
#include "engine/math/Vector.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// One wall of a location: a box around its centre, or an open line through points given around it;
// either may be turned (degrees, anticlockwise).
struct LocationWall {
    enum class Shape { Box, Edge };

    Shape shape = Shape::Box;
    engine::Vector2 center;
    engine::Vector2 size;
    float rotation = 0.0f;
    std::vector<engine::Vector2> points;
};

// The outline of a patch of a location: a box (which may be turned) or a circle.
struct LocationArea {
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    engine::Vector2 center;
    engine::Vector2 size;
    float radius = 0.0f;
    float rotation = 0.0f;
};

// Something inside a location that stops the hero and the enemies: a box or a round pillar. An
// "Obstacle" also stops bullets; a "SoftObstacle" lets them fly over.
struct LocationObstacle : LocationArea {
    std::string tag = "Obstacle";
};

// A patch of a location that slows the hero down while it walks through it, and how many percent
// of its speed the hero loses there (below 100).
struct LocationSlowZone : LocationArea {
    float slowFactor = 0.0f;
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
    std::vector<LocationObstacle> obstacles;
    std::vector<LocationSlowZone> slowZones;
    float secondsBetweenWaves = 0.0f;
    std::vector<WaveConfigs> waves;

    // Throws std::exception for an incomplete entry, one without walls, or a number outside its use (a
    // count, a cap or a size below what it can be, a pause below 0, a slow of 100 % or more).
    static LocationLayout FromJson(const nlohmann::json& json);
};

// The chapter's locations in list order (the order of their kinds) and the Treasure Hunter arena,
// each read from its own data file, "Locations/<kind>" (e.g. "Locations/Labs").
struct LocationLayouts {
    static constexpr std::string_view kAssetFolder = "Locations/";

    std::vector<LocationLayout> locations;
    LocationLayout treasureHunter;

    // The data file of a kind's location.
    static std::string AssetPath(LocationType type);
    // Every file the layouts are read from, chapter first.
    static std::vector<std::string> AssetPaths();
    // Nothing, with an error naming the file logged, when a file is missing or not sound.
    static std::optional<LocationLayouts> Load(const engine::Resources& assets);
};

} // namespace vexium

/*
 * Reads the locations' data files into layouts and rejects values that the run could not use. Load
 * goes through the named location kinds, derives each file's path from the kind's name and parses
 * it through FromJson, which descends from the layout to its walls, patches, waves and spawn
 * entries. A reader that meets a bad value calls Fail on the JSON value concerned, which ends the
 * parse, so the code after such a check relies on it having passed. Optional fields that are
 * absent keep the defaults of their structs. Loading is all or nothing: one bad file leaves no
 * layouts at all.
 */
#include "enemies/shared/LocationLayout.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <memory>

namespace vexium {

namespace {

// Beyond these a wave or a location would be no use to anyone: more enemies than any screen holds,
// a pause of hours.
constexpr int kMaxEntryCount = 1000;
// Upper limits for the optional and required numbers of a wave; a value beyond its limit is
// refused, not clamped.
constexpr int kMaxOnScreen = 500;
constexpr int kMaxHearts = 100;
constexpr int kMaxHeal = 100000;
constexpr int kMaxRewardCount = 100;
constexpr float kMaxPauseSeconds = 600.0f;
constexpr float kMaxModifier = 1000.0f;

// The name found here is also the last part of the data file's path, so renaming a kind in its
// name table means renaming its file. A kind without an entry gives "Undefined".
std::string_view NameOf(LocationType type) {
    for (const EnumNameEntry<LocationType>& kind : EnumNames<LocationType>::entries) {
        if (kind.value == type) {
            return kind.name;
        }
    }
    return "Undefined";
}

engine::Vector2 ReadPoint(const engine::JsonValue& json) {
    const std::vector<engine::JsonValue> xy = json.Elements();
    // The size has to be checked before the indexing below; a list of one or three numbers is
    // refused as well.
    if (xy.size() != 2) {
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

engine::Vector2 ReadSize(const engine::JsonValue& json) {
    const engine::Vector2 size = ReadPoint(json);
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        json.Fail("a size must be above 0 both ways");
    }
    return size;
}

std::shared_ptr<const LocationEnemiesParamsModifiers> ReadModifiers(const engine::JsonValue& json,
                                                                    bool overrideModifiers) {
    // Multipliers that are present are read and checked even when the override flag is off; only
    // their absence depends on the flag. Null means that the entry or wave has none of its own.
    const std::optional<engine::JsonValue> modifiers = json.Find("locationEnemiesParamsModifiers");
    if (!modifiers) {
        if (overrideModifiers) {
            json["locationEnemiesParamsModifiers"].Fail("an entry that overrides the multipliers needs them");
        }
        return nullptr;
    }
    // Factors on the enemies' health and damage: 0 would make them die at once or do no harm.
    return std::make_shared<const LocationEnemiesParamsModifiers>(
        (*modifiers)["hpModifier"].FloatIn(0.01f, kMaxModifier),
        (*modifiers)["damageModifier"].FloatIn(0.0f, kMaxModifier));
}

EnemyConfig ReadEntry(const engine::JsonValue& json) {
    EnemyConfig config;
    config.type = JsonEnumField<EnemyType>(json["type"]);
    // The count starts at 1 here, so a file cannot hold an entry that spawns nothing.
    config.count = json["count"].IntIn(1, kMaxEntryCount);
    config.isLastBoss = json.BoolOr("isLastBoss", false);
    config.overrideModifiers = json.BoolOr("overrideModifiers", false);
    config.locationEnemiesParamsModifiers = ReadModifiers(json, config.overrideModifiers);
    if (const std::optional<engine::JsonValue> least = json.Find("minRewardCount")) {
        config.minRewardCount = least->IntIn(0, kMaxRewardCount);
    }
    if (const std::optional<engine::JsonValue> most = json.Find("maxRewardCount")) {
        // The least count has to be read first, as it is the lower limit of this one: with a least
        // of 3, a most of 2 is refused and 3 is accepted. If the file gives no least count, the
        // struct's default is the limit.
        config.maxRewardCount = most->IntIn(config.minRewardCount, kMaxRewardCount);
    }
    return config;
}

WaveConfigs ReadWave(const engine::JsonValue& json) {
    WaveConfigs wave;
    // The entries keep the file's order here; the order of spawning is drawn later by
    // GetWaveConfigs.
    for (const engine::JsonValue& entry : json["enemyConfigs"].Elements()) {
        wave.enemyConfigs.push_back(ReadEntry(entry));
    }
    wave.maxEnemyOnScreen = json["maxEnemyOnScreen"].IntIn(0, kMaxOnScreen);
    wave.secondsBetweenSpawnEnemies = json["secondsBetweenSpawnEnemies"].FloatIn(0.0f, kMaxPauseSeconds);
    // Either text may be left out and is then empty; without the block both keep the struct's
    // defaults.
    if (const std::optional<engine::JsonValue> texts = json.Find("textConfig")) {
        wave.textConfig.onWaveStartText = texts->StringOr("onWaveStartText", "");
        wave.textConfig.onWaveEndText = texts->StringOr("onWaveEndText", "");
    }
    wave.startNextBeforeCurrentFinished = json.BoolOr("startNextBeforeCurrentFinished", false);
    wave.overrideModifiers = json.BoolOr("overrideModifiers", false);
    // The wave's own multipliers follow the same rule as an entry's, so the flag has to be read
    // before them.
    wave.locationEnemiesParamsModifiers = ReadModifiers(json, wave.overrideModifiers);
    wave.hasHearts = json.BoolOr("hasHearts", false);
    if (const std::optional<engine::JsonValue> hearts = json.Find("heartsCount")) {
        wave.heartsCount = hearts->IntIn(0, kMaxHearts);
    }
    if (const std::optional<engine::JsonValue> heal = json.Find("healAmount")) {
        wave.healAmount = heal->IntIn(0, kMaxHeal);
    }
    return wave;
}

LocationWall ReadWall(const engine::JsonValue& json) {
    LocationWall wall;
    wall.rotation = json.FloatOr("rotation", 0.0f);
    // The presence of "points" makes the wall an edge, and a "size" beside it is not read. An edge
    // may leave out its centre, since its points can be given straight in the location's space; a
    // box needs both centre and size.
    if (const std::optional<engine::JsonValue> points = json.Find("points")) {
        wall.shape = LocationWall::Shape::Edge;
        wall.center = json.Contains("center") ? ReadPoint(json["center"]) : engine::Vector2{};
        wall.points = ReadPoints(*points);
        // Two points make one segment. The inside test and the drawing both go over pairs of
        // neighbours, so a single point would be a wall that neither of them sees.
        if (wall.points.size() < 2) {
            points->Fail("an edge wall needs at least two points");
        }
        return wall;
    }
    wall.center = ReadPoint(json["center"]);
    wall.size = ReadSize(json["size"]);
    return wall;
}

// Where a patch lies and how it is turned; its outline is read after its own values.
void ReadPlace(const engine::JsonValue& json, LocationArea& area) {
    area.center = ReadPoint(json["center"]);
    area.rotation = json.FloatOr("rotation", 0.0f);
}

// A circle when the patch has a radius, else a box of its size.
void ReadOutline(const engine::JsonValue& json, LocationArea& area) {
    // The radius wins when a patch has both a radius and a size; the size is then not read.
    if (json.Contains("radius")) {
        area.shape = LocationArea::Shape::Circle;
        area.radius = json["radius"].FloatAbove(0.0f);
        return;
    }
    area.size = ReadSize(json["size"]);
}

LocationObstacle ReadObstacle(const engine::JsonValue& json) {
    LocationObstacle obstacle;
    ReadPlace(json, obstacle);
    // The struct's own tag is the fallback, so an obstacle without one becomes an "Obstacle" and
    // passes the check below.
    obstacle.tag = json.StringOr("tag", obstacle.tag);
    // The tag ends up on the scene object unchanged, so a misspelt one has to be stopped here.
    if (obstacle.tag != "Obstacle" && obstacle.tag != "SoftObstacle") {
        json["tag"].Fail("an obstacle is an \"Obstacle\" or a \"SoftObstacle\", not \"" + obstacle.tag +
                         "\"");
    }
    ReadOutline(json, obstacle);
    return obstacle;
}

LocationSlowZone ReadSlowZone(const engine::JsonValue& json) {
    LocationSlowZone zone;
    ReadPlace(json, zone);
    // The value is kept so that a failure of the upper limit below is reported on this very field.
    // The range is 0 to just under 100: 99.5 passes, 100 does not.
    const engine::JsonValue factor = json["slowFactor"];
    zone.slowFactor = factor.FloatAtLeast(0.0f);
    // A zone that takes all the hero's speed would hold it for good.
    if (!(zone.slowFactor < 100.0f)) {
        factor.Fail("a slow zone takes less than 100 % of the speed");
    }
    ReadOutline(json, zone);
    return zone;
}

LocationLayout ReadLayout(const engine::JsonValue& json) {
    LocationLayout layout;
    layout.name = json["name"].String();
    layout.type = JsonEnumField<LocationType>(json["type"]);
    layout.center = ReadPoint(json["center"]);
    // These points, like the centre and the two polygons below, are relative to the location's
    // root object, not to the world.
    layout.spawnPoints = ReadPoints(json["spawnPoints"]);
    layout.enemySpawnArea = ReadPoints(json["enemySpawnArea"]);
    layout.cameraBorders = ReadPoints(json["cameraBorders"]);
    if (const std::optional<engine::JsonValue> height = json.Find("cameraHeight")) {
        layout.cameraHeight = height->FloatAbove(0.0f);
    }
    for (const engine::JsonValue& wall : json["walls"].Elements()) {
        layout.walls.push_back(ReadWall(wall));
    }
    // Without walls there is no inside: the location's bounds and its inside test would mean nothing.
    if (layout.walls.empty()) {
        json["walls"].Fail("a location needs at least one wall");
    }
    if (const std::optional<engine::JsonValue> obstacles = json.Find("obstacles")) {
        for (const engine::JsonValue& obstacle : obstacles->Elements()) {
            layout.obstacles.push_back(ReadObstacle(obstacle));
        }
    }
    // Obstacles and slow zones may be missing altogether, unlike walls and waves; their lists then
    // stay empty.
    if (const std::optional<engine::JsonValue> zones = json.Find("slowZones")) {
        for (const engine::JsonValue& zone : zones->Elements()) {
            layout.slowZones.push_back(ReadSlowZone(zone));
        }
    }
    if (const std::optional<engine::JsonValue> pause = json.Find("secondsBetweenWaves")) {
        layout.secondsBetweenWaves = pause->FloatIn(0.0f, kMaxPauseSeconds);
    }
    for (const engine::JsonValue& wave : json["waves"].Elements()) {
        layout.waves.push_back(ReadWave(wave));
    }
    return layout;
}

std::optional<LocationLayout> LoadOne(const engine::Resources& assets, LocationType type) {
    const std::string path = LocationLayouts::AssetPath(type);
    // The kind is checked within the parse, so a mismatch is handled like any other unsound file.
    // It catches a file stored under another kind's name: one at "Locations/Labs" has to declare
    // the type Labs itself.
    return LoadDataFile<LocationLayout>(assets, path, "Locations", [type](const nlohmann::json& json) {
        LocationLayout layout = LocationLayout::FromJson(json);
        if (layout.type != type) {
            engine::JsonValue(json)["type"].Fail("the file is the location of " + std::string(NameOf(type)));
        }
        return layout;
    });
}

} // namespace

LocationLayout LocationLayout::FromJson(const nlohmann::json& json) {
    return ReadLayout(engine::JsonValue(json));
}

std::string LocationLayouts::AssetPath(LocationType type) {
    return std::string(kAssetFolder) + std::string(NameOf(type));
}

std::vector<std::string> LocationLayouts::AssetPaths() {
    std::vector<std::string> paths;
    // Follows the name table, as Load does, so the paths come in the order in which the files are
    // read.
    for (const EnumNameEntry<LocationType>& kind : EnumNames<LocationType>::entries) {
        paths.push_back(AssetPath(kind.value));
    }
    return paths;
}

std::optional<LocationLayouts> LocationLayouts::Load(const engine::Resources& assets) {
    LocationLayouts layouts;
    for (const EnumNameEntry<LocationType>& kind : EnumNames<LocationType>::entries) {
        std::optional<LocationLayout> layout = LoadOne(assets, kind.value);
        // The layouts already read are dropped with the local object, so a caller never gets a
        // partial set.
        if (!layout) {
            return std::nullopt;
        }
        // The arena is kept out of the list, so an index into the list counts only the other kinds
        // and need not equal a kind's enum value.
        if (kind.value == LocationType::TreasureHunter) {
            layouts.treasureHunter = std::move(*layout);
        } else {
            layouts.locations.push_back(std::move(*layout));
        }
    }
    return layouts;
}

} // namespace vexium

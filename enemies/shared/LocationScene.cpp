/*
 * Builds the scene objects of a location from its layout: the controller with its config, the
 * floor, spawn points, regions, walls, obstacles and slow zones. Everything hangs under one root
 * and is placed in local coordinates, so moving the root moves the whole location. Looks are
 * separate child objects of what they show, which lets a sprite have its own place, size and turn
 * without touching the collider. The root comes back switched off, and the controller still needs
 * InitializeLocation, which hands the spawn points to the config, counts the enemies and computes
 * the bounds.
 */
#include "enemies/shared/LocationScene.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

namespace vexium {

namespace {

// Drawing orders within the location: floor, spawn area, slow zones, spawn points, walls.
constexpr int kFloorOrder = -30;
constexpr int kSpawnAreaOrder = -20;
constexpr int kSlowZoneOrder = -15;
constexpr int kSpawnPointOrder = -10;
// Obstacles are drawn in this order too.
constexpr int kWallOrder = 0;
constexpr float kSpawnPointSize = 0.3f;
// World units: how thick an edge wall is drawn.
constexpr float kEdgeLookWidth = 0.3f;

// The box around a polygon, as centre and size.
struct Box {
    // Both stay zero for a polygon without points.
    engine::Vector2 center;
    engine::Vector2 size;
};

Box BoxAround(const std::vector<engine::Vector2>& points) {
    if (points.empty()) {
        return {};
    }
    // Starting from the first point keeps the origin out of a box that does not contain it. The
    // points (1, 2) and (5, 4) give the centre (3, 3) and the size (4, 2).
    engine::Vector2 min = points.front();
    engine::Vector2 max = points.front();
    for (const engine::Vector2 point : points) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return {(min + max) * 0.5f, max - min};
}

// A polygon on its own object that marks a region: a trigger on the location-area layer, tested by
// its shape and kept out of the physics world, where a shape as big as the location would slow every
// pair search and query of the crowd inside it.
engine::PolygonCollider2D& AddRegion(engine::World& world, engine::GameObject& root, const char* name,
                                     const std::vector<engine::Vector2>& points) {
    // The object stays at the root's own place, so the polygon's points hold in the location's
    // space as they are.
    engine::GameObject& object = world.CreateGameObject(name, &root.GetTransform());
    object.SetLayer(GamePhysicsLayers::LocationArea);
    engine::PolygonCollider2D& polygon = object.AddComponent<engine::PolygonCollider2D>(points);
    polygon.SetIsTrigger(true);
    polygon.SetEnabled(false);
    return polygon;
}

// Draws a region as its bounding box.
void AddRegionLook(engine::World& world, engine::GameObject& region,
                   const std::vector<engine::Vector2>& points, const char* sprite, int order) {
    const Box box = BoxAround(points);
    engine::GameObject& look = world.CreateGameObject(region.Name() + "Look", &region.GetTransform());
    // The polygon need not be centred on its object, so the look is moved to the middle of the
    // box.
    look.GetTransform().SetLocalPosition({box.center.x, box.center.y, 0.0f});
    engine::SpriteRenderer& renderer = look.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSize(box.size);
    renderer.SetSortingOrder(order);
}

// A solid object of the location on the layer the enemies' rays see, turned by `rotation` degrees.
engine::GameObject& SolidObject(engine::World& world, engine::GameObject& parent, const std::string& name,
                                std::string_view tag, engine::Vector2 center, float rotation) {
    // Place and turn are set on the object itself, so the collider added to it and the looks hung
    // under it follow together. That is why most callers then give their look no position or
    // rotation of its own.
    engine::GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
    object.SetTag(std::string(tag));
    object.SetLayer(GamePhysicsLayers::Obstacle);
    object.GetTransform().SetLocalPosition({center.x, center.y, 0.0f});
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    return object;
}

void AddLook(engine::World& world, engine::GameObject& parent, const char* sprite, engine::Vector2 at,
             engine::Vector2 size, float rotation, int order) {
    // `at` and `rotation` are relative to the parent: a zero place and turn lay the sprite exactly
    // over the parent's collider.
    engine::GameObject& look = world.CreateGameObject(parent.Name() + "Look", &parent.GetTransform());
    look.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    look.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    engine::SpriteRenderer& renderer = look.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
}

engine::Collider2D& AddWall(engine::World& world, engine::GameObject& parent, const LocationWall& wall,
                            const std::string& name) {
    engine::GameObject& object =
        SolidObject(world, parent, name, ColliderTags::LevelBorders, wall.center, wall.rotation);
    // The returned collider is what the controller later tests points against; the looks play no
    // part in that.
    if (wall.shape == LocationWall::Shape::Box) {
        AddLook(world, object, "LocationWall", {}, wall.size, 0.0f, kWallOrder);
        return object.AddComponent<engine::BoxCollider2D>(wall.size);
    }
    // An edge is drawn as a thin wall along each of its segments.
    for (std::size_t i = 0; i + 1 < wall.points.size(); ++i) {
        const engine::Vector2 from = wall.points[i];
        const engine::Vector2 to = wall.points[i + 1];
        const engine::Vector2 along = to - from;
        // A segment from (0, 0) to (0, 2) gives 90 degrees and a sprite 2.3 long and 0.3 thick.
        // The added width reaches 0.15 past each end, so neighbouring segments overlap at their
        // shared corner instead of leaving a notch.
        const float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
        AddLook(world, object, "LocationWall", (from + to) * 0.5f,
                {along.Magnitude() + kEdgeLookWidth, kEdgeLookWidth}, degrees, kWallOrder);
    }
    // One collider covers the whole line, with the same local points as the sprites above.
    return object.AddComponent<engine::EdgeCollider2D>(wall.points);
}

void AddObstacle(engine::World& world, engine::GameObject& parent, const LocationObstacle& obstacle,
                 const std::string& name) {
    engine::GameObject& object =
        SolidObject(world, parent, name, obstacle.tag, obstacle.center, obstacle.rotation);
    // This only picks the sprite. The collider and the layer are the same for both kinds; what
    // tells them apart in play is the tag set by SolidObject.
    const bool soft = obstacle.tag == ColliderTags::SoftObstacle;
    if (obstacle.shape == LocationObstacle::Shape::Circle) {
        object.AddComponent<engine::CircleCollider2D>(obstacle.radius);
        // The sprite takes a full width, the collider a radius, hence the doubling.
        AddLook(world, object, soft ? "LocationSoftPillar" : "LocationPillar", {},
                {2.0f * obstacle.radius, 2.0f * obstacle.radius}, 0.0f, kWallOrder);
        return;
    }
    object.AddComponent<engine::BoxCollider2D>(obstacle.size);
    AddLook(world, object, soft ? "LocationSoftObstacle" : "LocationObstacle", {}, obstacle.size, 0.0f,
            kWallOrder);
}

// A slow zone: a trigger on the location-area layer, which the hero's body touches and bullets fly
// through, drawn as a patch of mud. What slows the hero there is the run's to add (the hero's own
// zone component), in the zones' order under "SlowZones".
void AddSlowZone(engine::World& world, engine::GameObject& parent, const LocationSlowZone& zone,
                 const std::string& name) {
    // Not made through SolidObject, since a zone must not be on the obstacle layer or carry a tag
    // that stops anything.
    engine::GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
    object.SetLayer(GamePhysicsLayers::LocationArea);
    object.GetTransform().SetLocalPosition({zone.center.x, zone.center.y, 0.0f});
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, zone.rotation});
    if (zone.shape == LocationSlowZone::Shape::Circle) {
        // Set as a trigger so that the zone reports touches without blocking movement. Unlike the
        // regions' polygons it stays enabled, as it is found through physics contacts.
        object.AddComponent<engine::CircleCollider2D>(zone.radius).SetIsTrigger(true);
        AddLook(world, object, "LocationSlowZoneRound", {}, {2.0f * zone.radius, 2.0f * zone.radius}, 0.0f,
                kSlowZoneOrder);
    } else {
        object.AddComponent<engine::BoxCollider2D>(zone.size).SetIsTrigger(true);
        AddLook(world, object, "LocationSlowZone", {}, zone.size, 0.0f, kSlowZoneOrder);
    }
}

} // namespace

engine::GameObject& BuildLocation(engine::World& world, const LocationLayout& layout,
                                  engine::Transform* parent) {
    engine::GameObject& root = world.CreateGameObject(layout.name, parent);
    // Switched off before the first component is added, so that nothing under it becomes active
    // while the location is half built. The caller has to switch it on.
    root.SetActive(false);
    LocationController& controller = root.AddComponent<LocationController>();

    auto config = std::make_shared<LocationConfigSO>();
    config->locationType = layout.type;
    config->secondsBetweenWaves = layout.secondsBetweenWaves;
    // Copying the waves copies their spawn list pointers, not the lists. GetWaveConfigs clears and
    // refills a list in place, so two locations sharing one would overwrite each other's order.
    config->waveConfigs = layout.waves;
    // Each config keeps its own spawn orders, whatever else was built from the same layout.
    for (WaveConfigs& wave : config->waveConfigs) {
        wave.spawnList = std::make_shared<WaveSpawnList>();
    }
    controller.locationConfig = config;
    controller.cameraHeight = layout.cameraHeight;

    // The floor fills the box around the camera's borders, so it covers at least the area that
    // those borders enclose.
    const Box floor = BoxAround(layout.cameraBorders);
    engine::GameObject& floorObject = world.CreateGameObject("Floor", &root.GetTransform());
    floorObject.GetTransform().SetLocalPosition({floor.center.x, floor.center.y, 0.0f});
    engine::SpriteRenderer& floorRenderer = floorObject.AddComponent<engine::SpriteRenderer>("LocationFloor");
    floorRenderer.SetSize(floor.size);
    floorRenderer.SetSortingOrder(kFloorOrder);

    engine::GameObject& center = world.CreateGameObject("CenterSpawnPoint", &root.GetTransform());
    center.GetTransform().SetLocalPosition({layout.center.x, layout.center.y, 0.0f});
    // The centre is held apart from the spawn points and is not in their list. The inside test
    // measures from it, so the layout has to place it within the walls.
    controller.centerSpawnPoint = center.AddComponent<SpawnPoint>();

    engine::GameObject& points = world.CreateGameObject("SpawnPoints", &root.GetTransform());
    for (std::size_t i = 0; i < layout.spawnPoints.size(); ++i) {
        const engine::Vector2 position = layout.spawnPoints[i];
        engine::GameObject& point =
            world.CreateGameObject("SpawnPoint " + std::to_string(i), &points.GetTransform());
        point.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        // Added in the layout's order, so index i is the same point in the layout, in the
        // controller and in the object's name.
        controller.spawnPoints.emplace_back(point.AddComponent<SpawnPoint>());
        engine::SpriteRenderer& renderer = point.AddComponent<engine::SpriteRenderer>("SpawnPoint");
        renderer.SetSize({kSpawnPointSize, kSpawnPointSize});
        renderer.SetSortingOrder(kSpawnPointOrder);
    }

    engine::PolygonCollider2D& spawnArea = AddRegion(world, root, "EnemySpawnArea", layout.enemySpawnArea);
    AddRegionLook(world, spawnArea.GetGameObject(), layout.enemySpawnArea, "EnemySpawnArea", kSpawnAreaOrder);
    controller.enemySpawnArea = spawnArea;
    // The borders get no look, as the floor already fills the same box.
    controller.cameraBorders = AddRegion(world, root, "CameraBorders", layout.cameraBorders);

    engine::GameObject& walls = world.CreateGameObject("Walls", &root.GetTransform());
    std::vector<engine::Ref<engine::Collider2D>> wallColliders;
    for (std::size_t i = 0; i < layout.walls.size(); ++i) {
        // Only walls are collected for the controller. Obstacles and slow zones therefore neither
        // widen the location's bounds nor count in its inside test.
        wallColliders.emplace_back(AddWall(world, walls, layout.walls[i], "Wall " + std::to_string(i)));
    }
    engine::GameObject& obstacles = world.CreateGameObject("Obstacles", &root.GetTransform());
    for (std::size_t i = 0; i < layout.obstacles.size(); ++i) {
        AddObstacle(world, obstacles, layout.obstacles[i], "Obstacle " + std::to_string(i));
    }
    // The "SlowZones" object exists only when the layout has zones, so code that looks it up has
    // to expect none. Its children keep the layout's order, which lets child i be matched with its
    // slow factor; the factor itself is not stored on the object.
    if (!layout.slowZones.empty()) {
        engine::GameObject& zones = world.CreateGameObject("SlowZones", &root.GetTransform());
        for (std::size_t i = 0; i < layout.slowZones.size(); ++i) {
            AddSlowZone(world, zones, layout.slowZones[i], "SlowZone " + std::to_string(i));
        }
    }
    // This only hands over the list; the box around the walls stays empty until InitializeLocation
    // computes it.
    controller.SetBoundsColliders(std::move(wallColliders));
    return root;
}

} // namespace vexium

// A location set up for a run: its enemy count, its spawn points and the box around its walls.

#include "enemies/spawning/LocationController.h"
#include "enemies/spawning/LocationLayout.h"
#include "enemies/spawning/LocationScene.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

LocationLayout SmallLayout() {
    LocationLayout layout;
    layout.name = "Test Location";
    layout.center = {1.0f, 2.0f};
    layout.spawnPoints = {{-3.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 4.0f}};
    layout.enemySpawnArea = {{-4.0f, -4.0f}, {4.0f, -4.0f}, {4.0f, 4.0f}, {-4.0f, 4.0f}};
    layout.cameraBorders = {{-6.0f, -5.0f}, {6.0f, -5.0f}, {6.0f, 5.0f}, {-6.0f, 5.0f}};
    layout.cameraHeight = 4.5f;
    layout.walls = {
        {{0.0f, 5.5f}, {12.0f, 1.0f}}, {{0.0f, -5.5f}, {12.0f, 1.0f}}, {{-6.5f, 0.0f}, {1.0f, 12.0f}}};
    layout.waves = {
        WaveConfigs{{{EnemyType::Bluo, 5, false}, {EnemyType::Greno, 3, false}}},
        WaveConfigs{
            {{EnemyType::BluoBoss, 1, true}, {EnemyType::Dogo, 0, false}, {EnemyType::Arty, -2, false}}}};
    return layout;
}

TEST(LocationConfig, TheEnemyTotalSumsEveryWavesEntriesAndEntriesOfZeroOrLessAddNothing) {
    LocationConfigSO config;
    config.waveConfigs = SmallLayout().waves;
    EXPECT_EQ(config.GetTotalEnemiesCount(), 9);
    config.waveConfigs.clear();
    EXPECT_EQ(config.GetTotalEnemiesCount(), 0);
}

TEST(LocationController, InitializeHandsTheSceneToTheConfigCountsTheEnemiesAndBoxesTheWalls) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    engine::World world;
    engine::GameObject& root = BuildLocation(world, SmallLayout(), nullptr);
    EXPECT_FALSE(root.ActiveSelf()) << "locations wait inactive for their run";
    root.SetActive(true);
    LocationController& location = *root.GetComponent<LocationController>();
    location.InitializeLocation();

    EXPECT_EQ(location.totalEnemies, 9);
    EXPECT_FLOAT_EQ(location.cameraHeight, 4.5f);
    ASSERT_EQ(location.locationConfig->spawnPoints.size(), 3u);
    EXPECT_EQ(location.locationConfig->spawnPoints[1]->GetTransform().Position(),
              engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(location.locationConfig->centerSpawnPoint.Get(), location.centerSpawnPoint.Get());
    EXPECT_EQ(location.centerSpawnPoint->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));

    const engine::Bounds2D box = location.LocationBounds();
    EXPECT_FLOAT_EQ(box.Min().x, -7.0f);
    EXPECT_FLOAT_EQ(box.Min().y, -6.0f);
    EXPECT_FLOAT_EQ(box.Max().x, 6.0f);
    EXPECT_FLOAT_EQ(box.Max().y, 6.0f);
    ASSERT_NE(location.cameraBorders.Get(), nullptr);
    EXPECT_TRUE(location.cameraBorders->IsTrigger()) << "the camera border stops nothing";
    EXPECT_TRUE(location.enemySpawnArea->IsTrigger());
    for (const engine::Ref<engine::Collider2D>& wall : location.BoundsColliders()) {
        EXPECT_FALSE(wall->IsTrigger());
        EXPECT_TRUE(wall->CompareTag("LevelBorders"));
    }
}

TEST(LocationController, ALocationWithoutWallsHasAnEmptyBox) {
    LocationLayout layout = SmallLayout();
    layout.walls.clear();
    engine::World world;
    engine::GameObject& root = BuildLocation(world, layout, nullptr);
    root.SetActive(true);
    LocationController& location = *root.GetComponent<LocationController>();
    location.InitializeLocation();
    EXPECT_EQ(location.LocationBounds(), engine::Bounds2D{});
}

// Every shipped location can be played: enemies appear inside the walls, and the hero, who starts
// at the centre, stands in none of them.
TEST(LocationLayouts, EveryShippedLocationKeepsItsSpawnPointsAndItsCentreInsideItsWalls) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    engine::World world;
    const std::optional<LocationLayouts> layouts = LocationLayouts::Load(world.Assets());
    ASSERT_TRUE(layouts.has_value());
    EXPECT_EQ(layouts->locations.size(), 9u);
    std::vector<LocationLayout> all = layouts->locations;
    all.push_back(layouts->treasureHunter);
    for (const LocationLayout& layout : all) {
        SCOPED_TRACE(layout.name);
        engine::GameObject& root = BuildLocation(world, layout, nullptr);
        root.SetActive(true);
        LocationController& location = *root.GetComponent<LocationController>();
        location.InitializeLocation();
        EXPECT_GT(location.totalEnemies, 0);
        EXPECT_FALSE(location.spawnPoints.empty());
        const engine::Bounds2D walls = location.LocationBounds();
        const engine::Bounds2D spawnArea = location.enemySpawnArea->Bounds();
        for (const engine::Ref<SpawnPoint>& point : location.spawnPoints) {
            const engine::Vector3 p = point->GetTransform().Position();
            EXPECT_TRUE(spawnArea.Contains({p.x, p.y})) << p.x << ", " << p.y;
        }
        for (const engine::Ref<engine::Collider2D>& wall : location.BoundsColliders()) {
            EXPECT_FALSE(wall->OverlapPoint({layout.center.x, layout.center.y}));
            EXPECT_FALSE(wall->Bounds().Intersects(spawnArea));
        }
        EXPECT_TRUE(walls.Contains(spawnArea.Min()) && walls.Contains(spawnArea.Max()));
    }
}

} // namespace

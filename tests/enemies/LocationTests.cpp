// A location set up for a run: its enemy count and spawn orders, its spawn points, the box around its
// walls and the test whether a point lies inside them; and the shipped locations themselves.

#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/LocationLayout.h"
#include "enemies/shared/LocationScene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Exercises the path from a plain layout to a location ready for play, with the hand-made layout
// below as the shared input of several tests. The config tests use only its waves, with no scene
// at all. The scene tests pass a layout to BuildLocation, wake the inactive root it returns, call
// InitializeLocation, and only then read the counts, the wall box and the inside test. The fixture
// with turned walls builds its scene by hand instead, to reach shapes and transforms the small
// layout lacks. The last tests load the shipped layouts and hold each of them to rules of fair
// play.
LocationLayout SmallLayout() {
    LocationLayout layout;
    layout.name = "Test Location";
    layout.center = {1.0f, 2.0f};
    layout.spawnPoints = {{-3.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 4.0f}};
    layout.enemySpawnArea = {{-4.0f, -4.0f}, {4.0f, -4.0f}, {4.0f, 4.0f}, {-4.0f, 4.0f}};
    layout.cameraBorders = {{-6.0f, -5.0f}, {6.0f, -5.0f}, {6.0f, 5.0f}, {-6.0f, 5.0f}};
    layout.cameraHeight = 4.5f;
    const auto box = [](engine::Vector2 center, engine::Vector2 size) {
        LocationWall wall;
        wall.center = center;
        wall.size = size;
        return wall;
    };
    // Top, bottom and left only. With no wall on the right, the box around the walls ends at x =
    // 6, where the top and bottom walls end, while the left wall carries it out to x = -7.
    layout.walls = {box({0.0f, 5.5f}, {12.0f, 1.0f}), box({0.0f, -5.5f}, {12.0f, 1.0f}),
                    box({-6.5f, 0.0f}, {1.0f, 12.0f})};
    WaveConfigs first;
    first.enemyConfigs = {{EnemyType::Bluo, 5, false}, {EnemyType::Greno, 3, false}};
    WaveConfigs second;
    // The counts of zero and -2 are there to be ignored: the whole layout makes 5 + 3 + 1 = 9
    // enemies, where a plain sum would give 7.
    second.enemyConfigs = {
        {EnemyType::BluoBoss, 1, true}, {EnemyType::Dogo, 0, false}, {EnemyType::Arty, -2, false}};
    layout.waves = {first, second};
    return layout;
}

TEST(LocationConfig, TheEnemyTotalSumsEveryWavesEntriesAndEntriesOfZeroOrLessAddNothing) {
    LocationConfigSO config;
    config.waveConfigs = SmallLayout().waves;
    EXPECT_EQ(config.GetTotalEnemiesCount(), 9);
    // With no waves left the total must drop to zero, so it has to follow the present waves and
    // not an earlier result.
    config.waveConfigs.clear();
    EXPECT_EQ(config.GetTotalEnemiesCount(), 0);
}

// Tallies a spawn order by type whatever its sequence. A type that never occurs gets no key, so
// comparing the result with an expected map also proves that no other type slipped into the list.
std::map<EnemyType, int> CountByType(const WaveSpawnList& list) {
    std::map<EnemyType, int> counts;
    for (const std::shared_ptr<const EnemyConfig>& entry : list) {
        ++counts[entry->type];
    }
    return counts;
}

TEST(LocationConfig, EveryRunGetsFreshSpawnOrdersOfOneCopyPerEnemyEachKeepingItsEntry) {
    const auto sturdy = std::make_shared<const LocationEnemiesParamsModifiers>(2.0f, 1.5f);
    LocationConfigSO config;
    WaveConfigs wave;
    // After the type and count come the last-boss flag, the override flag, the multipliers and the
    // smallest and largest reward. The first two entries yield 3 + 6 = 9 enemies; the zero and
    // negative ones must yield none.
    wave.enemyConfigs = {{EnemyType::BluoBoss, 3, true, true, sturdy, 4, 9},
                         {EnemyType::Bluo, 6, false},
                         {EnemyType::Dogo, 0, false},
                         {EnemyType::Arty, -1, false}};
    config.waveConfigs = {wave, SmallLayout().waves[0]};
    // Taken before the first run's orders are made. It can share a list with the config's wave
    // later only if the list already exists here and is refilled in place; giving the wave a new
    // list each run would leave this copy with the old one.
    const WaveConfigs copyOfTheWave = config.waveConfigs[0];
    // The fixed seed makes the four runs come out the same each time the test is run, while the
    // generator moves on from one run to the next.
    engine::Random random(7);

    std::set<std::vector<EnemyType>> orders;
    for (int run = 0; run < 4; ++run) {
        std::vector<WaveConfigs>& waves = config.GetWaveConfigs(random);
        ASSERT_EQ(&waves, &config.waveConfigs) << "the config's own waves, not a copy";
        const WaveSpawnList& list = *waves[0].spawnList;
        // Were the list not emptied first, the second run would find 18 entries here.
        ASSERT_EQ(list.size(), 9u) << "the lists start afresh every run";
        EXPECT_EQ(CountByType(list),
                  (std::map<EnemyType, int>{{EnemyType::BluoBoss, 3}, {EnemyType::Bluo, 6}}));
        EXPECT_EQ(waves[1].spawnList->size(), 8u);
        // The order is copied out by type because the list itself is refilled by the next run, so
        // a reference to it could not be compared later.
        std::vector<EnemyType> order;
        for (const std::shared_ptr<const EnemyConfig>& entry : list) {
            order.push_back(entry->type);
            if (entry->type == EnemyType::BluoBoss) {
                // Every copy of a last-boss entry is a last boss, with the entry's count, multipliers
                // (shared, not duplicated) and reward range.
                EXPECT_TRUE(entry->isLastBoss);
                // A copy stands for one enemy but still carries its entry's count, so three copies
                // each say 3. Adding up the counts over a spawn list would give too many enemies.
                EXPECT_EQ(entry->count, 3);
                // Comparing shared pointers compares addresses, so equal values in a duplicated
                // object would not pass.
                EXPECT_EQ(entry->GetEnemiesParamsModifiers(), sturdy);
                EXPECT_EQ(entry->minRewardCount, 4);
                EXPECT_EQ(entry->maxRewardCount, 9);
            } else {
                EXPECT_EQ(entry->GetEnemiesParamsModifiers(), nullptr);
            }
        }
        orders.insert(order);
        EXPECT_EQ(copyOfTheWave.spawnList.get(), waves[0].spawnList.get())
            << "copies of a wave share its order";
    }
    // Three bosses among nine places can be ordered in 84 ways. Two runs may happen to agree, so
    // the test asks only that the four are not all alike.
    EXPECT_GT(orders.size(), 1u) << "each run has its own order";
}

TEST(LocationConfig, MultipliersCountOnlyWhereTheyAreSaidToOverride) {
    const auto modifiers = std::make_shared<const LocationEnemiesParamsModifiers>(3.0f, 2.0f);
    // The multipliers are present but the override flag, the fourth value, is off. The getter then
    // answers null, which callers must take as no multipliers of the entry's own.
    EnemyConfig entry{EnemyType::Bluo, 1, false, false, modifiers};
    EXPECT_EQ(entry.GetEnemiesParamsModifiers(), nullptr);
    entry.overrideModifiers = true;
    EXPECT_EQ(entry.GetEnemiesParamsModifiers(), modifiers);
    // A wave keeps the same rule as an entry, with a flag and multipliers of its own.
    WaveConfigs wave;
    wave.locationEnemiesParamsModifiers = modifiers;
    EXPECT_EQ(wave.EnemiesParamsModifiers(), nullptr);
    wave.overrideModifiers = true;
    EXPECT_EQ(wave.EnemiesParamsModifiers(), modifiers);
}

TEST(LocationController, InitializeHandsTheSceneToTheConfigCountsTheEnemiesAndBoxesTheWalls) {
    engine::World world;
    engine::GameObject& root = BuildLocation(world, SmallLayout(), nullptr);
    EXPECT_FALSE(root.ActiveSelf()) << "locations wait inactive for their run";
    root.SetActive(true);
    LocationController& location = *root.GetComponent<LocationController>();
    location.InitializeLocation();

    EXPECT_EQ(location.totalEnemies, 9);
    EXPECT_FLOAT_EQ(location.cameraHeight, 4.5f);
    ASSERT_EQ(location.locationConfig->spawnPoints.size(), 3u);
    // The point stays at (3, 0) although the layout's centre is (1, 2): spawn points are not
    // measured from the centre, or this one would stand at (4, 2).
    EXPECT_EQ(location.locationConfig->spawnPoints[1]->GetTransform().Position(),
              engine::Vector3(3.0f, 0.0f, 0.0f));
    // Both must refer to the same object in the scene; a second point at the same position would
    // not do.
    EXPECT_EQ(location.locationConfig->centerSpawnPoint.Get(), location.centerSpawnPoint.Get());
    EXPECT_EQ(location.centerSpawnPoint->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));

    // The left wall spans x -7..-6, and the top and bottom walls reach y 6 and -6. The box takes
    // in the walls' full thickness, not just the room between them.
    const engine::Bounds2D box = location.LocationBounds();
    EXPECT_FLOAT_EQ(box.Min().x, -7.0f);
    EXPECT_FLOAT_EQ(box.Min().y, -6.0f);
    EXPECT_FLOAT_EQ(box.Max().x, 6.0f);
    EXPECT_FLOAT_EQ(box.Max().y, 6.0f);
    ASSERT_NE(location.cameraBorders.Get(), nullptr);
    EXPECT_TRUE(location.cameraBorders->IsTrigger()) << "the camera border stops nothing";
    EXPECT_TRUE(location.enemySpawnArea->IsTrigger());
    // Unlike the camera border and the spawn area, walls are solid, and each carries the tag by
    // which it can be told from other colliders.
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
    // The box is the default one, not one stretched from some starting extreme, so an empty set of
    // walls needs handling of its own.
    EXPECT_EQ(location.LocationBounds(), engine::Bounds2D{});
    EXPECT_TRUE(location.IsPointInsideLocationBounds({100.0f, 100.0f})) << "no wall fails a point";
}

// A location whose walls are turned, scaled and offset, with a polygon and a circle among them.
class TurnedWalls : public ::testing::Test {
protected:
    // Each wall reaches its place only through its transform, so code that reads a collider's raw
    // size or points gets a wrong answer. The centre point is set as well, since the inside test
    // compares a point's side of a wall with the centre's.
    TurnedWalls() {
        engine::GameObject& root = world.CreateGameObject("Turned");
        location = &root.AddComponent<LocationController>();
        location->centerSpawnPoint =
            world.CreateGameObject("Centre", &root.GetTransform()).AddComponent<SpawnPoint>();

        // Top: a 1 x 2 box stretched 30 times along x, so it runs across, at y 9..11.
        engine::GameObject& top = world.CreateGameObject("Top", &root.GetTransform());
        top.GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
        top.GetTransform().SetLocalScale({30.0f, 1.0f, 1.0f});
        // Unscaled, the box is taller than wide; the scale makes it 30 x 2. Choosing the wall's
        // direction from the unscaled size would make it run upright.
        engine::BoxCollider2D& topWall = top.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 2.0f});
        // Left: a box lying along x, turned upright at x -8.5..-7.5.
        engine::GameObject& left = world.CreateGameObject("Left", &root.GetTransform());
        left.GetTransform().SetLocalPosition({-8.0f, 0.0f, 0.0f});
        left.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        engine::BoxCollider2D& leftWall =
            left.AddComponent<engine::BoxCollider2D>(engine::Vector2{20.0f, 1.0f});
        // Right: a line along x, turned upright, stretched and offset so that it runs along x = 8.
        engine::GameObject& right = world.CreateGameObject("Right", &root.GetTransform());
        right.GetTransform().SetLocalPosition({6.0f, 0.0f, 0.0f});
        right.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        right.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
        engine::EdgeCollider2D& rightWall = right.AddComponent<engine::EdgeCollider2D>(
            std::vector<engine::Vector2>{{-10.0f, 0.0f}, {10.0f, 0.0f}});
        // The offset is scaled and turned along with the line: (0, -1) becomes (0, -2) by the
        // scale, then (2, 0) by the quarter turn, and with the position at x = 6 the line lands on
        // x = 8.
        rightWall.SetOffset({0.0f, -1.0f});
        // Shapes the inside test does not know: they count for the box only.
        engine::GameObject& pillar = world.CreateGameObject("Pillar", &root.GetTransform());
        pillar.GetTransform().SetLocalPosition({0.0f, -12.0f, 0.0f});
        engine::CircleCollider2D& pillarWall = pillar.AddComponent<engine::CircleCollider2D>(1.0f);
        engine::GameObject& block = world.CreateGameObject("Block", &root.GetTransform());
        // This square surrounds the centre itself, so if the inside test took notice of polygons,
        // the very first case below could be affected.
        engine::PolygonCollider2D& blockWall = block.AddComponent<engine::PolygonCollider2D>(
            std::vector<engine::Vector2>{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}});
        location->SetBoundsColliders({topWall, leftWall, rightWall, pillarWall, blockWall});
        // Comes last, when the centre, the transforms and the list of walls are all complete.
        location->InitializeLocation();
    }

    engine::World world;
    // Points to the component on the root object in the world above; the fixture does not own or
    // delete it.
    LocationController* location = nullptr;
};

TEST_F(TurnedWalls, ThePointInsideTestPlacesEachWallAsItsTransformAndOffsetDo) {
    // The points tell apart the ways a wall can be misplaced. (7, 5) is inside only when the right
    // wall stands at x = 8: without its offset the line would be at x = 6, and with the offset
    // left unscaled at x = 7, right through the point. For the boxes the points keep clear of the
    // walls' thickness, y 9..11 and x -8.5..-7.5.
    const struct {
        engine::Vector2 point;
        bool inside;
        const char* what;
    } cases[] = {
        {{0.0f, 0.0f}, true, "the centre"},
        {{7.0f, 5.0f}, true, "short of the offset line wall"},
        {{9.0f, 0.0f}, false, "beyond the turned, stretched and offset line"},
        {{8.0f, 0.0f}, false, "on the line: the positive side, away from the centre here"},
        {{0.0f, 12.0f}, false, "beyond the box stretched across"},
        {{0.0f, 8.9f}, true, "short of the stretched box"},
        {{-9.0f, 0.0f}, false, "beyond the box turned upright"},
        {{-7.0f, 3.0f}, true, "short of the box turned upright"},
        {{0.0f, -12.0f}, true, "in the pillar, which the test does not know"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(location->IsPointInsideLocationBounds(c.point), c.inside)
            << c.what << " (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(TurnedWalls, TheWallBoxTakesInEveryShape) {
    // The stretched top wall sets both x limits, -15 and 15, and the upper one at y 11. The
    // circle, centred at y -12 with radius 1, sets the lower one at -13. Circles are skipped by
    // the inside test, yet they must widen this box.
    const engine::Bounds2D box = location->LocationBounds();
    EXPECT_NEAR(box.Min().x, -15.0f, 0.02f);
    EXPECT_NEAR(box.Min().y, -13.0f, 0.02f) << "the pillar's bottom";
    EXPECT_NEAR(box.Max().x, 15.0f, 0.02f);
    EXPECT_NEAR(box.Max().y, 11.0f, 0.02f);
}

TEST(LocationBounds, APointOnAWallLineLiesOnItsPositiveSide) {
    // The wall runs along x through the origin, the last argument. Measured against it, (0, -2)
    // gives 2, (0, 2) gives -2, (5, 7) gives -7 and a point on the line gives 0. Zero counts as
    // positive, so a point on the line agrees with one below it and disagrees with one above it.
    // This is why a point on a wall may be inside or outside, depending on the wall's direction.
    const engine::Vector2 along{1.0f, 0.0f};
    const engine::Vector2 onTheLine{3.0f, 0.0f};
    // Below the line the cross product is positive, above it negative.
    EXPECT_TRUE(LocationController::HasOneSideDirections(along, {0.0f, -2.0f}, onTheLine, {0.0f, 0.0f}));
    EXPECT_FALSE(LocationController::HasOneSideDirections(along, {0.0f, 2.0f}, onTheLine, {0.0f, 0.0f}));
    EXPECT_TRUE(LocationController::HasOneSideDirections(along, {0.0f, 2.0f}, {5.0f, 7.0f}, {0.0f, 0.0f}));
}

TEST(SpawnPoint, AreaShapeNotItsBoxDecidesWhichPointsAreUsable) {
    engine::World world;
    // An area with its top-right corner cut off along x + y = 6.
    engine::GameObject& area = world.CreateGameObject("Area");
    const engine::PolygonCollider2D& shape =
        area.AddComponent<engine::PolygonCollider2D>(std::vector<engine::Vector2>{
            {-4.0f, -4.0f}, {4.0f, -4.0f}, {4.0f, 2.0f}, {2.0f, 4.0f}, {-4.0f, 4.0f}});
    // (3.5, 3.5) lies in the area's bounding box, but its sum of 7 is past the cut at 6, so a test
    // by box alone would accept it. (2.9, 2.9) sums to 5.8 and stays usable, and (3.9, -3.9) shows
    // that the other corners are whole.
    const struct {
        engine::Vector2 at;
        bool usable;
    } cases[] = {{{0.0f, 0.0f}, true},
                 {{3.5f, 3.5f}, false},
                 {{2.9f, 2.9f}, true},
                 {{3.9f, -3.9f}, true},
                 {{5.0f, 0.0f}, false}};
    for (const auto& c : cases) {
        engine::GameObject& point = world.CreateGameObject("Point");
        point.GetTransform().SetPosition({c.at.x, c.at.y, 0.0f});
        EXPECT_EQ(point.AddComponent<SpawnPoint>().IsUsable(shape), c.usable) << c.at.x << ", " << c.at.y;
    }
}

// Every shipped location can be played fairly: its enemies appear inside the walls and the spawn
// area, away from the hero's start and out of the obstacles, and its last wave holds its last boss.
TEST(LocationLayouts, EveryShippedLocationIsPlayable) {
    engine::World world;
    const std::optional<LocationLayouts> layouts = LocationLayouts::Load(world.Assets());
    ASSERT_TRUE(layouts.has_value());
    ASSERT_EQ(layouts->locations.size(), 9u);
    std::vector<LocationLayout> all = layouts->locations;
    // The treasure hunter location is kept apart from the nine others, so it has to be added by
    // hand to go through the same checks.
    all.push_back(layouts->treasureHunter);
    std::set<LocationType> kinds;
    for (const LocationLayout& layout : all) {
        SCOPED_TRACE(layout.name);
        kinds.insert(layout.type);
        // All locations are built in one world and the earlier ones stay active, so they lie on
        // top of each other. The checks below therefore ask only the colliders and points that
        // belong to this root.
        engine::GameObject& root = BuildLocation(world, layout, nullptr);
        root.SetActive(true);
        world.Step(0.02); // the colliders take their places
        LocationController& location = *root.GetComponent<LocationController>();
        location.InitializeLocation();
        EXPECT_GT(location.totalEnemies, 0);
        EXPECT_GE(location.spawnPoints.size(), 10u);
        const engine::Vector2 centre = layout.center;
        EXPECT_TRUE(location.IsPointInsideLocationBounds(centre));
        // Two tests are joined: overlap catches a point deep inside an obstacle, however far off
        // its edge is, and the distance catches one that is outside but too near. A point exactly
        // at the margin counts as clear. It relies on the location having a child named Obstacles.
        const auto inObstacle = [&root](engine::Vector2 p, float margin) {
            for (engine::Collider2D* const collider : root.GetTransform()
                                                          .Find("Obstacles")
                                                          ->GetGameObject()
                                                          .GetComponentsInChildren<engine::Collider2D>()) {
                if (collider->OverlapPoint(p) || (collider->ClosestPoint(p) - p).Magnitude() < margin) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_FALSE(inObstacle(centre, 2.0f)) << "the hero starts in the open";
        for (const engine::Ref<SpawnPoint>& point : location.spawnPoints) {
            const engine::Vector3 p3 = point->GetTransform().Position();
            const engine::Vector2 p{p3.x, p3.y};
            EXPECT_TRUE(point->IsUsable(*location.enemySpawnArea)) << p.x << ", " << p.y;
            EXPECT_TRUE(location.IsPointInsideLocationBounds(p)) << p.x << ", " << p.y;
            EXPECT_FALSE(inObstacle(p, 0.5f)) << p.x << ", " << p.y;
            EXPECT_GE((p - centre).Magnitude(), 5.0f)
                << "no enemy appears on the hero: " << p.x << ", " << p.y;
        }
        // The spawn points alone do not show that the area around them is sound, so its corners
        // must lie within the walls too.
        for (const engine::Vector2 corner : layout.enemySpawnArea) {
            EXPECT_TRUE(location.IsPointInsideLocationBounds(corner)) << corner.x << ", " << corner.y;
        }
        // An assertion that stops the test, because the last wave is taken below and an empty list
        // has none.
        ASSERT_FALSE(layout.waves.empty());
        int lastBosses = 0;
        for (const WaveConfigs& wave : layout.waves) {
            EXPECT_GT(wave.maxEnemyOnScreen, 0);
            EXPECT_GT(wave.secondsBetweenSpawnEnemies, 0.0f);
            for (const EnemyConfig& entry : wave.enemyConfigs) {
                // Counts entries, not enemies: a last-boss entry with a count of 3 would add one
                // here.
                lastBosses += entry.isLastBoss ? 1 : 0;
            }
        }
        EXPECT_EQ(lastBosses, 1);
        bool lastWaveHasIt = false;
        for (const EnemyConfig& entry : layout.waves.back().enemyConfigs) {
            lastWaveHasIt = lastWaveHasIt || entry.isLastBoss;
        }
        // Together with the count of one above, this means that no earlier wave holds a last-boss
        // entry.
        EXPECT_TRUE(lastWaveHasIt);
    }
    // Ten layouts went in, so ten distinct types also prove that no two locations share one.
    EXPECT_EQ(kinds.size(), 10u) << "one location of each kind";
}

// Every boss the game builds is met in some location's waves, and a slow zone lies in a location,
// built as a trigger that the hero walks into and bullets fly through.
TEST(LocationLayouts, EveryBossAndASlowZoneAreMetInTheShippedLocations) {
    engine::World world;
    GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
    const std::optional<LocationLayouts> layouts = LocationLayouts::Load(world.Assets());
    ASSERT_TRUE(layouts.has_value());
    std::vector<LocationLayout> all = layouts->locations;
    all.push_back(layouts->treasureHunter);
    std::set<EnemyType> met;
    int zones = 0;
    for (const LocationLayout& layout : all) {
        for (const WaveConfigs& wave : layout.waves) {
            for (const EnemyConfig& entry : wave.enemyConfigs) {
                met.insert(entry.type);
            }
        }
        // Skipped only after the waves have been read, so a location without slow zones still adds
        // its enemies to those met.
        if (layout.slowZones.empty()) {
            continue;
        }
        SCOPED_TRACE(layout.name);
        engine::GameObject& root = BuildLocation(world, layout, nullptr);
        for (std::size_t i = 0; i < layout.slowZones.size(); ++i) {
            // Zones are found by name with their index in the layout, so zone 0 must be the child
            // called SlowZone 0; the later checks read the layout entry of the same index. The
            // root is never woken here, and the lookup works on the inactive location.
            const engine::Transform* const zone =
                root.GetTransform().Find("SlowZones/SlowZone " + std::to_string(i));
            ASSERT_NE(zone, nullptr);
            const engine::Collider2D* const collider =
                zone->GetGameObject().GetComponent<engine::Collider2D>();
            ASSERT_NE(collider, nullptr);
            EXPECT_TRUE(collider->IsTrigger());
            EXPECT_EQ(zone->GetGameObject().Layer(), GamePhysicsLayers::LocationArea)
                << "a layer bullets ignore";
            EXPECT_GT(layout.slowZones[i].slowFactor, 0.0f);
            EXPECT_GT((layout.slowZones[i].center - layout.center).Magnitude(), 2.5f)
                << "the hero starts out of the mud";
        }
        zones += static_cast<int>(layout.slowZones.size());
    }
    // Without a single zone the checks in the loop would never run and the test would pass with
    // nothing proved.
    EXPECT_GT(zones, 0);
    const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
    // Goes through the named enemy types rather than a list kept here, so a new boss is covered as
    // soon as it has a template. Types without a template, or whose template is no boss, are
    // passed over.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        const EnemyTemplate* const enemy = library.Find(kind.value);
        if (enemy != nullptr && enemy->isBoss) {
            EXPECT_TRUE(met.contains(kind.value)) << kind.name << " is in no location's waves";
        }
    }
}

} // namespace

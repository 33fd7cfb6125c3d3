/*
 * Asks the distribution service where an enemy of a given kind should appear and compares the
 * answer with the layout that SpawnTestWorld builds. Ordinary kinds draw from the ring of spawn
 * points, while certain bosses take the centre or, when such a boss is already out or marked, a
 * ring round it. That answer depends on what the spawner holds, so the tests put bosses out, kill
 * them and let time pass between questions. The fixture starts a run first, because the service
 * answers for the run's current location.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

class SpawnPositions : public spawn_test::SpawnTestWorld {
protected:
    SpawnPositions() {
        // With 1000 seconds between spawns the wave hardly adds an enemy during a test, so the
        // bosses that are out are those the test put there.
        StartRun({Wave({Entry(EnemyType::Bluo, 20)}, 100, 1000.0f)});
        Step();
    }

    static float Distance(engine::Vector3 at, engine::Vector2 to) {
        return std::hypot(at.x - to.x, at.y - to.y);
    }
    std::shared_ptr<const EnemyConfig> Config(EnemyType type) {
        return std::make_shared<const EnemyConfig>(Entry(type, 1));
    }
};

TEST_F(SpawnPositions, OrdinaryKindsAndHeartsTakeRandomSpawnPointsInsideTheSpawnArea) {
    // The location holds nine points, eight on the ring and one at (40, 40).
    ASSERT_EQ(distribution->SpawnPoints().size(), 8u) << "the point outside the spawn area is not used";
    std::set<std::pair<int, int>> seen;
    // 400 draws over eight points make it all but impossible to miss one, and the world's seeded
    // generator repeats the same draws on every run.
    for (int i = 0; i < 400; ++i) {
        const engine::Vector3 at =
            distribution->GetEnemySpawnPosition(i % 2 == 0 ? EnemyType::Bluo : EnemyType::BluoBoss);
        EXPECT_EQ(at.z, 0.0f);
        EXPECT_NEAR(Distance(at, Centre), SpawnPointRadius, 1e-4f)
            << "never the centre, never outside the area";
        // Rounding gives each point one whole-number key despite float error. The eight stay
        // distinct: (6.54, 5.54) becomes (7, 6), its neighbours are (8, 2) and (3, 7).
        seen.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
    }
    EXPECT_EQ(seen.size(), 8u) << "every usable point comes up";
}

TEST_F(SpawnPositions, ACentreBossTakesTheCentreAndAnotherOneTheRingWhileTheFirstIsOutOrAboutToBe) {
    const engine::Vector3 jelly = distribution->GetEnemySpawnPosition(EnemyType::JellyBoss);
    EXPECT_EQ(jelly, (engine::Vector3{Centre.x, Centre.y, 0.0f}));

    // The Jelly boss's mark is waiting.
    spawner->SpawnEnemyMark(Config(EnemyType::JellyBoss), nullptr, jelly);
    EXPECT_NEAR(Distance(distribution->GetEnemySpawnPosition(EnemyType::BossChimera), Centre),
                EnemiesSpawnSystemDistributionService::RingRadius, 1e-4f);
    // Now the Jelly boss is out.
    Advance(1.1);
    // The mark has turned into the boss by now, so the next question tests the boss itself and no
    // longer its mark.
    ASSERT_EQ(spawner->SpawnedCount(EnemyType::JellyBoss), 1u);
    const engine::Vector3 chimera = distribution->GetEnemySpawnPosition(EnemyType::BossChimera);
    EXPECT_NEAR(Distance(chimera, Centre), EnemiesSpawnSystemDistributionService::RingRadius, 1e-4f);
    EXPECT_EQ(chimera.z, 0.0f);

    // A magnet Himera counts as the Himera mini-boss it is made from. (A dying boss stays out for
    // its death sequence.)
    KillAll();
    // Asked in the same frame as the deaths, when the Jelly boss still counts as out. After 2.5
    // more seconds the centre is free again.
    EXPECT_NE(distribution->GetEnemySpawnPosition(EnemyType::MiniBossHimera), jelly);
    Advance(2.5);
    EXPECT_EQ(distribution->GetEnemySpawnPosition(EnemyType::MiniBossHimera), jelly);
    // Placed at the origin and not at the centre (3, 2). The Jelly boss is still sent to the ring,
    // so what counts is that a centre boss is out, not whether one stands on the spot.
    spawner->SpawnEnemyFromPool(Config(EnemyType::MagnetMiniBossHimera), nullptr, {0.0f, 0.0f});
    EXPECT_NEAR(Distance(distribution->GetEnemySpawnPosition(EnemyType::JellyBoss), Centre),
                EnemiesSpawnSystemDistributionService::RingRadius, 1e-4f);
}

TEST_F(SpawnPositions, AFullyBlockedRingStillPlacesTheBossOnIt) {
    engine::GameObject& block = world.CreateGameObject("Block");
    block.GetTransform().SetPosition({Centre.x, Centre.y, 0.0f});
    block.AddComponent<engine::CircleCollider2D>(4.0f);
    Step();
    // The Jelly boss keeps the centre taken. Without it the Chimera would get the centre and the
    // blocked ring would not be tried.
    spawner->SpawnEnemyFromPool(Config(EnemyType::JellyBoss), nullptr, Centre);

    const engine::Vector3 at = distribution->GetEnemySpawnPosition(EnemyType::BossChimera);
    EXPECT_NEAR(Distance(at, Centre), EnemiesSpawnSystemDistributionService::RingRadius, 1e-4f);
}

TEST_F(SpawnPositions, InsideARectangleCentreBossesTakeItsMiddleAndOthersAnyPointOfIt) {
    const engine::Vector2 min{-2.0f, 1.0f};
    const engine::Vector2 max{4.0f, 3.0f};
    // The middle is ((-2 + 4) / 2, (1 + 3) / 2) = (1, 2). No centre boss is out at this point.
    EXPECT_EQ(distribution->GetEnemySpawnPosition(EnemyType::BossChimera, min, max),
              (engine::Vector3{1.0f, 2.0f, 0.0f}));
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 at = distribution->GetEnemySpawnPosition(EnemyType::Farmer, min, max);
        EXPECT_GE(at.x, min.x);
        EXPECT_LE(at.x, max.x);
        EXPECT_GE(at.y, min.y);
        EXPECT_LE(at.y, max.y);
        EXPECT_EQ(at.z, 0.0f);
    }
}

TEST_F(SpawnPositions, ALocationWithoutAUsableSpawnPointSpawnsAtItsCentreAndSaysSoOncePerRun) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    // Ends the run that the fixture's constructor started, so that the next one looks for its
    // spawn points afresh.
    manager->ClearScene(true, false, false);
    Step();
    // The area's corners are relative to its object, so it now covers x from 95 to 111 and y from
    // 94 to 110. None of the nine points lies in it, not even the one at (40, 40).
    location->enemySpawnArea->GetGameObject().GetTransform().SetPosition({100.0f, 100.0f, 0.0f});
    StartRun({Wave({Entry(EnemyType::Bluo, 3)}, 100, 0.1f)});
    ASSERT_TRUE(distribution->SpawnPoints().empty());

    Advance(2.0);

    ASSERT_EQ(Alive().size(), 3u) << "the waves go on";
    for (const EnemyController* const enemy : Alive()) {
        EXPECT_EQ(enemy->GetTransform().Position(), (engine::Vector3{Centre.x, Centre.y, 0.0f}));
    }
    // Three enemies fell back to the centre, yet the message appears a single time.
    EXPECT_EQ(log.Count("no usable spawn point"), 1u);
}

} // namespace

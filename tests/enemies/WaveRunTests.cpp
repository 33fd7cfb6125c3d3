#include "data/hub/DataController.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemySpawnMark.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/HealthDroppable.h"
#include "support/TempFolder.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

// Runs of the booted game whose first location plays the waves a test gives it.
class WaveRun : public ::testing::Test {
protected:
    WaveRun() {
        EnemySpawnSystem::CurrentWaveEvent().AddListener(token_, [this](int wave, int waves) {
            waveEvents_.push_back({wave, waves});
        });
    }
    ~WaveRun() override { EnemySpawnSystem::CurrentWaveEvent().RemoveListener(token_); }

    LocationController& FirstLocation() {
        for (LocationController* const location :
             session_.World().FindObjectsOfType<LocationController>(true)) {
            if (location->GetGameObject().Name() == "1. Laboratory") {
                return *location;
            }
        }
        ADD_FAILURE() << "no first location";
        return *session_.World().FindObjectsOfType<LocationController>(true).front();
    }
    void StartRun(std::vector<WaveConfigs> waves) {
        FirstLocation().locationConfig->waveConfigs = std::move(waves);
        session_.StartRun(GameMode::Common, run_test::RunSession::Waves::On);
    }
    EnemySpawnSystem& Spawner() { return *session_.Manager().GetEnemySpawnSystem(); }
    DroppableSpawnSystem& Pickups() {
        return *session_.World().FindObjectsOfType<DroppableSpawnSystem>().front();
    }
    std::vector<engine::Vector3> MarkPositions() {
        std::vector<engine::Vector3> positions;
        for (const EnemySpawnMark* const mark : session_.World().FindObjectsOfType<EnemySpawnMark>()) {
            positions.push_back(mark->GetTransform().Position());
        }
        return positions;
    }

    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
    ListenerToken token_;
    std::vector<std::pair<int, int>> waveEvents_;
};

TEST_F(WaveRun, AWaveWithHeartsPlacesThemOnSpawnPointsOnceItsLastEnemyIsOut) {
    ASSERT_TRUE(session_.Booted());
    struct Case {
        bool hasHearts;
        int heartsCount;
        std::size_t placed;
    };
    for (const Case c : {Case{true, 3, 3}, Case{true, 0, 0}, Case{false, 3, 0}}) {
        WaveConfigs hearts = Wave({Entry(EnemyType::Bluo, 2)}, 100, 0.5f);
        hearts.hasHearts = c.hasHearts;
        hearts.heartsCount = c.heartsCount;
        hearts.healAmount = 20;
        StartRun({hearts, Wave({Entry(EnemyType::Bluo, 1)}, 100, 1000.0f)});
        session_.Advance(0.9);
        EXPECT_TRUE(Pickups().HealthOut().empty()) << "not before the wave's last spawn";
        session_.Advance(0.2);

        const std::vector<HealthDroppable*> placed = Pickups().HealthOut();
        EXPECT_EQ(placed.size(), c.placed) << c.hasHearts << " " << c.heartsCount;
        const LocationController& location = FirstLocation();
        for (const HealthDroppable* const heart : placed) {
            const engine::Vector3 at = heart->GetTransform().Position();
            bool onSpawnPoint = false;
            for (const engine::Ref<SpawnPoint>& point : location.spawnPoints) {
                const engine::Vector3 spawn = point->GetTransform().Position();
                onSpawnPoint =
                    onSpawnPoint || (std::abs(spawn.x - at.x) < 1e-4f && std::abs(spawn.y - at.y) < 1e-4f);
            }
            EXPECT_TRUE(onSpawnPoint) << at.x << ", " << at.y;
        }
        session_.Manager().ClearScene(true, false, false);
        session_.Advance(0.1);
    }
}

TEST_F(WaveRun, SkippingToTheBossPlaysOnlyTheWavesWithALastBoss) {
    ASSERT_TRUE(session_.Booted());
    DataController::I()->ToggleSkipToBoss();
    StartRun({Wave({Entry(EnemyType::Greno, 3)}), Wave({Entry(EnemyType::BluoBoss, 1, true)}),
              Wave({Entry(EnemyType::Dogo, 3)})});
    session_.Advance(1.5);
    EXPECT_EQ(waveEvents_, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(Spawner().SpawnedCount(EnemyType::BluoBoss), 1u);
    EXPECT_EQ(Spawner().SpawnedCount(EnemyType::Greno), 0u);
    EXPECT_EQ(Spawner().TotalEnemiesLeft(), 7) << "every wave counts towards the location's total";

    Spawner().SpawnEnemiesInHeroRange(EnemyType::Bluo, 4, 4.0f, 4.0f);
    EXPECT_TRUE(MarkPositions().empty()) << "the tutorial's spawns are off while skipping to the boss";
}

TEST_F(WaveRun, TheTutorialsSpawnsStandAtTheGivenDistanceFromTheHeroAndDoNotCountAsTheLocations) {
    ASSERT_TRUE(session_.Booted());
    StartRun({Wave({Entry(EnemyType::Bluo, 2)}, 100, 1000.0f)});
    session_.Advance(0.2);
    const engine::Vector3 hero = session_.Manager().Hero()->GetTransform().Position();

    Spawner().SpawnEnemiesInHeroRange(EnemyType::Bluo, 5, 4.0f, 4.0f);

    const std::vector<engine::Vector3> marks = MarkPositions();
    ASSERT_EQ(marks.size(), 5u);
    for (const engine::Vector3 at : marks) {
        EXPECT_NEAR(std::hypot(at.x - hero.x, at.y - hero.y), 4.0f, 1e-3f);
    }
    EXPECT_EQ(Spawner().OnScreen(), 5);
    EXPECT_EQ(Spawner().TotalEnemiesLeft(), 2);
    Spawner().SpawnEnemiesInHeroRange(EnemyType::Bluo, 0, 4.0f, 4.0f);
    EXPECT_EQ(MarkPositions().size(), 5u);
}

} // namespace

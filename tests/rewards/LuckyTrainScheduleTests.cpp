/*
 * Checks how a share of the location's enemies decides when lucky cases drop. The fixture builds
 * its own schedule component on a started run, then rewrites the location's waves and the
 * schedule's units for each test. The tests go in the same order: set the enemies, set the units,
 * start the session, report deaths. They then compare the schedule's cells with the cases the
 * spawn system really has out. The last test leaves the schedule aside and covers the device mark
 * for the first finished run.
 */
#include "rewards/LevelUpRun.h"

#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/core/GameObject.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/LuckyTrainFirstActivationService.h"
#include "rewards/LuckyTrainSessionControlService.h"
#include "rewards/LuckyTrainSpawnContainerSo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

TEST(LuckyTrainSpawnUnit, AWindowHoldsItsMinimumButNotItsMaximumAndClampsTheShare) {
    const LuckyTrainSpawnUnit unit{0.25f, 0.5f, 1};
    EXPECT_TRUE(unit.IsInRange(0.25f));
    EXPECT_TRUE(unit.IsInRange(0.49f));
    EXPECT_FALSE(unit.IsInRange(0.5f));
    EXPECT_FALSE(unit.IsInRange(0.2f));
    // The maximum is exclusive, so a window that should hold a share of exactly 1 needs a maximum
    // above 1. Here 7.0 is cut to 1, and 1 is below 1.01.
    const LuckyTrainSpawnUnit whole{0.5f, 1.01f, 1};
    EXPECT_TRUE(whole.IsInRange(7.0f)) << "a share above 1 counts as 1";
    EXPECT_FALSE(LuckyTrainSpawnUnit({0.0f, 0.5f, 1}).IsInRange(0.5f));
}

class LuckyTrainScheduleTest : public levelup_test::LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        // The run has to be started first: the schedule takes its run context from the manager,
        // and Location() follows the manager's active location.
        StartRun();
        engine::GameObject& object = World().CreateGameObject("TestLuckyTrainSchedule");
        schedule_ = &object.AddComponent<LuckyTrainSessionControlService>();
        schedule_->SetRunContext(session_->Manager().Run());
        auto limitation = std::make_shared<LocationLootEnemiesDropLimitationSo>();
        limitation->enemiesLimitationList = {EnemyType::Greno};
        limitation_ = limitation;
    }

    // Returns the live config, not a copy, so what a test writes here is what the running location
    // holds.
    LocationConfigSO& Location() { return *session_->Manager().ActiveLocation()->locationConfig; }
    // The run's location sends `bluo` Bluo and `greno` Greno (a kind that does not count).
    void Enemies(int bluo, int greno) {
        WaveConfigs wave;
        EnemyConfig counted;
        counted.type = EnemyType::Bluo;
        counted.count = bluo;
        EnemyConfig limited;
        limited.type = EnemyType::Greno;
        limited.count = greno;
        wave.enemyConfigs = {counted, limited};
        // Replaces the whole wave list, so a location's count is exactly the numbers the test
        // passed.
        Location().waveConfigs = {wave};
    }
    void Schedule(std::vector<LuckyTrainSpawnUnit> units, bool on = true) {
        auto config = std::make_shared<LuckyTrainSpawnConfigSo>();
        // The schedule table is keyed by location type; using the active location's own type makes
        // the entry match it.
        config->locationType = Location().AttachedLocationType();
        config->luckyTrainSpawnUnits = std::move(units);
        schedule_->SetConfigs(
            std::make_shared<const LuckyTrainSpawnContainerSo>(
                2, LuckyTrainSpawnContainerSo::SchedulesTable({{config->locationType, config}}), on),
            limitation_);
        // Initialised only after the configs are in place; each test starts the session itself
        // afterwards.
        schedule_->InitializeService();
    }
    // Counts real pickups in the spawn system, so a drop is proven independently of the schedule's
    // own counters.
    std::size_t Cases() { return Find<DroppableSpawnSystem>().LuckyCasesOut().size(); }

    LuckyTrainSessionControlService* schedule_ = nullptr;
    std::shared_ptr<const LocationLootEnemiesDropLimitationSo> limitation_;
};

TEST_F(LuckyTrainScheduleTest, LimitedKindsAndUndefinedDoNotCount) {
    // The filter needs no units. Greno is refused through the limitation list, Undefined although
    // it is not on that list.
    Schedule({});
    EXPECT_TRUE(schedule_->IsEnemyRandomDropAvailable(EnemyType::Bluo));
    EXPECT_FALSE(schedule_->IsEnemyRandomDropAvailable(EnemyType::Greno));
    EXPECT_FALSE(schedule_->IsEnemyRandomDropAvailable(EnemyType::Undefined));
    EXPECT_TRUE(schedule_->IsEnemyRandomDropAvailable(EnemyType::EliteJellyBean));
}

TEST_F(LuckyTrainScheduleTest, WithItsSwitchOffTheScheduleDropsNothing) {
    Enemies(100, 0);
    // The same unit drops three cases at once when the switch is on, so zero cases here can only
    // come from the switch.
    Schedule({{0.5f, 0.52f, 3}}, false);
    schedule_->StartSession();
    EXPECT_FALSE(schedule_->Activated());
    EXPECT_EQ(Cases(), 0u);
}

TEST_F(LuckyTrainScheduleTest, AWideWindowDrawsItsCountdownAndDropsNothingAtTheStart) {
    Enemies(200, 50);
    Schedule({{0.25f, 0.5f, 1}});
    // The countdown is drawn at random, so the bounds are checked over 30 sessions, each one
    // finished before the next starts.
    for (int run = 0; run < 30; ++run) {
        schedule_->StartSession();
        ASSERT_TRUE(schedule_->Activated());
        EXPECT_EQ(schedule_->ActiveLocationEnemiesCount(), 200) << "Greno does not count";
        const LuckyTrainChestSpawnCell cell = schedule_->Cells().at(0);
        EXPECT_EQ(cell.chestSpawnRemain, 1);
        EXPECT_GE(cell.nextSpawnChestEnemies, 2);
        // The window spans 0.25 of 200 enemies, which is 50, for a single case; the draw stays
        // between 2 and 49, inside the window.
        EXPECT_LE(cell.nextSpawnChestEnemies, 49);
        schedule_->FinishSession();
    }
    EXPECT_EQ(Cases(), 0u);
}

TEST_F(LuckyTrainScheduleTest, ATooNarrowWindowDropsItsCasesAtOnceInTheLocation) {
    Enemies(100, 0);
    // The window spans 0.02 of 100 enemies, which is 2, for 3 cases. That is less than one enemy
    // per case, so no countdown fits.
    Schedule({{0.5f, 0.52f, 3}});
    schedule_->StartSession();
    const std::vector<LuckyTrainCaseControlDroppable*> cases = Find<DroppableSpawnSystem>().LuckyCasesOut();
    ASSERT_EQ(cases.size(), 3u);
    const engine::Vector3 centre = Location().centerSpawnPoint->GetTransform().Position();
    for (const LuckyTrainCaseControlDroppable* const luckyCase : cases) {
        EXPECT_EQ(luckyCase->AugmentsToGet(), 1);
        EXPECT_FLOAT_EQ(luckyCase->GetTransform().Position().x, centre.x) << "not the world's origin";
    }
    EXPECT_EQ(schedule_->Cells().at(0).chestSpawnRemain, 0);
    // With no case remaining the cell holds the sentinel instead of a countdown.
    EXPECT_EQ(schedule_->Cells().at(0).nextSpawnChestEnemies, LuckyTrainChestSpawnCell::NoMoreChests);
}

TEST_F(LuckyTrainScheduleTest, AWindowOfExactlyTheLeastDelayCountsDownThatDelay) {
    Enemies(100, 0);
    // Half of 100 enemies is 50, shared by 25 cases: 2 enemies each, which leaves nothing to draw
    // and gives a countdown of exactly 2.
    Schedule({{0.0f, 0.5f, 25}});
    schedule_->StartSession();
    EXPECT_EQ(Cases(), 0u);
    EXPECT_EQ(schedule_->Cells().at(0).nextSpawnChestEnemies, 2);
}

TEST_F(LuckyTrainScheduleTest, KillsInAUnitsWindowCountItDownToItsCase) {
    Enemies(100, 0);
    Schedule({{0.0f, 0.5f, 1}, {0.0f, 1.0f, 5}});
    schedule_->StartSession();
    // Both countdowns are read before any death, because deaths change the cells.
    const int countdown = schedule_->Cells().at(0).nextSpawnChestEnemies;
    const int later = schedule_->Cells().at(1).nextSpawnChestEnemies;
    // Starts at 1, so it reports one death fewer than the countdown. The first unit's countdown is
    // below 50 of the 100 enemies, so every death here still falls in its window, which overlaps
    // the second unit's.
    for (int kill = 1; kill < countdown; ++kill) {
        schedule_->TrySpawnLuckyTrainCaseOnEnemyDeath({3.0f, 4.0f});
    }
    EXPECT_EQ(Cases(), 0u);
    schedule_->TrySpawnLuckyTrainCaseOnEnemyDeath({3.0f, 4.0f});
    ASSERT_EQ(Cases(), 1u);
    // A case earned by a death lies where the enemy died, unlike the ones dropped at the start,
    // which lie at the location's centre.
    EXPECT_FLOAT_EQ(Find<DroppableSpawnSystem>().LuckyCasesOut().front()->GetTransform().Position().y, 4.0f);
    EXPECT_EQ(schedule_->Cells().at(1).nextSpawnChestEnemies, later)
        << "only the first unit in its window counts";
    EXPECT_EQ(schedule_->EnemiesDiedCount(), countdown);
    schedule_->FinishSession();
    EXPECT_EQ(schedule_->EnemiesDiedCount(), 0);
    schedule_->TrySpawnLuckyTrainCaseOnEnemyDeath({3.0f, 4.0f});
    EXPECT_EQ(schedule_->EnemiesDiedCount(), 0) << "an inactive schedule counts nothing";
}

TEST_F(LuckyTrainScheduleTest, TheFirstFinishedRunIsMarkedOnceOnTheDevice) {
    LuckyTrainFirstActivationService& first =
        *ServicesContainer::GetService<LuckyTrainFirstActivationService>();
    EXPECT_TRUE(first.Activated());
    EXPECT_EQ(World().Prefs().GetInt(LuckyTrainFirstActivationService::FirstRunKey, 0), 0);
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_FALSE(first.Activated());
    EXPECT_EQ(World().Prefs().GetInt(LuckyTrainFirstActivationService::FirstRunKey, 0), 1);
    // A marker value: a second write would put 1 back, so finding 7 after another finished run
    // proves that nothing was written.
    World().Prefs().SetInt(LuckyTrainFirstActivationService::FirstRunKey, 7);
    StartRun();
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_EQ(World().Prefs().GetInt(LuckyTrainFirstActivationService::FirstRunKey, 0), 7)
        << "written once only";
}

} // namespace

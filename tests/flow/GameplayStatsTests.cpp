// The numbers of one run: kill counters, location progress reports and what the run's end writes.

#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "enemies/shared/LocationController.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "flow/run/GameplayStatsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

// Feeds hand-made death events straight to the run's stats controller, with no enemies spawned,
// and reads back its counters and the captured log. The fixture boots a new session on its own
// folder for each test, and each test starts a run before it reports a death. Clearing the scene
// ends the run; the last test then reads the best scores and task counters from the saved
// progress. The controllers are reached through global accessors, so the helpers work only while
// the session lives.
EventEnemyDiedConfig Death(KilledEnemyType kind, EnemyDeathReasonType reason = EnemyDeathReasonType::Simple,
                           bool frozen = false) {
    EventEnemyDiedConfig config;
    config.KilledEnemyType = kind;
    config.EnemyDeathReasonType = reason;
    config.HasBeenFrozen = frozen;
    return config;
}

class GameplayStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built here and not in a constructor because ASSERT_TRUE needs a void function to return
        // from; a fatal failure in SetUp also keeps the test body from running.
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
    }
    void TearDown() override { session_.reset(); }

    GameplayStatsController& Stats() { return *GameManager::I()->GetComponent<GameplayStatsController>(); }
    // No enemy object is passed: the kind, the reason and the freeze all come from the event.
    void Kill(const EventEnemyDiedConfig& death) { Stats().EnemyDied(nullptr, death); }
    // The daily counter of a task kind, or its weekly one for a kind counted only weekly.
    int Daily(DailyWeeklyTaskType type) const {
        const DailyWeeklyTasksDataClass& tasks = DailyWeeklyTasksDataController::I()->Progress();
        const int* const daily = tasks.DailyCounter(type);
        // The weekly counter is dereferenced unchecked, so the kind asked for must have at least
        // one of the two.
        return daily != nullptr ? *daily : *tasks.WeeklyCounter(type);
    }

    // The folder and the log capture are declared before the session, so they outlive it; TearDown
    // also ends the session explicitly.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
};

// The first run leaves every checked number away from its starting value (no revives, 30 coins, 20
// max HP, one elite kill), so a field that is not reset shows up in the second.
TEST_F(GameplayStatsTest, EveryRunStartsFromZeroWithOneRevive) {
    session_->StartRun();
    Stats().revivesLeft = 0;
    Stats().coins = 30;
    Stats().heroMaxHP = 20.0f;
    Kill(Death(KilledEnemyType::Elite));
    GameManager::I()->ClearScene(false, false, false);

    session_->StartRun();
    EXPECT_EQ(Stats().revivesLeft, 1);
    EXPECT_EQ(Stats().coins, 0);
    EXPECT_EQ(Stats().enemiesKilled, 0);
    EXPECT_EQ(Stats().killNEliteEnemies, 0);
    EXPECT_FLOAT_EQ(Stats().heroMaxHP, 0.0f);
    EXPECT_FALSE(Stats().byTen);
}

// The counter is a pointer to member, which lets one test body read whichever number the case
// names. Null means the death adds to the total alone.
struct DeathCase {
    const char* name;
    EventEnemyDiedConfig death;
    int GameplayRunNumbers::*counter;
    bool finalBoss;
};

// Adds the parameter to the shared fixture here, so the plain TEST_F tests can use that fixture
// without one.
class GameplayStatsDeathTest : public GameplayStatsTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(GameplayStatsDeathTest, ADeathCountsInTheKillsAndInItsKindReasonAndFreeze) {
    session_->StartRun();
    Kill(GetParam().death);
    EXPECT_EQ(Stats().enemiesKilled, 1);
    int counted = 0;
    // Sums all the special counters to catch stray counts. For an elite, its own counter is 1 and
    // the sum must be 1 too; for a simple death the sum must be 0. A counter newly added to the
    // run's numbers has to be listed here to be covered.
    for (int GameplayRunNumbers::*counter :
         {&GameplayRunNumbers::killNEliteEnemies, &GameplayRunNumbers::killNBosses,
          &GameplayRunNumbers::killNRangedEnemies, &GameplayRunNumbers::killNEnemiesWithFireDamage,
          &GameplayRunNumbers::killNEnemiesWithAirStrike, &GameplayRunNumbers::killNEnemiesWithToxicVenom,
          &GameplayRunNumbers::killNEnemiesWithExplosion, &GameplayRunNumbers::freezeNEnemies}) {
        counted += Stats().*counter;
    }
    if (GetParam().counter != nullptr) {
        EXPECT_EQ(Stats().*GetParam().counter, 1);
    }
    EXPECT_EQ(counted, GetParam().counter != nullptr ? 1 : 0) << "no other counter moves";
    EXPECT_EQ(log_.Contains("_final_boss_killed"), GetParam().finalBoss);
}

// Boss and MiniBoss share a counter, but only Boss logs the final-boss event. ClonedBullet has no
// counter of its own and counts like a simple death. The lambda makes the case name part of the
// test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Deaths, GameplayStatsDeathTest,
    ::testing::Values(
        DeathCase{"Simple", Death(KilledEnemyType::Simple), nullptr, false},
        DeathCase{"Elite", Death(KilledEnemyType::Elite), &GameplayRunNumbers::killNEliteEnemies, false},
        DeathCase{"Boss", Death(KilledEnemyType::Boss), &GameplayRunNumbers::killNBosses, true},
        DeathCase{"MiniBoss", Death(KilledEnemyType::MiniBoss), &GameplayRunNumbers::killNBosses, false},
        DeathCase{"Ranged", Death(KilledEnemyType::Ranged), &GameplayRunNumbers::killNRangedEnemies, false},
        DeathCase{"AirStrike", Death(KilledEnemyType::Simple, EnemyDeathReasonType::AirStrike),
                  &GameplayRunNumbers::killNEnemiesWithAirStrike, false},
        DeathCase{"ToxicVenom", Death(KilledEnemyType::Simple, EnemyDeathReasonType::ToxicVenom),
                  &GameplayRunNumbers::killNEnemiesWithToxicVenom, false},
        DeathCase{"Explosion", Death(KilledEnemyType::Simple, EnemyDeathReasonType::Explosion),
                  &GameplayRunNumbers::killNEnemiesWithExplosion, false},
        DeathCase{"ClonedBullet", Death(KilledEnemyType::Simple, EnemyDeathReasonType::ClonedBullet), nullptr,
                  false}),
    [](const ::testing::TestParamInfo<DeathCase>& param) { return std::string(param.param.name); });

// The total, the reason and the freeze are counted independently, so one death can move all three.
TEST_F(GameplayStatsTest, AFrozenEnemyKilledByFireCountsThreeTimes) {
    session_->StartRun();
    Kill(Death(KilledEnemyType::Simple, EnemyDeathReasonType::FireDamage, true));
    EXPECT_EQ(Stats().enemiesKilled, 1);
    EXPECT_EQ(Stats().killNEnemiesWithFireDamage, 1);
    EXPECT_EQ(Stats().freezeNEnemies, 1);
}

TEST_F(GameplayStatsTest, EachProgressThresholdIsReportedOnceAndOnlyInsideItsWindow) {
    session_->StartRun();
    // With 50 enemies each kill is worth 2 %, so the fifth reaches 10 % and the eighth 16 %.
    GameManager::I()->ActiveLocation()->totalEnemies = 50;
    std::vector<int> reportedAt;
    for (int kill = 1; kill <= 8; ++kill) {
        // The log keeps growing, so a report is tied to its kill by comparing the count before and
        // after.
        const std::size_t before = log_.Count("_progress_");
        Kill(Death(KilledEnemyType::Simple));
        if (log_.Count("_progress_") > before) {
            reportedAt.push_back(kill);
        }
    }
    EXPECT_EQ(reportedAt, std::vector<int>({5})) << "10 % at the fifth kill; 12 % and 16 % report nothing";
    EXPECT_TRUE(log_.Contains("Analytics: events location_0_progress_10"));
    EXPECT_EQ(Stats().progress, 16);

    // A jump over a whole window (16 % to 26 %) skips it for the rest of the run.
    Stats().enemiesKilled = 12;
    // The kill adds itself to the 12 set above: 13 of 50 is 26 %.
    Kill(Death(KilledEnemyType::Simple));
    EXPECT_EQ(Stats().progress, 26);
    // The next kill makes 15 of 50, or 30 %, which shows that a skipped threshold does not hold
    // back the later ones.
    Stats().enemiesKilled = 14;
    Kill(Death(KilledEnemyType::Simple));
    EXPECT_EQ(Stats().progress, 30);
    // Checked after the 30 % report, so a late report of 20 % would be caught as well.
    EXPECT_FALSE(log_.Contains("location_0_progress_20"));
    EXPECT_TRUE(log_.Contains("location_0_progress_30"));
}

// A share of zero enemies cannot be computed, so progress must stay at 0 while the kill itself
// still counts.
TEST_F(GameplayStatsTest, ALocationWithoutEnemiesReportsNoProgress) {
    session_->StartRun();
    GameManager::I()->ActiveLocation()->totalEnemies = 0;
    Kill(Death(KilledEnemyType::Simple));
    EXPECT_EQ(Stats().enemiesKilled, 1);
    EXPECT_EQ(Stats().progress, 0);
    EXPECT_FALSE(log_.Contains("_progress_"));
}

TEST_F(GameplayStatsTest, TheRunsEndWritesTheBestScoresAndTheTasksAlsoWhenThePlayerQuits) {
    session_->StartRun();
    // Three frozen elites and one boss killed by explosion give four kills in all, with a
    // different split for each task below.
    for (int i = 0; i < 3; ++i) {
        Kill(Death(KilledEnemyType::Elite, EnemyDeathReasonType::Simple, true));
    }
    Kill(Death(KilledEnemyType::Boss, EnemyDeathReasonType::Explosion));
    GameManager::I()->ClearScene(true, false, false);

    EXPECT_EQ(DataController::I()->Progress().BestScore, 4);
    EXPECT_EQ(session_->Locations().LocationsData().front().BestScore, 4);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::KillNEnemies), 4);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::KillNEliteEnemies), 3);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::KillNBosses), 1);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::KillNEnemiesWithExplosion), 1);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::FreezeNEnemies), 3);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::FreezeNEnemiesInOneGame), 3);

    // The second run shows which records add up and which are replaced: daily kills go from 4 to
    // 5, the one-game freezes drop from 3 to 0, and the single kill goes to this mode's own best
    // score, leaving the location's at 4.
    session_->StartRun(GameMode::TreasureHunter);
    Kill(Death(KilledEnemyType::Simple));
    GameManager::I()->ClearScene(false, false, false);
    EXPECT_EQ(session_->Locations().GetTreasureHunterBestScore(), 1);
    EXPECT_EQ(session_->Locations().LocationsData().front().BestScore, 4);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::KillNEnemies), 5);
    EXPECT_EQ(Daily(DailyWeeklyTaskType::FreezeNEnemiesInOneGame), 0) << "the latest run's freezes";
}

} // namespace

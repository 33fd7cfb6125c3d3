// One run from the menu and back: its start, its four ends, and what the menu receives.

#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "enemies/shared/LocationController.h"
#include "engine/camera/FollowCamera.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroActiveSessionLootService.h"
#include "hero/HeroController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vexium;
using run_test::LifecycleJournal;
using run_test::RunSession;

namespace {

using Entries = std::vector<std::string>;

// The loot of one run, as the pickups report it.
void CollectLoot() {
    // The two gold pickups add up to 1234 coins, the figure expected below for a run that is not
    // quit. Sending them separately also shows that the ledger sums pickups of the same type.
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, 1000.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, 234.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Vexium, 7.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Shards, 2.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Experience, 150.0f));
}

// Boots a game for a test on a temporary folder of its own. The boot sits in SetUp and not in a
// constructor because a failed ASSERT there keeps the test body from running on a half-started
// game. The journal is attached after the boot, so nothing raised during the start-up appears in
// it.
class RunLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        journal_.emplace();
    }
    void TearDown() override {
        // The journal's destructor takes its listeners off the GameManager events, so it goes
        // first, while the game is still there.
        journal_.reset();
        session_.reset();
    }

    RunSession& Run() { return *session_; }
    GameManager& Manager() { return session_->Manager(); }
    const Entries& Journal() const { return journal_->Entries(); }
    GameplayStatsController& Stats() { return *Manager().GetComponent<GameplayStatsController>(); }

    // Members are built in this order and destroyed in reverse. The folder therefore outlives the
    // session that keeps its data there, and the log capture is already running when SetUp boots
    // the game.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    std::optional<LifecycleJournal> journal_;
};

TEST_F(RunLifecycleTest, APreparedRunHasItsHeroLocationCameraAndScreensAndIsCountedAfterTwoSeconds) {
    const int runsBefore = Run().RunsPlayed();
    bool ledgerOpenAtSessionStart = false;
    const ListenerToken token;
    // The handler samples the ledger at the moment the event is raised. Reading it after StartRun
    // would show that it had opened, but not that it had opened before the event.
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(token, [&ledgerOpenAtSessionStart] {
        ledgerOpenAtSessionStart =
            ServicesContainer::GetService<HeroActiveSessionLootService>()->SessionStarted();
    });

    Run().StartRun();

    EXPECT_EQ(Run().Session().ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Journal(), Entries({"start"}));
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_TRUE(ledgerOpenAtSessionStart) << "the session event comes after the ledger has opened";
    EXPECT_TRUE(Stats().Enabled());
    EXPECT_TRUE(ServicesContainer::GetService<AuthSaveLoadService>()->GetIsFirstTimePlay());

    const HeroController* const hero = Manager().Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetTransform().Position(), Manager().GetTransform().Position());

    const LocationController* const location = Manager().ActiveLocation();
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(location->GetGameObject().Name(), Run().Locations().GetActiveLocationName())
        << "the scene's locations are in the order of the player's records";
    // Without this check the equality below would also hold for a location with no enemies, as 0
    // equals 0.
    EXPECT_GT(location->totalEnemies, 0);
    EXPECT_EQ(location->totalEnemies, location->locationConfig->GetTotalEnemiesCount());
    EXPECT_EQ(location->locationConfig->spawnPoints.size(), location->spawnPoints.size());
    EXPECT_GT(location->LocationBounds().Size().x, 0.0f);

    const engine::FollowCamera* const camera =
        Run().World().Find("CameraRig")->GetComponent<engine::FollowCamera>();
    EXPECT_EQ(camera->Follow(), &hero->GetGameObject());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), location->cameraHeight);
    EXPECT_TRUE(camera->HasConfiner());
    for (const char* screen : {"Joystick", "CardShop", "Gameplay", "TextOnScreen"}) {
        EXPECT_TRUE(Run().Session().Shown(screen)) << screen;
    }

    // The two steps bracket the two-second mark. At 1.9 s neither the count nor the save may have
    // happened, and at 2.1 s both must have.
    Run().Advance(1.9);
    EXPECT_EQ(Run().RunsPlayed(), runsBefore);
    EXPECT_FALSE(log_.Contains("FLD: Save Data From: Prepare Game"));
    Run().Advance(0.2);
    EXPECT_EQ(Run().RunsPlayed(), runsBefore + 1);
    EXPECT_TRUE(log_.Contains("FLD: Save Data From: Prepare Game"));
}

// One way of ending a run, and what the menu must be told afterwards.
struct RunEnd {
    // Serves twice: it is what the stream operator prints when a case fails, and the source of the
    // test's name suffix, where the hyphen is dropped.
    const char* name;
    GameMode mode;
    // Ends the run; the end screen's part (continue, give-up) is the test's.
    std::function<void()> end;
    // Seconds from the end of the run to its announcement. Zero skips the waiting block, as for a
    // quit, which has no end screen to wait for.
    double delay;
    Entries announced;
    bool isQuit;
    // Looked up as a substring of the captured log, so it has to match the menu's wording and
    // punctuation exactly.
    const char* menuLine;
    // Lets GoogleTest print the name of a failing case; a struct without this operator is shown as
    // raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const RunEnd& e) { return out << e.name; }
};

class RunEndTest : public RunLifecycleTest, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(RunEndTest, TheRunEndsOnceAfterItsDelayAndTheMenuReceivesItsTotals) {
    const RunEnd& run = GetParam();
    // Level 4 is the lowest level at which kills feed the piggy bank; the test further down covers
    // level 3, where they do not.
    Run().SetAccountLevel(4);
    // The balances are read before the run, so the checks at the end measure what the run added,
    // whatever the player owned at first.
    const int coinsBefore = Run().Coins();
    const int vexiumsBefore = Run().Vexiums();
    Run().StartRun(run.mode);
    CollectLoot();
    // 47 kills tell truncation from rounding: a tenth is 4.7, and the bank is expected to gain 4,
    // not 5.
    Stats().enemiesKilled = 47;
    Run().Advance(0.1);
    // Drops the "start" entry, so that the journal holds just what the end of the run raises.
    journal_->Clear();

    run.end();
    if (run.delay > 0.0) {
        // Stops 0.1 s short of the delay, where nothing may be announced yet. The 0.2 s after the
        // checks then carry the clock 0.1 s past it.
        Run().Advance(run.delay - 0.1);
        EXPECT_TRUE(Journal().empty()) << "too early";
        EXPECT_FALSE(GameManager::GetGameStatus()) << "the run is no longer live while it ends";
        Run().Advance(0.2);
    }
    EXPECT_EQ(Journal(), run.announced);

    // Leaves the run as the end screen would. The first argument marks a quit; the last one
    // doubles the coins, as a later test shows.
    Manager().ClearScene(run.isQuit, false, false);
    Run().Advance(0.1);

    EXPECT_TRUE(log_.Contains(run.menuLine)) << run.menuLine;
    EXPECT_EQ(Run().Session().ActiveSceneName(), "Menu");
    EXPECT_TRUE(Run().Session().Shown("MainMenuUI"));
    EXPECT_FALSE(GameManager::GetGameStatus()) << "no run is live in the menu";
    EXPECT_EQ(Manager().Hero(), nullptr);
    EXPECT_EQ(Manager().ActiveLocation(), nullptr);
    EXPECT_FALSE(Stats().Enabled());
    EXPECT_FALSE(ServicesContainer::GetService<HeroActiveSessionLootService>()->SessionStarted());
    // A quit forfeits the loot even though CollectLoot has already reported it: the balance stays
    // as it was, while the other ends add the full 1234.
    EXPECT_EQ(Run().Coins(), coinsBefore + (run.isQuit ? 0 : 1234));
    EXPECT_EQ(Run().Vexiums(), vexiumsBefore + (run.isQuit ? 0 : 7));
    EXPECT_EQ(DataController::I()->Progress().PiggyBankCurrentAmount,
              DataController::PiggyBankStartAmount + (run.isQuit ? 0 : 4))
        << "a tenth of the kills, above account level 3, unless the player quit";
}

// The rows share the same loot, so the menu lines differ by mode and end alone. A death in Common
// mode still reads "new location yes": that flag does not depend on winning. Treasure Hunter has
// no narrative location and reports -1 with no new location.
INSTANTIATE_TEST_SUITE_P(
    FourEnds, RunEndTest,
    ::testing::Values(
        RunEnd{"death", GameMode::Common, [] { GameManager::HeroDied("enemy"); },
               GameManager::DieDelaySeconds, Entries{"lose"}, false,
               "MenuManager: back from a run: won no, quit no, experience 150, vexium 7, coins 1234, shards "
               "yes, "
               "narrative 0, new location yes, piggy no"},
        RunEnd{"time-out", GameMode::TreasureHunter, [] { GameManager::HeroLose(); },
               GameManager::DieDelaySeconds, Entries{"lose"}, false,
               "MenuManager: back from a run: won no, quit no, experience 150, vexium 7, coins 1234, shards "
               "yes, "
               "narrative -1, new location no, piggy no"},
        RunEnd{"win", GameMode::Common, [] { GameManager::PlayerWon(); },
               GameManager::WinCollectDelay + GameManager::WinAnnounceDelay, Entries{"win"}, false,
               "MenuManager: back from a run: won yes, quit no, experience 150, vexium 7, coins 1234, shards "
               "yes, "
               "narrative 0, new location yes, piggy no"},
        RunEnd{"quit", GameMode::Common, [] {}, 0.0, Entries{}, true,
               "MenuManager: back from a run: won no, quit yes, experience 0, vexium 0, coins 0, shards no, "
               "narrative 0, new location yes, piggy no"}),
    [](const ::testing::TestParamInfo<RunEnd>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "time-out"
        // has to become "timeout".
        std::erase(name, '-');
        return name;
    });

TEST_F(RunLifecycleTest, AQuitRunAnnouncesTheQuitBeforeTheFinishAndIsCountedOnceWithoutTheCloudSave) {
    const int runsBefore = Run().RunsPlayed();
    Run().StartRun();
    // One second is inside the two-second wait before a run is counted, so the count is still
    // pending when the player quits.
    Run().Advance(1.0);
    journal_->Clear();

    Manager().ClearScene(true, false, false);
    EXPECT_EQ(Journal(), Entries({"quit", "finished"}));
    // No frame has passed since ClearScene, so the quit itself counted the run instead of leaving
    // it to the timer.
    EXPECT_EQ(Run().RunsPlayed(), runsBefore + 1);
    // Brings the time since the start to three seconds, past the point where the pending count
    // would have fired and made the total two higher.
    Run().Advance(2.0);
    EXPECT_EQ(Run().RunsPlayed(), runsBefore + 1) << "the pending count was stopped";
    EXPECT_FALSE(log_.Contains("FLD: Save Data From: Prepare Game"));
}

TEST_F(RunLifecycleTest, TheDeathStopsTheHeroAndARevivesBringsItBack) {
    Run().StartRun();
    // The reference is kept across the death and the revive: the same hero object is switched off
    // and on again, not replaced.
    HeroController& hero = *Manager().Hero();
    GameManager::HeroDied("enemy");
    // Checked before any frame is stepped, so the death has to switch off the shooter and the
    // collider at once and not at the end of its delay.
    EXPECT_FALSE(hero.ShooterObj()->ActiveSelf());
    EXPECT_FALSE(hero.HeroCircleCollider()->Enabled());
    Run().Advance(2.1);
    // Empties the journal of what the death has announced, so that the next check sees the revive
    // alone.
    journal_->Clear();

    GameManager::PlayerRevived();
    EXPECT_EQ(Journal(), Entries({"revived"}));
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_TRUE(hero.ShooterObj()->ActiveSelf());
    EXPECT_TRUE(hero.HeroCircleCollider()->Enabled());
}

// A second end in the same run starts no second end screen.
TEST_F(RunLifecycleTest, ADeathDuringTheWinDelayLeavesTheWin) {
    Run().StartRun();
    journal_->Clear();
    GameManager::PlayerWon();
    Run().Advance(1.0);
    // All three kinds of end are tried while the win is pending. None may replace it, and the
    // repeated win may not announce itself twice.
    GameManager::HeroDied("boss");
    GameManager::HeroLose();
    GameManager::PlayerWon();
    // Long enough for a wrongly started second end to reach its announcement and show up in the
    // journal.
    Run().Advance(10.0);
    EXPECT_EQ(Journal(), Entries({"win"}));
    EXPECT_TRUE(GameManager::HasPlayerWon());
}

TEST_F(RunLifecycleTest, AWinDuringTheDeathDelayWaitsForTheReviveAndIsLostWithoutIt) {
    Run().StartRun();
    journal_->Clear();
    GameManager::HeroDied("enemy");
    Run().Advance(1.0);
    // The win arrives while the hero is dying. It is held back, not announced, and the time-out
    // after it adds no second "lose".
    GameManager::PlayerWon();
    GameManager::HeroLose();
    Run().Advance(10.0);
    EXPECT_EQ(Journal(), Entries({"lose"}));

    GameManager::PlayerRevived();
    // The held win runs its full delay from the revive on, so the wait is both parts of the win
    // delay plus a margin of 0.1 s.
    Run().Advance(GameManager::WinCollectDelay + GameManager::WinAnnounceDelay + 0.1);
    EXPECT_EQ(Journal(), Entries({"lose", "revived", "win"}));

    // Read after the win has been announced but before the scene is cleared, so the one extra open
    // location comes from ClearScene.
    const int openBefore = Run().Locations().CountOpenLocations();
    Manager().ClearScene(false, false, false);
    EXPECT_EQ(Run().Locations().CountOpenLocations(), openBefore + 1);
}

TEST_F(RunLifecycleTest, ClearingTheRunStopsAnEndStillUnderWay) {
    Run().StartRun();
    GameManager::PlayerWon();
    Run().Advance(1.0);
    Manager().ClearScene(true, false, false);
    // Drops the "quit" and "finished" that ClearScene has just raised; a "win" after this point
    // could come only from the end that should have been stopped.
    journal_->Clear();
    Run().Advance(10.0);
    EXPECT_TRUE(Journal().empty()) << "no end screen in the menu";

    // The run is already gone, so this second call must leave a log line and raise no event.
    Manager().ClearScene(false, false, false);
    EXPECT_TRUE(log_.Contains("GameManager: there is no run to clear"));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(RunLifecycleTest, PiggyBankKillsNeedAnAccountAboveLevelThree) {
    // The highest level that still gets nothing: the same 47 kills would add 4 at level 4, and
    // here the bank stays at its start amount.
    Run().SetAccountLevel(3);
    Run().StartRun();
    Stats().enemiesKilled = 47;
    Manager().ClearScene(false, false, false);
    EXPECT_EQ(DataController::I()->Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);
}

TEST_F(RunLifecycleTest, DoubleCoinsDoubleTheLedgersGold) {
    Run().StartRun();
    CollectLoot();
    Manager().ClearScene(false, false, true);
    // 1234 doubled is 2468. The comma closes the number, so a longer one beginning with the same
    // digits would not match.
    EXPECT_TRUE(log_.Contains("coins 2468,"));
}

TEST_F(RunLifecycleTest, AWonTreasureHunterRunRaisesItsLevelButTellsTheMenuNoWin) {
    const int levelBefore = Run().Locations().GetTreasureHunterLevel();
    Run().StartRun(GameMode::TreasureHunter);
    // The win is recorded in the mode's own level and in the analytics, while the menu line still
    // says "won no", since no location of the chapter was won.
    GameManager::PlayerWon();
    Run().Advance(6.0);
    Manager().ClearScene(false, false, false);
    EXPECT_EQ(Run().Locations().GetTreasureHunterLevel(), levelBefore + 1);
    EXPECT_TRUE(log_.Contains("won no, quit no"));
    EXPECT_TRUE(log_.Contains("narrative -1, new location no"));
    EXPECT_TRUE(log_.Contains("Analytics: events treasure_hunter_mode_result_win"));
}

TEST_F(RunLifecycleTest, TheLastLocationOfTheChapterIsNoNewLocationEvenWhenWon) {
    // Locations are numbered from zero, so the last index is one below the count.
    const int last = Run().Locations().CountTotalLocations() - 1;
    Run().Locations().SubmitActiveLocation(last);
    ASSERT_EQ(Run().Locations().GetActiveLocation(), last) << "the last location must be open to pick it";
    Run().StartRun();
    EXPECT_EQ(Manager().ActiveLocation()->GetGameObject().Name(), Run().Locations().GetLocationName(last));
    GameManager::PlayerWon();
    Run().Advance(6.0);
    Manager().ClearScene(false, false, false);
    // No loot was collected, hence the zeros. The narrative number is the index of the location
    // played, and with none after it the win brings no new location.
    EXPECT_TRUE(log_.Contains("won yes, quit no, experience 0, vexium 0, coins 0, shards no, narrative " +
                              std::to_string(last) + ", new location no"));
}

TEST_F(RunLifecycleTest, AWinOpensAndActivatesTheNextLocationWhichTheNextRunPlaysAndTheLogNames) {
    Run().StartRun();
    EXPECT_TRUE(log_.Contains("GameManager: a run starts in mode Common in \"1. Laboratory\""));
    GameManager::PlayerWon();
    Run().Advance(6.0);
    Manager().ClearScene(false, false, false);
    // Index 1 is the second location: the win moved the choice on without the test picking
    // anything.
    EXPECT_EQ(Run().Locations().GetActiveLocation(), 1);

    Run().StartRun();
    EXPECT_EQ(Manager().ActiveLocation()->GetGameObject().Name(), "2. Laboratory Yard");
    EXPECT_TRUE(log_.Contains("GameManager: a run starts in mode Common in \"2. Laboratory Yard\""));
    // Quitting closes the second run so that a third can start, this time in the other mode, whose
    // log line names the arena and not a location.
    Manager().ClearScene(true, false, false);
    Run().StartRun(GameMode::TreasureHunter);
    EXPECT_TRUE(
        log_.Contains("GameManager: a run starts in mode TreasureHunter in the Treasure Hunter arena"));
}

} // namespace

// A new player's first run: the message that stops the game, the enemies dropped round the hero and
// the wait for the first level-up, each step saved as it is finished.

#include "core/events/PubSubService.h"
#include "core/saving/SaveLoadService.h"
#include "data/augments/AugmentsDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "flow/StartupTestSupport.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroController.h"
#include "hud/tutorial/TutorialPhaseOneStageOne.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStepSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

using namespace vexium;
using namespace vexium::tutorial_test;
using startup_test::GameSession;

namespace {

// Boots whole game sessions on a temporary save folder and plays the tutorial's first stage.
// Confirming the message finishes steps 1.1 and 1.2 at once, a level-up finishes 1.3 and leads to
// 2.1, and the tests compare the active step with the one in the save file. The helpers reach the
// game through the session or through singletons such as GameManager, so a session must be running
// when they are called. The restart tests end one session and open another on the same folder, so
// that the save carries the player over.
float TimeScale(GameSession& session) {
    return session.World().Time().TimeScale();
}

// The lowest time scale seen over that much real time.
float LowestTimeScale(GameSession& session, double seconds) {
    float lowest = TimeScale(session);
    // A condition that stays false makes StepUntil run for the whole time given. The tests below
    // use the same form as a plain wait.
    session.StepUntil(
        [&] {
            lowest = std::min(lowest, TimeScale(session));
            return false;
        },
        seconds);
    return lowest;
}

// A failed ASSERT leaves only this helper and not the test that called it, so the test's later
// checks still run.
void PressConfirm(GameSession& session) {
    engine::GameObject* const message = session.World().Find("TutorialMessage");
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->ActiveInHierarchy());
    message->GetComponentInChildren<engine::Button>()->Click();
}

int TutorialEnemies() {
    // Enemies still being prepared and those already on the field are added up, so the count is
    // the same however far the drop has got.
    const EnemySpawnSystem* const spawner = GameManager::I()->GetEnemySpawnSystem();
    return spawner->PreparedCount(EnemyType::Greno) +
           static_cast<int>(spawner->SpawnedCount(EnemyType::Greno));
}

// Starts each test at the same point: the first run is going, step 1.1 is active and its message
// is on the screen. The ASSERTs in SetUp keep the test body from running when the boot did not get
// that far.
class RunTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.BootUntilStartupOver());
        ASSERT_TRUE(GameManager::GetGameStatus()) << "the first run started";
        session_.World().Step(1.0 / 60.0);
        ASSERT_EQ(ActiveStep(), (Step{1, 1}));
        ASSERT_TRUE(session_.Shown("TutorialMessage"));
    }

    // The order of these members matters. The folder must exist before the session takes its path,
    // and the log capture must be on before the boot writes its lines; on the way out the session
    // ends first and the folder goes last.
    const save_test::TempFolder folder_;
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    GameSession session_{folder_.Path()};
};

TEST(RunTutorialMessage, TheMessageStopsTheGameAfterHalfASecondAndItsConfirmationSpeedsItUpAgain) {
    struct Case {
        const char* name;
        double confirmAfter;
        bool slowedDown;
    };
    for (const Case c : {Case{"confirmed at once", 0.3, false}, Case{"confirmed when stopped", 1.5, true}}) {
        SCOPED_TRACE(c.name);
        const save_test::TempFolder folder;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        GameSession session(folder.Path());
        ASSERT_TRUE(session.BootUntilStartupOver());
        session.World().Step(1.0 / 60.0);
        // The slow-down begins at half a second, so a window of 0.4 s must not see the scale drop
        // at all.
        EXPECT_EQ(LowestTimeScale(session, 0.4), 1.0f) << "the game runs under the message at first";
        if (c.slowedDown) {
            // The 0.4 s already watched is part of the wait. The remaining 1.1 s go past both the
            // half second of delay and the half second of ramp.
            session.StepUntil([] { return false; }, c.confirmAfter - 0.4);
            EXPECT_EQ(TimeScale(session), 0.0f)
                << "stopped half a second of ramp after the first half second";
        }
        PressConfirm(session);
        EXPECT_FALSE(session.Shown("TutorialMessage"));
        EXPECT_EQ(TutorialEnemies(), 6) << "dropped round the hero at once";
        // Half of the half-second speed-up, so the scale must lie strictly between 0 and 1. The
        // 0.35 s that follow make 0.6 s in all and take it past the end.
        session.StepUntil([] { return false; }, 0.25);
        EXPECT_GT(TimeScale(session), 0.0f);
        EXPECT_LT(TimeScale(session), 1.0f) << "half-way through the speed-up";
        session.StepUntil([] { return false; }, 0.35);
        EXPECT_EQ(TimeScale(session), 1.0f);
        // In the first case the press comes before the slow-down was due, so it must be called off
        // as well; one still pending would show up in these two seconds.
        EXPECT_EQ(LowestTimeScale(session, 2.0), 1.0f) << "no slow-down comes later";

        EXPECT_EQ(ActiveStep(), (Step{1, 3})) << "the enemies' step finishes as it starts";
        EXPECT_EQ(StepInFile(session.World()), (Step{1, 3}));
    }
}

TEST_F(RunTutorialTest, EachFinishedStepIsWrittenAndTheFirstLevelUpEndsTheRunsPart) {
    engine::World& world = session_.World();
    PressConfirm(session_);
    EXPECT_EQ(log_.Count("FINISH STAGE 1.1"), 1u);
    EXPECT_EQ(log_.Count("FINISH STAGE 1.2"), 1u);
    EXPECT_EQ(StepInFile(world), (Step{1, 3}));

    engine::Transform* const tooltipPlace = GameManager::I()->Hero()->GetTransform().Find("Tooltip");
    ASSERT_NE(tooltipPlace, nullptr);
    const engine::GameObject* const tooltip = &tooltipPlace->GetGameObject();
    // The first wait ends at 0.8 s, short of the tooltip's second, and the next one at 1.6 s, past
    // it.
    session_.StepUntil([] { return false; }, 0.8);
    EXPECT_FALSE(tooltip->ActiveSelf()) << "the tooltip waits a second";
    session_.StepUntil([] { return false; }, 0.8);
    EXPECT_TRUE(tooltip->ActiveSelf());

    // Several levels at once finish the step once.
    session_.Assets().levelUpEvent->RaisedEvent(3);
    // This event arrives when step 1.3 is already finished. It must not finish a step again, so
    // the log keeps one line for 1.3 and the active step stays at 2.1.
    session_.Assets().levelUpEvent->RaisedEvent(1);
    EXPECT_EQ(log_.Count("FINISH STAGE 1.3"), 1u);
    EXPECT_EQ(ActiveStep(), (Step{2, 1}));
    EXPECT_EQ(StepInFile(world), (Step{2, 1}));
    EXPECT_FALSE(log_.Contains("Used invalid finished stage"));
}

TEST_F(RunTutorialTest, WithTheSkipToBossSwitchOnNoEnemyIsDroppedAndTheLevelUpStepFollows) {
    // The switch is turned on before the press because the enemies are dropped by the press
    // itself.
    DataController::I()->ToggleSkipToBoss();
    PressConfirm(session_);
    EXPECT_EQ(TutorialEnemies(), 0);
    EXPECT_EQ(ActiveStep(), (Step{1, 3}));
}

// Leaving the game at any step of the first run starts the next launch from the intro story; once
// the run's part is done, the next launch goes to the menu at the store step.
TEST(RunTutorialRestart, ALaunchAfterEachRunStepResumesByTheRule) {
    struct Case {
        const char* name;
        // These two counts work as yes or no: anything above zero gives one press or one level-up.
        int confirmations;
        int levelUps;
        bool freshStart;
        Step resumed;
    };
    for (const Case c : {Case{"left under the message", 0, 0, true, {1, 1}},
                         Case{"left waiting for the level-up", 1, 0, true, {1, 1}},
                         Case{"left after the level-up", 1, 1, false, {2, 1}}}) {
        SCOPED_TRACE(c.name);
        const save_test::TempFolder folder;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        {
            // The first session lives only in this block. It is gone before the next one opens the
            // same folder, just as when the game is left and launched again.
            GameSession first(folder.Path());
            ASSERT_TRUE(first.BootUntilStartupOver());
            first.World().Step(1.0 / 60.0);
            if (c.confirmations > 0) {
                PressConfirm(first);
            }
            if (c.levelUps > 0) {
                first.Assets().levelUpEvent->RaisedEvent(1);
            }
        }
        GameSession next(folder.Path());
        // Waits for whichever comes first, the intro story of a fresh start or the end of startup.
        // Waiting for one of them alone would run into the time limit in the cases that lead to
        // the other.
        ASSERT_TRUE(
            next.StepUntil([&] { return next.Shown("NarrativeCanvas") || next.StartupOver(); }, 15.0));
        EXPECT_EQ(next.Shown("NarrativeCanvas"), c.freshStart);
        EXPECT_EQ(ActiveStep(), c.resumed);
    }
}

struct Earned {
    int coins = 0;
    int experience = 0;
    int shards = 0;
    bool operator==(const Earned&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints the three amounts when a
// comparison fails, where it would otherwise show raw bytes.
std::ostream& operator<<(std::ostream& out, const Earned& earned) {
    return out << "{coins " << earned.coins << ", experience " << earned.experience << ", shards "
               << earned.shards << "}";
}

Earned ReadEarned() {
    Earned earned;
    earned.coins = DataController::I()->Progress().CurrentCoinsAmount;
    earned.experience = ServicesContainer::GetService<PlayerExperienceService>()->Experience();
    // A first shard unlocks (level 1, one shard less), here or at the next load.
    for (const WeaponVariant& weapon : WeaponDataController::I()->Progress().WeaponList) {
        // A weapon with 3 shards at level 0 counts 3, and after its unlock it counts 2 shards +
        // level 1, again 3. An unlock between two readings therefore leaves the sum alone.
        earned.shards += weapon.ShardsAmount + weapon.Level;
    }
    for (const AugmentVariant& augment : AugmentsDataController::I()->Progress().AugmentsList) {
        earned.shards += augment.ShardsAmount + augment.Level;
    }
    return earned;
}

// Every launch at the first stage starts the player afresh; a first run played to its level-up
// takes the player past it, so what the run earned is there at the next launch.
TEST(RunTutorialRestart, ANewPlayerWhoFinishesTheFirstRunKeepsItsEarningsAtTheNextLaunch) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    Earned afterFirstRun;
    {
        GameSession first(folder.Path());
        ASSERT_TRUE(first.BootUntilStartupOver());
        first.World().Step(1.0 / 60.0);
        const Earned fresh = ReadEarned();
        PressConfirm(first);
        first.StepUntil([] { return false; }, 2.5); // the run is counted
        for (const auto& [type, amount] : {std::pair{LootRewardType::Gold, 40.0f},
                                           {LootRewardType::Experience, 30.0f},
                                           {LootRewardType::Shards, 3.0f}}) {
            // The loot goes in as events, so it reaches the player by way of the run's own reward
            // handling and not by a direct change to the progress.
            PubSubService::Publish(AddLootRewardEvent(type, amount));
        }
        // Without this level-up the save would stay at the first stage, and the next launch would
        // start the player afresh and lose the earnings.
        first.Assets().levelUpEvent->RaisedEvent(1);
        GameManager::PlayerWon();
        ASSERT_TRUE(first.StepUntil([&] { return first.Shown("ButtonContainer"); }, 15.0));
        ASSERT_TRUE(engine::ClickButton(first.World(), "ContinueButton"));
        ASSERT_TRUE(first.StepUntil([&] { return first.ActiveSceneName() == "Menu"; }, 5.0));
        first.StepUntil([] { return false; }, 0.5);
        afterFirstRun = ReadEarned();
        // Here it is enough that each amount grew; the exact figures are compared once the next
        // session has loaded them.
        EXPECT_GT(afterFirstRun.coins, fresh.coins);
        EXPECT_GT(afterFirstRun.experience, fresh.experience);
        EXPECT_GT(afterFirstRun.shards, fresh.shards);
    }
    GameSession next(folder.Path());
    ASSERT_TRUE(next.BootUntilStartupOver());
    EXPECT_EQ(next.ActiveSceneName(), "Menu") << "no fresh start";
    EXPECT_EQ(ReadEarned(), afterFirstRun);
}

} // namespace

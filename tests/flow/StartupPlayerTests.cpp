// Who the start-up takes for a new player, and what it does with a new and a returning one.

#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "engine/platform/Log.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/StartupTestSupport.h"
#include "flow/run/RunLifecycle.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStepSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

using namespace vexium;
using namespace vexium::tutorial_test;
using startup_test::GameSession;

namespace {

// Not zero, so a kept balance can be told from a reset one.
constexpr int kCoinsEarned = 250;
constexpr const char* kTutorialFile = "TPI.bin";

int Coins() {
    return DataController::I()->Progress().CurrentCoinsAmount;
}

int RunsPlayed() {
    return DataController::I()->Progress().TotalRunsPerformed;
}

// A first launch on the folder, through the narrative into the first run, where the player plays a
// run and earns coins and experience; the tutorial file then holds `saved`.
void PlayFirstLaunch(const std::filesystem::path& folder, Step saved) {
    // The session ends with this function, so the next GameSession on the same folder acts as a
    // new launch that reads what this one saved.
    GameSession session(folder);
    // A failed ASSERT leaves this helper but not the test that called it; the caller goes on and
    // fails at its own checks.
    ASSERT_TRUE(session.BootUntilStartupOver());
    ASSERT_TRUE(GameManager::GetGameStatus());
    DataController::I()->SubmitNewRunPerformed();
    DataController::I()->CoinsRewarded(kCoinsEarned, false);
    // Enough to lift the account off level 1, which the step test below uses to tell kept
    // experience from a reset.
    ServicesContainer::GetService<PlayerExperienceService>()->SubmitExperience(100);
    // Comes last, so the tutorial file ends up with the requested step, whatever the first run
    // wrote before.
    ServicesContainer::GetService<TutorialPhraseService>()->UpdateTutorialPhrase(saved.stage, saved.subStage);
}

// Shares nothing but the folder. The tests open their own sessions, because several of them need
// two launches on the same data.
class StartupPlayerTest : public ::testing::Test {
protected:
    save_test::TempFolder folder_;
};

TEST_F(StartupPlayerTest, NewPlayerOnAnEmptyFolderGetsTheNarrativeAndThenTheFirstRun) {
    // Starts before the session, so that the first start-up lines are captured as well.
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    GameSession session(folder_.Path());

    // Stops at the first frame that shows the narrative, with 15 s as the limit, so the checks
    // below see the state in the middle of the start-up.
    ASSERT_TRUE(session.StepUntil([&] { return session.Shown("NarrativeCanvas"); }, 15.0));
    EXPECT_TRUE(session.Shown("LoadingCanvas")) << "the narrative plays over the loading screen";
    EXPECT_TRUE(session.Manager().IsLoading());
    EXPECT_EQ(StepInFile(session.World()), (Step{1, 1})) << "a fresh tutorial file";
    EXPECT_EQ(session.ActiveSceneName(), GameSceneNames::Menu);

    // Takes the same session on from the narrative to the end of the start-up, where the first run
    // is already live.
    ASSERT_TRUE(session.BootUntilStartupOver());
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_EQ(RunLifecycle::Current().gameMode, GameMode::Common);
    EXPECT_EQ(session.ActiveSceneName(), GameSceneNames::Gameplay);
    EXPECT_FALSE(session.Shown("NarrativeCanvas"));
    EXPECT_FALSE(session.Shown("LoadingCanvas"));
    EXPECT_FALSE(session.Shown("InitCamera"));
    EXPECT_FALSE(session.Shown("MainMenuUI"));
    // Exactly one line: a hand-over that started the run twice would pass the other checks but not
    // this one.
    EXPECT_EQ(log.Count("GameManager: a run starts in mode Common"), 1u);

    // The start-up lines, in their order and format.
    const std::vector<std::string> expected = {
        "LC: Do Login Start: Auth type - offline",
        "LC: Do Login",
        "LC: Start Done",
        "FD: Check and fix",
        "FD: Checked and fixed",
        "FD: Available",
        // The game-services sign-in needs the network.
        "LC: Failure, Stop Loading",
    };
    // The message is followed by " - " and a number, which may have a fraction or an exponent. The
    // first group is greedy, so a message with its own dash stays whole: "### LC: Do Login Start:
    // Auth type - offline - 0.5" yields everything up to "offline".
    const std::regex format(R"(### (.*) - [0-9]+(\.[0-9]+)?(e-?[0-9]+)?)");
    std::vector<std::string> seen;
    for (const engine::LogLine& line : log.Lines()) {
        std::smatch match;
        if (line.text.rfind("### ", 0) == 0) {
            ASSERT_TRUE(std::regex_match(line.text, match, format)) << line.text;
            const std::string message = match[1];
            // Lines with another prefix must still fit the format above, but they are left out of
            // the compared sequence.
            if (message.rfind("LC:", 0) == 0 || message.rfind("FD:", 0) == 0) {
                seen.push_back(message);
            }
        }
    }
    // Comparing whole lists catches a missing, repeated or misplaced line alike.
    EXPECT_EQ(seen, expected);
}

TEST_F(StartupPlayerTest, ReturningPlayerGoesStraightToTheMenuWithTheRecordsKept) {
    PlayFirstLaunch(folder_.Path(), {2, 1});

    GameSession session(folder_.Path());
    ASSERT_TRUE(session.BootUntilStartupOver());
    EXPECT_EQ(session.ActiveSceneName(), GameSceneNames::Menu);
    EXPECT_TRUE(session.Shown("MainMenuUI"));
    EXPECT_FALSE(session.Shown("LoadingCanvas"));
    EXPECT_FALSE(session.Shown("InitCamera"));
    EXPECT_FALSE(session.Shown("NarrativeCanvas"));
    EXPECT_FALSE(GameManager::GetGameStatus()) << "no run was started";
    EXPECT_TRUE(AudioManager::I()->Sources().menuMusic->IsPlaying());
    EXPECT_EQ(Coins(), kCoinsEarned);
    // This is the run PlayFirstLaunch submits by hand. The one begun by the start-up adds nothing,
    // as no frames are stepped after it to reach its own count.
    EXPECT_EQ(RunsPlayed(), 1);
    EXPECT_EQ(ActiveStep(), (Step{2, 1}));
}

// The step saved in the tutorial file decides between the menu and a fresh start; a step left
// halfway resumes at the next stage's start, in memory only.
TEST_F(StartupPlayerTest, SavedTutorialStepDecidesTheHandOver) {
    // The active step and the one in the file are listed apart because they differ for a step left
    // halfway: a saved {2, 2} resumes at {3, 1}, while the file keeps {2, 2}.
    struct Case {
        Step saved;
        bool freshStart;
        Step active;
        Step inFile;
    };
    const Case cases[] = {
        // A player who left during the first run starts again from nothing, progress or not, and the
        // first run begins at its first step again.
        {{1, 1}, true, {1, 1}, {1, 1}},  {{1, 3}, true, {1, 1}, {1, 1}},     {{0, 0}, true, {1, 1}, {1, 1}},
        {{2, 1}, false, {2, 1}, {2, 1}}, {{2, 2}, false, {3, 1}, {2, 2}},    {{3, 1}, false, {3, 1}, {3, 1}},
        {{3, 2}, false, {4, 1}, {3, 2}}, {{4, 1}, false, {4, 1}, {4, 1}},    {{4, 2}, false, {5, 1}, {4, 2}},
        {{5, 1}, false, {5, 1}, {5, 1}}, {{10, 1}, false, {10, 1}, {10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "saved " << c.saved);
        // A folder for each case, so records left by one cannot make the player of the next a
        // returning one.
        const save_test::TempFolder folder;
        PlayFirstLaunch(folder.Path(), c.saved);

        GameSession session(folder.Path());
        // Waits for either outcome. If the wrong one comes, the check below names it, instead of
        // the wait running into its limit.
        ASSERT_TRUE(session.StepUntil(
            [&] { return session.Shown("NarrativeCanvas") || session.StartupOver(); }, 15.0));
        EXPECT_EQ(session.Shown("NarrativeCanvas"), c.freshStart);
        EXPECT_EQ(ActiveStep(), c.active);
        EXPECT_EQ(StepInFile(session.World()), c.inFile);
        EXPECT_EQ(Coins(), c.freshStart ? 0 : kCoinsEarned);
        EXPECT_EQ(RunsPlayed(), c.freshStart ? 0 : 1);
        // Ties the level to the expected outcome in both directions: level 1 after a fresh start,
        // and above it when the experience was kept.
        EXPECT_EQ(ServicesContainer::GetService<PlayerExperienceService>()->CurrentLevel() == 1,
                  c.freshStart);
    }
}

// A lost or damaged tutorial file alone does not make a player new: only a player without progress
// is reset. A returning player keeps the records, and the tutorial counts as finished from then on.
TEST_F(StartupPlayerTest, UnreadableTutorialFileResetsOnlyAPlayerWithoutProgress) {
    enum class Loss { Missing, Damaged };
    struct Case {
        Loss loss;
        bool progress;
    };
    const Case cases[] = {
        {Loss::Missing, true},
        {Loss::Damaged, true},
        {Loss::Missing, false},
        {Loss::Damaged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "loss " << static_cast<int>(c.loss) << " progress " << c.progress);
        const save_test::TempFolder folder;
        if (c.progress) {
            // The saved step differs from the {5, 1} expected later, so that value must come from
            // the start-up and not from the old file.
            PlayFirstLaunch(folder.Path(), {3, 1});
        } else {
            // A launch that got no further than the narrative.
            GameSession first(folder.Path());
            // Stopping here leaves a tutorial file to remove or damage, but no run, coins or
            // experience. The session closes with this block, before the file is touched.
            ASSERT_TRUE(first.StepUntil([&] { return first.Shown("NarrativeCanvas"); }, 15.0));
        }
        const std::filesystem::path file = folder.Path() / kTutorialFile;
        switch (c.loss) {
        case Loss::Missing:
            std::filesystem::remove(file);
            break;
        case Loss::Damaged:
            // Writes back a shortened copy of the real file, so the start-up finds a file that is
            // there but cannot be read.
            save_test::WriteFile(file,
                                 save_test::Damaged(save_test::ReadFile(file), save_test::Damage::CutShort));
            break;
        }

        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        GameSession session(folder.Path());
        ASSERT_TRUE(session.StepUntil(
            [&] { return session.Shown("NarrativeCanvas") || session.StartupOver(); }, 15.0));
        EXPECT_EQ(session.Shown("NarrativeCanvas"), !c.progress);
        // A player without progress is still in the narrative when the wait stops, so the start-up
        // must not be over for them.
        EXPECT_EQ(session.StartupOver(), c.progress) << "the menu opened";
        if (c.progress) {
            EXPECT_EQ(Coins(), kCoinsEarned);
            EXPECT_EQ(RunsPlayed(), 1);
            EXPECT_EQ(ActiveStep(), (Step{5, 1}));
            // Here the step is written back, unlike a step left halfway, which moves on in memory
            // only.
            EXPECT_EQ(StepInFile(session.World()), (Step{5, 1})) << "so the next launch agrees";
        } else {
            EXPECT_EQ(ActiveStep(), (Step{1, 1}));
            EXPECT_EQ(StepInFile(session.World()), (Step{1, 1}));
        }
    }
}

TEST_F(StartupPlayerTest, ProgressOfAnyKindMakesAReturningPlayer) {
    using Progress = void (*)();
    // The lambdas capture nothing, so they convert to plain function pointers. They run inside the
    // first session and reach the services through their static access.
    struct Case {
        const char* what;
        Progress make;
    };
    const Case cases[] = {
        {"a run played",
         [] {
             DataController::I()->SubmitNewRunPerformed();
             // The reward is zero coins, so the counted run and not a balance is what marks the
             // player as returning.
             DataController::I()->CoinsRewarded(0, true);
         }},
        {"experience", [] { ServicesContainer::GetService<PlayerExperienceService>()->SubmitExperience(1); }},
        {"a location won",
         [] { ServicesContainer::GetService<LocationsDataService>()->SubmitLocationWin(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const save_test::TempFolder folder;
        {
            // The block closes the first launch before the tutorial file is removed, so the
            // session cannot write it again afterwards.
            GameSession first(folder.Path());
            ASSERT_TRUE(first.BootUntilStartupOver());
            c.make();
        }
        // With the tutorial file gone, the progress made above is what can still tell this player
        // from a new one.
        std::filesystem::remove(folder.Path() / kTutorialFile);

        GameSession session(folder.Path());
        ASSERT_TRUE(session.BootUntilStartupOver());
        EXPECT_TRUE(session.Shown("MainMenuUI"));
        EXPECT_EQ(ActiveStep(), (Step{5, 1}));
    }
}

TEST_F(StartupPlayerTest, FirstLaunchTimeIsWrittenOnceAndKept) {
    {
        GameSession session(folder_.Path());
        // A single frame is enough for the time to be written; the rest of the start-up is not
        // needed.
        session.World().Step(1.0 / 60.0);
        EXPECT_EQ(session.World().Prefs().GetString(InitializeManager::FirstLaunchKey),
                  "03/05/2024 12:00:00");
    }
    // Launches on the same folder with a later clock, so a start-up that wrote the key again would
    // leave a different text.
    GameSession later(folder_.Path(), save_test::kOffline, engine::DateTime(2024, 11, 20, 8, 30, 15));
    later.World().Step(1.0 / 60.0);
    EXPECT_EQ(later.World().Prefs().GetString(InitializeManager::FirstLaunchKey), "03/05/2024 12:00:00");
}

} // namespace

// The game run the way the executable runs it: headless, on the virtual clock, for 15 seconds.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "data/hub/DataController.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

engine::LaunchOptions HeadlessFastRun(const std::filesystem::path& dataDir) {
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(
        {"--headless", "--fast", "--seconds", "15", "--seed", "1", "--data-dir", dataDir.string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    return parsed.options;
}

TEST(StartupApplication, HeadlessRunOnAnEmptyFolderShowsTheIntroStoryAndARestartOpensTheMenu) {
    const save_test::TempFolder folder;
    {
        const GameInstance game; // a new process
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        engine::Application app(HeadlessFastRun(folder.Path()), "vexium");
        InstallGame(app.GetWorld());
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(log.Contains("### LC: Start Done - "));
        EXPECT_TRUE(log.Contains("Reset Main data complete!") || log.Contains("No Main data to delete."));
        // The intro story waits for the player's taps, so no run starts by itself.
        const engine::GameObject* const narrative = app.GetWorld().Find("NarrativeCanvas");
        EXPECT_TRUE(narrative != nullptr && narrative->ActiveInHierarchy());
        EXPECT_FALSE(log.Contains("GameManager: a run starts"));
        // The first run ends with the first tutorial stage finished and a run counted.
        ServicesContainer::GetService<TutorialPhraseService>()->UpdateTutorialPhrase(2, 1);
        DataController::I()->SubmitNewRunPerformed();
        DataController::I()->CoinsRewarded(40, false);
    }
    {
        const GameInstance game; // a new process
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        engine::Application app(HeadlessFastRun(folder.Path()), "vexium");
        InstallGame(app.GetWorld());
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(log.Contains("### LC: Start Done - "));
        EXPECT_FALSE(log.Contains("GameManager: a run starts"));
        const engine::GameObject* const menu = app.GetWorld().Find("MainMenuUI");
        EXPECT_TRUE(menu != nullptr && menu->ActiveInHierarchy());
        EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, 40);
    }
}

} // namespace

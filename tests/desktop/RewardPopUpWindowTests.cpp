// The menu's reward popup in the window, as a returning player meets it: a list of six rewards of
// every icon style revealed over the menu, kept as a screenshot. Each icon's picture and amount and
// the collect button's caption are drawn clear of everything else and inside their boxes; a click
// on the button credits the list and closes the popup.

#include "GameWindow.h"
#include "RunInWindow.h"

#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "popups/RewardPopUpController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnThing;

namespace {

// Nothing but the thing's own parts is drawn over any thing named `name`, each is inside its box
// (when it has one), and at least `count` of them are drawn.
::testing::AssertionResult ClearAndInside(const DrawJournal& journal, std::string_view name,
                                          std::size_t count) {
    const std::vector<std::size_t> found = journal.Find(name);
    if (found.size() < count) {
        return ::testing::AssertionFailure()
               << name << " is drawn " << found.size() << " times, not " << count;
    }
    for (const std::size_t index : found) {
        const DrawnThing& thing = journal.Things()[index];
        for (const std::size_t over : journal.DrawnOver(index, thing.path)) {
            const DrawnThing& cover = journal.Things()[over];
            return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                 << cover.path << " '" << cover.text << "'";
        }
        if (thing.box && !thing.box->Contains(thing.rect)) {
            return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' leaves its box";
        }
    }
    return ::testing::AssertionSuccess();
}

class RewardPopUpWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path() / "player"));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
    }
    void TearDown() override { windowed_.reset(); }

    // A returning player's start-up, up to the open menu.
    bool BootToTheMenu() {
        engine::World& world = windowed_->World();
        world.Net().SetReachability(save_test::kOffline);
        world.Clock().SetFixed(startup_test::kLaunchTime);
        TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        SaveLoadService::SaveInformation(world, finished, TutorialPhraseService::TutorialPhraseSavePath);
        InstallGame(world);
        for (int frame = 0; frame < 900; ++frame) {
            windowed_->Frame();
            if (InitializeManager::I() != nullptr && !InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        windowed_->Frames(30);
        return MenuManager::I() != nullptr && RewardPopUpController::I() != nullptr;
    }

    save_test::TempFolder folder_{"vexium-reward-popup"};
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<desktop_test::WindowedWorld> windowed_;
};

TEST_F(RewardPopUpWindow, SixRewardsShowLegiblyOverTheMenuAndAClickOnCollectCreditsThem) {
    ASSERT_TRUE(BootToTheMenu());
    const int coins = DataController::I()->Progress().CurrentCoinsAmount;
    bool collected = false;
    RewardPopUpController::I()->ShowRewardPopup({{RewardTypes::Coins, 12500, false},
                                                 {RewardTypes::Gems, 150, false},
                                                 {RewardTypes::ShardWeaponSniper, 3, false},
                                                 {RewardTypes::ShardWeaponPistol, 2, true},
                                                 {RewardTypes::ShardAugmentShield, 4, false},
                                                 {RewardTypes::GachaLabKey, 1, false}},
                                                [&collected] { collected = true; });
    // The whole reveal, one icon every 0.3 s.
    windowed_->Frames(120);
    windowed_->Frame();
    const engine::desktop::RgbaImage picture = windowed_->Picture();
    const DrawJournal journal = windowed_->FrontEnd().Journal();
    std::string error;
    EXPECT_TRUE(engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / "reward-popup.png",
                                          picture, error))
        << error;

    EXPECT_TRUE(ClearAndInside(journal, "RewardIcon/RewardImage", 6));
    EXPECT_TRUE(ClearAndInside(journal, "RewardIcon/RewardAmount", 6));
    EXPECT_TRUE(ClearAndInside(journal, "CollectButtonCaption", 1));
    EXPECT_TRUE(ClearAndInside(journal, "RewardPopUpCaption", 1));
    std::vector<std::string> amounts;
    for (const std::size_t index : journal.Find("RewardIcon/RewardAmount")) {
        amounts.push_back(journal.Things()[index].text);
    }
    EXPECT_EQ(amounts, std::vector<std::string>({"x12.5K", "x150", "x3", "Lvl 2", "x4", "x1"}));

    const std::optional<engine::Vector2> button = engine::ScreenCenterOf(windowed_->World(), "CollectButton");
    ASSERT_TRUE(button.has_value());
    const SDL_Point at = windowed_->WindowPoint(*button);
    windowed_->PushMouseButton(at, true);
    windowed_->Frame();
    windowed_->PushMouseButton(at, false);
    windowed_->Frames(2);
    EXPECT_TRUE(collected);
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount - coins, 12500);
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
}

} // namespace

// The menu's chapter chest, level-up popup and monthly login calendar in a window, as a returning
// player meets them, each kept as a screenshot: every text of the popup keeps inside its box and
// nothing but its own parts is drawn over it, and a click of the mouse claims a day, claims a chest
// and collects a level-up.

#include "GameWindow.h"
#include "MenuWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "data/hub/DataController.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "popups/RewardPopUpController.h"
#include "popups/chapterchest/ChapterChest.h"
#include "popups/levelup/LevelUp.h"
#include "popups/monthlylogin/MonthlyLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;

namespace {

class MenuPopupsWindow : public desktop_test::MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(BootToTheMenu());
        }
    }

    static ::testing::AssertionResult Legible(const DrawJournal& journal, std::string_view root, int least) {
        return TextsLegible(journal, root, least);
    }

    // The popups answer a click in the frame after it.
    bool ClickWithMouse(const char* name) {
        const bool clicked = MenuWindowTest::ClickWithMouse(name);
        windowed_->Frame();
        return clicked;
    }
};

TEST_F(MenuPopupsWindow, TheCalendarShowsTheMonthLegiblyAndAClickClaimsToday) {
    // The 5th of March: four late days, today's, and the locked rest.
    MonthlyLoginDataController::I()->ClaimByDayIndex(1);
    MonthlyLogin::I()->Show();
    windowed_->Frames(2);
    const DrawJournal& journal = Look("monthly-login.png");
    EXPECT_TRUE(Legible(journal, "MonthlyLoginPopup", 40));

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(ClickWithMouse("Day5"));
    EXPECT_EQ(MonthlyLoginDataController::I()->Progress().MonthlyRewardsStatus[4],
              MonthlyLoginRewardStatus::Claimed);
    EXPECT_TRUE(RewardPopUpController::I()->IsOpen());
}

TEST_F(MenuPopupsWindow, TheChapterChestShowsItsTrackLegiblyAndAClickClaimsTheChest) {
    LocationsDataService& locations = *ServicesContainer::GetService<LocationsDataService>();
    locations.SubmitLocationBestScore(locations.GetChapterChestSO()->chapterChestItems.front().amountToKill);
    ChapterChest* const chest = World().FindObjectOfType<ChapterChest>(true);
    ASSERT_NE(chest, nullptr);
    chest->Show();
    windowed_->Frames(30);
    const DrawJournal& journal = Look("chapter-chest.png");
    EXPECT_TRUE(Legible(journal, "MenuPopups/ChapterChest/", 6));

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(ClickWithMouse("ChapterChestClaimButton"));
    EXPECT_EQ(DataController::I()->Progress().ClaimedChestChapters, 1);
    EXPECT_TRUE(RewardPopUpController::I()->IsOpen());
}

TEST_F(MenuPopupsWindow, TheLevelUpShowsItsRewardsAndUnlockLegiblyAndAClickCollectsThem) {
    LevelUp* const levelUp = World().FindObjectOfType<LevelUp>(true);
    ASSERT_NE(levelUp, nullptr);
    // The feature levels' notices, and the unlock notice that follows the store's.
    for (const int level : {2, 4, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        levelUp->Enable(level, nullptr);
        windowed_->Frames(40);
        windowed_->Frame();
        EXPECT_TRUE(Legible(windowed_->FrontEnd().Journal(), "LevelUpPopup", 4));
        levelUp->Close();
        windowed_->Frames(33);
        if (level == 2) {
            windowed_->Frame();
            EXPECT_TRUE(Legible(windowed_->FrontEnd().Journal(), "UnlockFeatureNotice", 2));
        }
        windowed_->Frames(60);
    }
    const int coins = DataController::I()->Progress().CurrentCoinsAmount;
    levelUp->Enable(10, nullptr);
    windowed_->Frames(90); // the icons, one every 0.3 s
    const DrawJournal& journal = Look("level-up.png");
    EXPECT_TRUE(Legible(journal, "LevelUpPopup", 5));

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(ClickWithMouse("LevelUpCollectButton"));
    EXPECT_GT(DataController::I()->Progress().CurrentCoinsAmount, coins);
    windowed_->Frames(40);
    EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(WeaponType::Sniper).Level, 1);
}

} // namespace

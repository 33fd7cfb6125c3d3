// The menu's reward popup in the window, as a returning player meets it: a list of six rewards of
// every icon style revealed over the menu, kept as a screenshot. Each icon's picture and amount and
// the collect button's caption are drawn clear of everything else and inside their boxes; a click
// on the button credits the list and closes the popup.

#include "MenuWindow.h"

#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/platform/Log.h"
#include "popups/RewardPopUpController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class RewardPopUpWindow : public desktop_test::MenuWindowTest {
protected:
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(RewardPopUpWindow, SixRewardsShowLegiblyOverTheMenuAndAClickOnCollectCreditsThem) {
    ASSERT_TRUE(BootToTheMenu());
    ASSERT_NE(RewardPopUpController::I(), nullptr);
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
    Window().Frames(120);
    const DrawJournal journal = Look("reward-popup.png");

    EXPECT_TRUE(ClearAndInside(journal, "RewardIcon/RewardImage", 6));
    EXPECT_TRUE(ClearAndInside(journal, "RewardIcon/RewardAmount", 6));
    EXPECT_TRUE(ClearAndInside(journal, "CollectButtonCaption", 1));
    EXPECT_TRUE(ClearAndInside(journal, "RewardPopUpCaption", 1));
    std::vector<std::string> amounts;
    for (const std::size_t index : journal.Find("RewardIcon/RewardAmount")) {
        amounts.push_back(journal.Things()[index].text);
    }
    EXPECT_EQ(amounts, std::vector<std::string>({"x12.5K", "x150", "x3", "Lvl 2", "x4", "x1"}));

    ASSERT_TRUE(ClickWithMouse("CollectButton"));
    EXPECT_TRUE(collected);
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount - coins, 12500);
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
}

} // namespace

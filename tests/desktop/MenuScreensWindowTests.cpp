// The menu in a window: the header's counters, the five pages and the bottom bar, switched by a
// button press and by the mouse, each frame kept as a screenshot and checked for covered or
// overflowing texts.

#include "MenuWindow.h"

#include "data/energy/EnergyDataController.h"
#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/MenuGlobalText.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class MenuScreens : public desktop_test::MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(BootToTheMenu());
        }
    }

    NavigationController* Navigation() {
        const auto found = World().FindObjectsOfType<NavigationController>();
        return found.empty() ? nullptr : found.front();
    }

    // Every text of the menu's screen keeps inside its box, and nothing but its own parts is drawn
    // over a counter's number or a bar button's label.
    static ::testing::AssertionResult Legible(const DrawJournal& journal) {
        return TextsLegible(journal, "MenuScreen", 10);
    }
};

TEST_F(MenuScreens, TheMenuOpensOnHomeAndTheBarSwitchesPagesByButtonAndMouse) {
    ASSERT_NE(Navigation(), nullptr);
    DataController::I()->CoinsRewarded(250, false);
    Window().Frames(60); // the count's half second
    const DrawJournal& home = Look("menu-home.png");
    EXPECT_EQ(Navigation()->ShownPage(), MenuPageIndex::Home);
    EXPECT_EQ(TextOf(home, "HomePage/Panel/Title"), "Home");
    EXPECT_EQ(TextOf(home, "CoinsDisplayText"),
              std::to_string(DataController::I()->Progress().CurrentCoinsAmount));
    EXPECT_EQ(TextOf(home, "EnergyDisplayText"), "20/20");
    EXPECT_TRUE(Legible(home));

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(engine::ClickButton(World(), "StoreButton"));
    Window().Frames(3);
    EXPECT_EQ(Navigation()->ShownPage(), MenuPageIndex::Store);

    // The mouse is the touch screen: a click on the weaponry button opens its page.
    const auto centre = engine::ScreenCenterOf(World(), "WeaponryButton");
    ASSERT_TRUE(centre.has_value());
    const SDL_Point at = Window().WindowPoint(*centre);
    Window().PushMouseButton(at, true);
    Window().PushMouseButton(at, false);
    Window().Frames(4);
    EXPECT_EQ(Navigation()->ShownPage(), MenuPageIndex::Weaponry);
    const DrawJournal& weaponry = Look("menu-weaponry.png");
    EXPECT_EQ(TextOf(weaponry, "WeaponryPage/Panel/Title"), "Weaponry");
    EXPECT_FALSE(TextOf(weaponry, "HomePage/Panel/Title").has_value());
    EXPECT_TRUE(Legible(weaponry));
    EXPECT_EQ(log.Count("Navigate to page index 0"), 1u);
    EXPECT_EQ(log.Count("Navigate to page index 1"), 1u);

    // Evolve stays shut below its level: a press does nothing.
    EXPECT_FALSE(engine::ClickButton(World(), "EvolveButton"));
}

TEST_F(MenuScreens, TheEnergyTimerAndTheRisesPopsStandClearOfTheCounters) {
    EnergyDataController::I()->UseEnergy(5);
    DataController::I()->GemsRewarded(40, false);
    DataController::I()->CoinsRewarded(1200, false);
    Window().Frames(5); // mid-count, the pops up
    const DrawJournal& counting = Look("menu-counting.png");
    EXPECT_TRUE(Legible(counting));
    EXPECT_EQ(TextOf(counting, "EnergyDisplayText"), "15/20");
    const std::optional<std::string> timer = TextOf(counting, "EnergyTimer");
    ASSERT_TRUE(timer.has_value());
    EXPECT_EQ(timer->size(), 5u) << *timer; // "mm:ss"
    EXPECT_EQ(counting.Find("HeaderPop").size(), 2u);
}

// The toast stands on the bottom bar while the menu shows, so its two lines hide no bar label.
TEST_F(MenuScreens, TheToastStandsClearOfTheBottomBar) {
    ASSERT_NE(MenuGlobalText::I(), nullptr);
    MenuGlobalText::I()->ShowErrorText("No internet connection!<br>Please try again later.");
    Window().Frames(2);
    const DrawJournal& toast = Look("menu-toast.png");
    ASSERT_TRUE(TextOf(toast, "Toast").has_value());
    EXPECT_TRUE(Legible(toast));
}

} // namespace

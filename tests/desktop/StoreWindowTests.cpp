// The store page and a shard box in the window, as a returning player meets them: the page's
// sections drawn legibly, a lab box bought, opened and collected by mouse clicks, each kept as a
// screenshot.

#include "GameWindow.h"
#include "MenuWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "menus/gacha/GachaOpeningController.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;

namespace {

class StoreWindow : public desktop_test::MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(BootToTheMenu());
            // The store's counters settle a little after the menu opens.
            windowed_->Frames(20);
        }
    }

    // A click of the mouse (the touch screen) on the middle of the named element, and the frame the
    // store answers in.
    bool ClickOn(const char* name) {
        const bool clicked = ClickWithMouse(name);
        windowed_->Frame();
        return clicked;
    }

    static ::testing::AssertionResult Legible(const DrawJournal& journal, std::string_view root, int count) {
        return TextsLegible(journal, root, count);
    }

    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(StoreWindow, TheStoreShowsItsOffersAndABoxIsBoughtOpenedAndCollectedByClicks) {
    const int price = RemoteSettingsProvider::GetStoreSettings().gachaPrices.lab;
    DataController::I()->GemsRewarded(price, true);
    // A few minutes into the day, as a player's clock would be.
    World().Clock().SetFixed(startup_test::kLaunchTime.AddMinutes(5.0));
    ASSERT_TRUE(ClickOn("StoreButton"));
    windowed_->Frames(10);
    const DrawJournal& store = Look("store.png");
    EXPECT_TRUE(Legible(store, "StorePage", 12));
    EXPECT_TRUE(Legible(store, "Header", 4));
    EXPECT_EQ(TextOf(store, "LabByGemText"), "x" + std::to_string(price));
    EXPECT_TRUE(TextOf(store, "ComboDescription").has_value());

    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    ASSERT_TRUE(ClickOn("LabByGem"));
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems - price);
    windowed_->Frames(150); // the chest's second and the reveal
    const DrawJournal& opened = Look("gacha-open.png");
    EXPECT_TRUE(Legible(opened, "GachaOpening", 3));
    EXPECT_EQ(TextOf(opened, "GachaRerollsLeft"), "Available: x2");
    EXPECT_TRUE(Legible(opened, "Header", 4)) << "the counters stay in view";

    const auto found = World().FindObjectsOfType<GachaOpeningController>();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found.front()->IsOpen());
    ASSERT_TRUE(ClickOn("GachaCollectButton"));
    EXPECT_FALSE(found.front()->IsOpen());

    // Down at the coin packs and the daily shop.
    World().Find("StoreScroll")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    windowed_->Frames(2);
    const DrawJournal& offers = Look("store-offers.png");
    EXPECT_TRUE(Legible(offers, "StorePage", 12));
    const std::optional<std::string> refresh = TextOf(offers, "DailyShopRefresh");
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(*refresh, "Refreshes in: 23h:55m");
}

} // namespace

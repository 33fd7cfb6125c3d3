// The store page and a shard box in the window, as a returning player meets them: the page's
// sections drawn legibly, a lab box bought, opened and collected by mouse clicks, each kept as a
// screenshot.

#include "GameWindow.h"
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

class StoreWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path() / "player"));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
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
    }
    void TearDown() override { windowed_.reset(); }

    engine::World& World() { return windowed_->World(); }

    // A click of the mouse (the touch screen) on the middle of the named element.
    bool ClickOn(const char* name) {
        const std::optional<engine::Vector2> centre = engine::ScreenCenterOf(World(), name);
        if (!centre) {
            return false;
        }
        const SDL_Point at = windowed_->WindowPoint(*centre);
        windowed_->PushMouseButton(at, true);
        windowed_->Frame();
        windowed_->PushMouseButton(at, false);
        windowed_->Frames(3);
        return true;
    }

    const DrawJournal& Look(const char* name) {
        windowed_->Frame();
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / name,
                                              windowed_->Picture(), error))
            << error;
        return windowed_->FrontEnd().Journal();
    }

    // Every text drawn under `root` keeps inside its box and nothing but its own parts is drawn over
    // it; at least `count` are drawn.
    static ::testing::AssertionResult Legible(const DrawJournal& journal, std::string_view root, int count) {
        int texts = 0;
        for (std::size_t i = 0; i < journal.Things().size(); ++i) {
            const DrawnThing& thing = journal.Things()[i];
            if (thing.kind != DrawnKind::Text || thing.path.find(root) == std::string::npos) {
                continue;
            }
            ++texts;
            if (thing.box && !thing.box->Contains(thing.rect)) {
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' leaves its box";
            }
            for (const std::size_t over : journal.DrawnOver(i, thing.path)) {
                return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                     << journal.Things()[over].path;
            }
        }
        if (texts < count) {
            return ::testing::AssertionFailure()
                   << "only " << texts << " texts under " << root << " were drawn";
        }
        return ::testing::AssertionSuccess();
    }

    static std::optional<std::string> TextOf(const DrawJournal& journal, std::string_view name) {
        for (const std::size_t index : journal.Find(name)) {
            if (journal.Things()[index].kind == DrawnKind::Text) {
                return journal.Things()[index].text;
            }
        }
        return std::nullopt;
    }

    save_test::TempFolder folder_{"vexium-store-window"};
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<desktop_test::WindowedWorld> windowed_;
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

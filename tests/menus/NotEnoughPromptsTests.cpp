// The not-enough prompts in the composed menu: the energy popup's gem and ad refills with their
// attempts and renewal text, the resource prompt's sections and its way to the store, and the
// purchase toast's hide.

#include "core/SaveTestSupport.h"
#include "core/types/RewardTypes.h"
#include "core/ui/AffordabilityTint.h"
#include "data/energy/EnergyDataController.h"
#include "data/hub/DataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "menus/notenough/NotEnoughResources.h"
#include "menus/notenough/NotEnoughResourcesText.h"
#include "menus/store/StoreMenuController.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "popups/RewardPopUpController.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using namespace vexium;

namespace {

class NotEnoughPrompts : public ::testing::Test {
protected:
    void Boot(engine::NetworkReachability network) {
        // The old session is destroyed before the new one is built, so two worlds never exist at
        // once behind the static instances the tests use.
        session_.reset();
        // The boot number names a folder of its own, so a second Boot in one test starts without
        // the records of the first.
        session_.emplace(folder_.Path() / std::to_string(boots_++), network);
        // A failed ASSERT returns from Boot alone. The calling test would go on, with the failure
        // recorded.
        ASSERT_TRUE(session_->Booted());
    }
    void SetUp() override { Boot(save_test::kOffline); }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    void Advance(double seconds) { session_->Advance(seconds); }
    bool Click(const char* name) {
        const bool clicked = engine::ClickButton(World(), name);
        // Time advances even when nothing was clicked, so a caller has to check the result to know
        // that the click landed.
        Advance(0.1);
        return clicked;
    }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    std::string TextOf(const char* name) {
        // With true the search also finds labels of a closed popup, so their text can be read
        // after it hides. A name that is not found gives "(none)" instead of a crash.
        const engine::Text* const label = engine::FindUi<engine::Text>(World(), name, true);
        return label != nullptr ? label->GetText() : "(none)";
    }
    // There is no null check here, so the name must exist in the menu. Where absence is the
    // expected result, tests call FindUi directly.
    template <class T> T& Ui(const char* name) { return *engine::FindUi<T>(World(), name, true); }

    int Gems() const { return DataController::I()->Progress().CurrentGemsAmount; }
    int Energy() const { return EnergyDataController::I()->Progress().TotalEnergy; }
    int Attempts() const { return EnergyDataController::I()->Progress().ByAdAttempts; }
    // Gives or takes gems until the player has exactly `gems`.
    void SetGems(int gems) {
        DataController& hub = *DataController::I();
        if (Gems() < gems) {
            hub.GemsRewarded(gems - Gems(), true);
        }
        // Runs after a gift too, and then spends zero. Going from 5 gems to 8 gives 3 and spends
        // 0, and going from 8 to 5 spends 3.
        hub.GemsSpend(Gems() - gems);
    }

    save_test::TempFolder folder_{"vexium-not-enough"};
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
};

TEST_F(NotEnoughPrompts, TheGemRefillSellsAtThePriceAndSendsAShortPlayerToTheGems) {
    const int price = NotEnoughEnergy::GemPrice();
    ASSERT_GT(price, 0);
    struct Case {
        int gems;
        bool bought;
    };
    // One gem decides: the exact price buys and leaves 0, while one gem less buys nothing and
    // keeps the gems.
    for (const Case c : {Case{price, true}, Case{price - 1, false}}) {
        SCOPED_TRACE(c.gems);
        SetGems(c.gems);
        const int energy = Energy();
        NotEnoughEnergy::I()->Show();
        Advance(0.1);
        ASSERT_TRUE(Shown("NotEnoughEnergy"));
        EXPECT_EQ(TextOf("GemsPrice"), std::to_string(price));
        EXPECT_EQ(Ui<engine::Text>("GemsPrice").GetColor(), AffordabilityTint(c.gems, price));
        ASSERT_TRUE(Click("ByGemsButton"));
        EXPECT_EQ(Energy(), energy + (c.bought ? NotEnoughEnergy::kGemsEnergy : 0));
        EXPECT_EQ(Gems(), c.bought ? 0 : c.gems);
        EXPECT_TRUE(Shown("NotEnoughEnergy")) << "the popup stays open after a purchase";
        EXPECT_EQ(Shown("NotEnoughResources"), !c.bought);
        EXPECT_EQ(Shown("Gems"), !c.bought) << "the prompt opens on its gem section";
        EXPECT_FALSE(Shown("Coins"));
        // The prompt is hidden directly so that the next steps deal with the energy popup alone.
        // In the bought case it was not open.
        NotEnoughResources::I()->Hide();
        ASSERT_TRUE(Click("EnergyCloseButton"));
        EXPECT_FALSE(Shown("NotEnoughEnergy"));
    }
    // The last case was one gem short, so the closed popup's price still has the unaffordable
    // colour.
    EXPECT_EQ(Ui<engine::Text>("GemsPrice").GetColor(), kUnaffordablePrice);
}

TEST_F(NotEnoughPrompts, ThreeAdsADayEachOfferingFiveEnergyCollectedFromTheRewardPopup) {
    // SetUp has already booted offline. This replaces that session with an online one, which the
    // ads need.
    Boot(save_test::kOnline);
    NotEnoughEnergy::I()->Show();
    Advance(0.1);
    EXPECT_EQ(TextOf("ByAdAttempts"), "Attempts: 3");
    EXPECT_EQ(TextOf("RefreshTime"), "Refresh in: 24h 00m");
    // The counter is the number of attempts that should remain after each ad: 2, 1, then 0.
    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        const int energy = Energy();
        ASSERT_TRUE(Click("ByAdButton"));
        // Waits just past the ad's playing time, so it has ended and its reward popup is open.
        Advance(LocalAdProvider::DefaultPlaySeconds + 0.1);
        EXPECT_EQ(TextOf("ByAdAttempts"), "Attempts: " + std::to_string(left));
        RewardPopUpController& popup = *RewardPopUpController::I();
        ASSERT_TRUE(popup.IsOpen());
        ASSERT_EQ(popup.Rewards().size(), 1u);
        EXPECT_EQ(popup.Rewards()[0].type, RewardTypes::Energy);
        EXPECT_EQ(popup.Rewards()[0].amount, NotEnoughEnergy::kAdEnergy);
        // Watching the ad uses up the attempt at once, but the energy arrives when the reward is
        // collected.
        EXPECT_EQ(Energy(), energy) << "the energy waits for the collect";
        popup.CollectRewards();
        EXPECT_EQ(Energy(), energy + NotEnoughEnergy::kAdEnergy);
    }
    EXPECT_EQ(Ui<engine::Image>("ByAdButton").SpriteId(), "EnergyRefillButtonUsedUp");
    EXPECT_FALSE(Ui<engine::Button>("ByAdButton").Interactable());
    // Running out of ads changes the ad button's sprite and leaves the gem refill as it was.
    EXPECT_EQ(Ui<engine::Image>("ByGemsButton").SpriteId(), "EnergyRefillButton");

    // 55 minutes on, the renewal is 23 h 5 min away; a day on, the attempts are back.
    World().Clock().SetFixed(World().Clock().Now().AddMinutes(55.0));
    NotEnoughEnergy::I()->Show();
    EXPECT_EQ(TextOf("RefreshTime"), "Refresh in: 23h 05m");
    EXPECT_EQ(Attempts(), 0);
    // The clock now stands 24 h 55 min past the first reading, beyond the renewal, and showing the
    // popup again brings the attempts back.
    World().Clock().SetFixed(World().Clock().Now().AddDays(1.0));
    NotEnoughEnergy::I()->Show();
    EXPECT_EQ(TextOf("ByAdAttempts"), "Attempts: 3");
    EXPECT_TRUE(Ui<engine::Button>("ByAdButton").Interactable());
}

TEST_F(NotEnoughPrompts, AnAdWithoutInternetOnlyTellsSo) {
    NotEnoughEnergy::I()->Show();
    ASSERT_TRUE(Click("ByAdButton"));
    EXPECT_TRUE(Shown("ToastBox"));
    EXPECT_EQ(TextOf("Toast"), Advertisement::NoInternetText);
    // The attempt is not used up, since no ad was played.
    EXPECT_EQ(Attempts(), 3);
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
}

TEST_F(NotEnoughPrompts, TheResourcePromptShowsOnlyTheMissingResourceAndLeadsToItsSection) {
    const struct {
        RequiredResource type;
        const char* container;
        const char* shopButton;
    } cases[] = {
        {RequiredResource::Coins, "Coins", "CoinsShopButton"},
        {RequiredResource::Gems, "Gems", "GemsShopButton"},
        {RequiredResource::Shards, "Shards", "ShardsShopButton"},
        {RequiredResource::Vexiums, "Vexiums", nullptr},
    };
    NavigationController& navigation = *World().FindObjectOfType<NavigationController>();
    // The store page is hidden while Home shows, so this lookup passes true to find it all the
    // same.
    StoreMenuController& store = *World().FindObjectOfType<StoreMenuController>(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.container);
        NotEnoughResources::I()->Show(c.type);
        // Each round checks all four sections, so one left over from the previous round would fail
        // here.
        for (const auto& other : cases) {
            EXPECT_EQ(Shown(other.container), other.type == c.type) << other.container;
        }
        if (c.shopButton == nullptr) {
            EXPECT_EQ(engine::FindUi<engine::Button>(World(), "VexiumsShopButton", true), nullptr)
                << "the store sells no Vexium";
            ASSERT_TRUE(Click("ResourcesCloseButton"));
            EXPECT_FALSE(Shown("NotEnoughResources"));
            continue;
        }
        ASSERT_TRUE(Click(c.shopButton));
        // The scroll comes after a delay, so the request can be read once that delay has passed.
        Advance(StoreMenuController::kScrollDelaySeconds + 0.1);
        EXPECT_FALSE(Shown("NotEnoughResources"));
        EXPECT_EQ(navigation.ShownPage(), MenuPageIndex::Store);
        EXPECT_EQ(store.LastScrollRequest(), c.type);
        // Going back to Home makes the next round prove its own way to the store instead of
        // finding it already open.
        navigation.ChangePage(MenuPageIndex::Home);
        Advance(0.1);
    }
    // 7 matches none of the resources, and the prompt answers with an exception instead of opening
    // with no section.
    EXPECT_THROW(NotEnoughResources::I()->Show(static_cast<RequiredResource>(7)), std::out_of_range);
}

TEST_F(NotEnoughPrompts, TheToastHidesOnTheFirstDisplaysSchedule) {
    NotEnoughResourcesText::I()->Display("Gems");
    EXPECT_TRUE(Shown("NotEnoughResourcesText"));
    EXPECT_EQ(TextOf("NotEnoughText"), "Not enough Gems");
    Advance(0.5);
    // The second display changes the text but not the time of the hide, unlike the menu toast,
    // where a new message restarts the show.
    NotEnoughResourcesText::I()->Display("Coins");
    EXPECT_EQ(TextOf("NotEnoughText"), "Not enough Coins");
    // This is 0.95 s after the first display and 0.45 s after the second, so the second message is
    // cut short by the first one's schedule.
    Advance(0.45);
    EXPECT_FALSE(Shown("NotEnoughResourcesText")) << "0.9 s after the first display";
}

} // namespace

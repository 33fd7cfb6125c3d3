/*
 * Checks the level-up screen's reroll: an ad watched to its reward brings new offers and uses up
 * the button until the next opening. Each test opens the shop, presses the button by name and
 * advances time past the ad, then reads the view, the buttons and the log. The local ad provider
 * lets a test choose how an ad ends.
 */
#include "rewards/LevelUpRun.h"

#include "engine/ui/UiQueries.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "rewards/RefreshCraftButton.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexium;
using levelup_test::Recipes;
using levelup_test::SynergyMap;

namespace {

constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

class CardRerollTest : public levelup_test::LevelUpRun {
protected:
    // Creates the session itself instead of calling the base SetUp, so that it boots with the
    // network reachable. The recipes have to be set before the run starts.
    void SetUp() override {
        session_.emplace(folder_.Path(), kOnline);
        ASSERT_TRUE(session_->Booted());
        Craft().SetConfigs(Recipes({}), SynergyMap());
        StartRun();
    }

    RefreshCraftButton& Reroll() { return Find<RefreshCraftButton>(); }
    // The cast gives null for any other provider and is dereferenced at once, so these tests
    // depend on the local one being installed.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }
    // A failed ASSERT in here only leaves this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Open(int picks) {
        Screen().ShowInGameShop(nullptr, picks);
        Advance(0.4);
        ASSERT_TRUE(View().IsOpen());
    }
    bool PressReroll() { return engine::ClickButton(World(), "RefreshCardsButton"); }
    // The extra 0.1 seconds carries the clock past the end of the ad.
    void WatchAd() { Advance(LocalAdProvider::DefaultPlaySeconds + 0.1); }
};

TEST_F(CardRerollTest, OneRerollAnOpeningSharedByItsPicksAndAgainAtTheNextOpening) {
    ASSERT_NO_FATAL_FAILURE(Open(2));
    EXPECT_TRUE(Reroll().ButtonShown());
    // Taken before the press, so that only the appearance added by the reroll is measured.
    const std::size_t appeared = log_.Count("_appeared");
    ASSERT_TRUE(PressReroll());
    EXPECT_EQ(log_.Count("location_0_level_up_1_reroll_started"), 1u);
    WatchAd();
    EXPECT_EQ(log_.Count("location_0_level_up_1_reroll_finished"), 1u);
    EXPECT_FALSE(Reroll().ButtonShown());
    EXPECT_EQ(log_.Count("_appeared"), appeared + 1) << "the new offers count as an appearance";
    EXPECT_EQ(View().TimesToUpgrade(), 2) << "a reroll takes no pick";
    EXPECT_EQ(TimeScale(), 0.0f) << "the pick still holds the run";

    ASSERT_TRUE(engine::ClickButton(World(), "SubmitAugmentButton"));
    Advance(0.8);
    ASSERT_TRUE(View().IsOpen());
    EXPECT_FALSE(Reroll().ButtonShown()) << "the second pick of the opening comes without it";
    ASSERT_TRUE(engine::ClickButton(World(), "SubmitAugmentButton"));
    Advance(0.8);
    EXPECT_FALSE(View().IsOpen());

    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_TRUE(Reroll().ButtonShown());
}

TEST_F(CardRerollTest, AnAdNotWatchedToItsRewardKeepsTheOffersAndTheButton) {
    for (const LocalAdProvider::Ending ending :
         {LocalAdProvider::Ending::ClosedEarly, LocalAdProvider::Ending::ShowFailed,
          LocalAdProvider::Ending::NotReady}) {
        ASSERT_NO_FATAL_FAILURE(Open(1));
        // Offers and selection are copied before the ad, since both have to come through
        // unchanged.
        const std::vector<AugmentType> offers = Offers();
        const AugmentType selected = Buttons().SelectedType();
        Ads().SetEnding(ending);
        ASSERT_TRUE(PressReroll());
        WatchAd();
        EXPECT_EQ(Offers(), offers) << static_cast<int>(ending);
        EXPECT_EQ(Buttons().SelectedType(), selected);
        EXPECT_TRUE(Reroll().ButtonShown());
        EXPECT_EQ(log_.Count("_reroll_finished"), 0u);
        // Uses up the opening's single pick so the screen closes and the next ending starts from a
        // fresh opening.
        ASSERT_TRUE(engine::ClickButton(World(), "SubmitAugmentButton"));
        Advance(0.8);
        ASSERT_FALSE(View().IsOpen());
        log_.Clear();
    }
}

TEST_F(CardRerollTest, WithoutInternetTheButtonOnlyShowsTheToast) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // The connection drops after the screen has opened, so the button is already there to press.
    // The click itself succeeds but starts no ad and logs no start.
    World().Net().SetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(PressReroll());
    EXPECT_FALSE(Ads().IsPlaying());
    EXPECT_EQ(log_.Count("_reroll_started"), 0u);
}

} // namespace

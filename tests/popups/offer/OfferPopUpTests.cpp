// The special offer popup: its countdown to the end of the period, the toggle and close when it
// runs out, taking the offer, and which closings run the caller's callback.

#include "menus/MenuPlayer.h"
#include "popups/offer/OfferPopUp.h"
#include "popups/piggybank/OfferRecords.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace vexium;
using menu_test::kNow;
using menu_test::MenuPlayer;
using offer_test::SetOffer;

namespace {

// Drives a SpecialOffer component on a small hand-built popup, with a MenuPlayer supplying the
// world, the clock and the store. A test first writes the offer's state with SetOffer, then calls
// Display, because the popup draws from the store's reloaded progress. Moving the clock and
// running frames are separate steps: the clock sets how much time is left, the frames let the
// countdown notice it. closed_ counts the runs of the callback, which tells a plain Hide from the
// closings that skip it.
class SpecialOfferPopUp : public ::testing::Test {
protected:
    SpecialOfferPopUp() {
        engine::World& world = player_.World();
        engine::GameObject& root = world.CreateGameObject("SpecialOfferPopUp");
        // Closed before the component is added, so a later true from Open() can only come from
        // Display.
        root.SetActive(false);
        offer_ = &root.AddComponent<SpecialOffer>();
        timeLeft_ = &world.CreateGameObject("TimeLeft", &root.GetTransform()).AddComponent<engine::Text>();
        value_ = &world.CreateGameObject("Value", &root.GetTransform()).AddComponent<engine::Text>();
        offer_->SetTexts(*timeLeft_, *value_);
    }
    bool Open() const { return offer_->GetGameObject().ActiveSelf(); }

    MenuPlayer player_;
    SpecialOffer* offer_ = nullptr;
    engine::Text* timeLeft_ = nullptr;
    engine::Text* value_ = nullptr;
    int closed_ = 0;
};

TEST_F(SpecialOfferPopUp, CountsDownAndClosesWhenThePeriodEnds) {
    SetOffer(player_, true, false, kNow.AddSeconds(3.0));
    offer_->Display([this] { ++closed_; });
    EXPECT_TRUE(Open());
    EXPECT_EQ(value_->GetText(), "4x");
    EXPECT_EQ(timeLeft_->GetText(), "Refresh in: 00:00:03");
    player_.World().Clock().Advance(1.0);
    // The text drops by exactly the second put on the clock, 3 - 1 = 2; the 61 frames give the
    // countdown its tick and add no time of their own.
    player_.Frames(61);
    EXPECT_EQ(timeLeft_->GetText(), "Refresh in: 00:00:02");

    // 1 + 2 = 3 seconds reaches the refresh time exactly, and nothing left already counts as the
    // end of the period.
    player_.World().Clock().Advance(2.0);
    player_.Frames(61);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(player_.Store().Progress().SpecialOfferIsUnlocked);
    EXPECT_EQ(player_.Store().Progress().SpecialOfferRefreshTime, kNow.AddSeconds(3.0).AddHours(12.0));
    // Running out closes the popup without the caller's callback, unlike Hide.
    EXPECT_EQ(closed_, 0);
}

TEST_F(SpecialOfferPopUp, APastRefreshTimeTogglesAtTheFirstTick) {
    SetOffer(player_, true, false, kNow.AddHours(-2.0));
    offer_->Display(nullptr);
    // No frame has run since Display, so the first tick happens inside that call.
    EXPECT_FALSE(Open());
    EXPECT_FALSE(player_.Store().Progress().SpecialOfferIsUnlocked);
    // The next period is counted from the current time: 12 hours after kNow, not 12 hours after
    // the old refresh time, which would give kNow + 10 hours.
    EXPECT_EQ(player_.Store().Progress().SpecialOfferRefreshTime, kNow.AddHours(12.0));
}

TEST_F(SpecialOfferPopUp, TakingMarksItBoughtAndSkipsTheCallback) {
    SetOffer(player_, true, false, kNow.AddHours(5.0));
    offer_->Display([this] { ++closed_; });
    offer_->TakeOffer();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(player_.Store().Progress().SpecialOfferIsBought);
    // With five hours still to go, only the taking can have stopped the countdown.
    EXPECT_FALSE(offer_->IsCountdownRunning());
    EXPECT_EQ(closed_, 0);
}

TEST_F(SpecialOfferPopUp, ClosingRunsTheCallback) {
    SetOffer(player_, true, false, kNow.AddHours(5.0));
    offer_->Display([this] { ++closed_; });
    offer_->Hide();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(player_.Store().Progress().SpecialOfferIsBought);
    EXPECT_EQ(closed_, 1);
}

} // namespace

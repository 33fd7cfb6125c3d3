// The piggy bank popup and the end-of-run piggy panel: the figures they draw from the hub's values,
// the take button from 320, the countdown to the refresh, and a first opening at level 0.

#include "menus/MenuPlayer.h"
#include "popups/PiggyBankGameplay.h"
#include "popups/piggybank/OfferRecords.h"
#include "popups/piggybank/PiggyBank.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;
using menu_test::kNow;
using menu_test::MenuPlayer;
using offer_test::SetPiggy;

namespace {

// Checks two views of the same piggy bank record: the popup, where it is opened and taken, and the
// panel that previews a run's kills. SetPiggy writes level, amount and refresh time to the hub's
// file and has the hub load them, and the view then reads the hub when it is displayed or updated.
// Each fixture builds its widgets by hand and passes them over in a Parts struct before first use.
// The popup tests read texts by object name through Shown and buttons through Active. Refresh
// times lie well ahead wherever the countdown is not the subject, so that no refresh changes the
// figures.
class PiggyBankPopUp : public ::testing::Test {
protected:
    PiggyBankPopUp() {
        engine::World& world = player_.World();
        engine::GameObject& root = world.CreateGameObject("PiggyBankPopUp");
        root.SetActive(false);
        // Must be set before the first Child or Text call below, since both parent their objects
        // through piggy_.
        piggy_ = &root.AddComponent<PiggyBank>();
        PiggyBank::Parts parts;
        parts.enabledButton = Child("Take");
        parts.disabledButton = Child("TakeDisabled");
        parts.xValue = Text("Value");
        parts.level = Text("Level");
        parts.maxThreshold = Text("Threshold");
        parts.currentAmount = Text("Amount");
        parts.refreshTime = Text("RefreshTime");
        engine::GameObject& bar = Child("Bar");
        bar_ = &engine::EnsureRectTransform(bar);
        parts.bar = *bar_;
        piggy_->SetParts(std::move(parts));
    }

    engine::GameObject& Child(const char* name) {
        return player_.World().CreateGameObject(name, &piggy_->GetGameObject().GetTransform());
    }
    // Keeps each text in texts_ so that Shown can find it by name. Inside this class the plain
    // name Text means this method, so the engine type has to be written engine::Text.
    engine::Text& Text(const char* name) {
        engine::Text& text = Child(name).AddComponent<engine::Text>();
        texts_.push_back(&text);
        return text;
    }
    // Folds visibility into the returned string, so one comparison checks both: a text whose own
    // object is off reads "(hidden)", and an unknown name reads "(none)" and so fails against any
    // real figure. Only the object's own flag counts, not that of its parents.
    std::string Shown(const char* name) const {
        for (const engine::Text* text : texts_) {
            if (text->GetGameObject().Name() == name) {
                return text->GetGameObject().ActiveSelf() ? text->GetText() : "(hidden)";
            }
        }
        return "(none)";
    }
    // A name without a child reads as inactive, so the names here must match those given to Child
    // in the constructor.
    bool Active(const char* name) const {
        const engine::Transform* found = piggy_->GetGameObject().GetTransform().Find(name);
        return found != nullptr && found->GetGameObject().ActiveSelf();
    }
    float BarWidth() const { return bar_->SizeDelta().x; }

    MenuPlayer player_;
    PiggyBank* piggy_ = nullptr;
    engine::RectTransform* bar_ = nullptr;
    std::vector<engine::Text*> texts_;
};

TEST_F(PiggyBankPopUp, FiguresFollowTheLevelAndTheAmount) {
    struct Case {
        int level;
        int amount;
        const char* value;
        const char* threshold;
        float bar;
    };
    // The value is the amount over 80 to one decimal: 460 / 80 = 5.75 shows as x5.8. The threshold
    // is 480 at level 1 and 520 at level 3. The bar starts from 160, not from 0, and is 870 wide
    // when full: at level 3, 400 gives (400 - 160) / (520 - 160) of 870, and 160 gives an empty
    // bar.
    const Case cases[] = {
        {1, 160, "x2.0", "480", 0.0f},
        {1, 320, "x4.0", "480", 435.0f},
        {1, 460, "x5.8", "480", 815.625f}, // 300 x 870 / 320
        {3, 400, "x5.0", "520", 870.0f * 240.0f / 360.0f},
    };
    for (const Case& c : cases) {
        // The amounts differ from row to row, so the amount alone names the failing case.
        SCOPED_TRACE(c.amount);
        SetPiggy(player_, c.level, c.amount, kNow.AddDays(1.0));
        piggy_->Display(nullptr);
        EXPECT_EQ(Shown("Level"), "Level " + std::to_string(c.level));
        EXPECT_EQ(Shown("Value"), c.value);
        EXPECT_EQ(Shown("Amount"), std::to_string(c.amount));
        EXPECT_EQ(Shown("Threshold"), c.threshold);
        EXPECT_FLOAT_EQ(BarWidth(), c.bar);
        // Switched off directly so that the next row's Display opens a closed popup again.
        piggy_->GetGameObject().SetActive(false);
    }
}

TEST_F(PiggyBankPopUp, TheTakeButtonAndTheCountdownComeAt320) {
    // One below the limit, so this and the 320 further down pin the comparison as "at least 320".
    SetPiggy(player_, 1, 319, kNow.AddHours(5.0));
    piggy_->Display(nullptr);
    EXPECT_FALSE(Active("Take"));
    EXPECT_TRUE(Active("TakeDisabled"));
    EXPECT_EQ(Shown("RefreshTime"), "(hidden)");
    EXPECT_FALSE(piggy_->IsCountdownRunning());

    SetPiggy(player_, 1, 320, kNow.AddHours(5.0));
    // The popup is already open, so UpdateUI alone has to swap the buttons, show the time and
    // start the countdown.
    piggy_->UpdateUI();
    EXPECT_TRUE(Active("Take"));
    EXPECT_FALSE(Active("TakeDisabled"));
    EXPECT_EQ(Shown("RefreshTime"), "Refresh in: 05:00:00");
    // 61 seconds off 05:00:00 gives 04:58:59, which carries through both the seconds and the
    // minutes.
    player_.World().Clock().Advance(61.0);
    player_.Frames(62);
    EXPECT_EQ(Shown("RefreshTime"), "Refresh in: 04:58:59");
}

TEST_F(PiggyBankPopUp, TakingPaysOutAndStartsTheNextLevel) {
    SetPiggy(player_, 1, 400, kNow.AddHours(5.0));
    piggy_->Display(nullptr);
    piggy_->TakePiggyBank();
    EXPECT_EQ(player_.Hub().Progress().PiggyBankLevel, 2);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);
    EXPECT_EQ(Shown("Level"), "Level 2");
    // The start amount of 160 is under 320, so taking also removes the button and ends the
    // countdown.
    EXPECT_FALSE(Active("Take"));
    EXPECT_EQ(Shown("RefreshTime"), "(hidden)");
    EXPECT_FALSE(piggy_->IsCountdownRunning());

    // Below the threshold a stray tap pays nothing.
    piggy_->TakePiggyBank();
    EXPECT_EQ(player_.Hub().Progress().PiggyBankLevel, 2);
}

TEST_F(PiggyBankPopUp, ARefreshTimeAlreadyPastRefreshesAtTheFirstTick) {
    SetPiggy(player_, 1, 400, kNow.AddHours(-1.0));
    piggy_->Display(nullptr);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);
    // The new refresh is a day after the current time, not a day after the missed one, which would
    // be kNow + 23 hours.
    EXPECT_EQ(player_.Hub().Progress().PiggyBankRefreshTime, kNow.AddDays(1.0));
    EXPECT_EQ(Shown("Amount"), "160");
    EXPECT_EQ(Shown("RefreshTime"), "(hidden)");
    EXPECT_FALSE(piggy_->IsCountdownRunning());
}

TEST_F(PiggyBankPopUp, TheCountdownStopsWhileThePopUpIsHidden) {
    SetPiggy(player_, 1, 400, kNow.AddSeconds(2.0));
    piggy_->Display(nullptr);
    piggy_->Hide();
    // Goes 3 seconds past the refresh time and then runs plenty of frames. A countdown still alive
    // would have reset the 400 to the start amount.
    player_.World().Clock().Advance(5.0);
    player_.Frames(400);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, 400);
}

// Runs may fill a piggy bank that was never opened (level 0) up to 500; opening it keeps them.
TEST_F(PiggyBankPopUp, TheFirstOpeningKeepsWhatRunsGathered) {
    SetPiggy(player_, 0, 500, kNow.AddHours(3.0));
    piggy_->Display(nullptr);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankLevel, 1);
    // 500 is above the level 1 threshold of 480 and is still not cut down. Unclamped, the bar
    // would be 340 / 320 x 870 = 924.375, so the next checks also show that it stops at FillWidth.
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, 500);
    EXPECT_EQ(Shown("Level"), "Level 1");
    EXPECT_FLOAT_EQ(BarWidth(), PiggyBank::FillWidth);
    EXPECT_TRUE(Active("Take"));

    // An amount of 0 at a level already opened is raised to the start amount, while the level
    // stays as it is. Only level 0 moves up to 1.
    SetPiggy(player_, 2, 0, kNow.AddHours(3.0));
    piggy_->UpdateUI();
    EXPECT_EQ(player_.Hub().Progress().PiggyBankLevel, 2);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);
}

TEST_F(PiggyBankPopUp, ClosingRunsTheCallbackOnce) {
    SetPiggy(player_, 1, 200, kNow.AddHours(3.0));
    int closed = 0;
    piggy_->Display([&closed] { ++closed; });
    piggy_->Hide();
    EXPECT_FALSE(piggy_->GetGameObject().ActiveSelf());
    EXPECT_EQ(closed, 1);
    // Opening again with no callback must not bring back the earlier one, so the count stays at 1
    // after the second Hide.
    piggy_->Display(nullptr);
    piggy_->Hide();
    EXPECT_EQ(closed, 1);
}

// The component sits on a root that stays active, while the container it shows or hides is a
// separate child. That is why the tests look at panel_ and not at the root.
class PiggyPanel : public ::testing::Test {
protected:
    PiggyPanel() {
        engine::World& world = player_.World();
        engine::GameObject& root = world.CreateGameObject("PiggyPanel");
        panel_ = &world.CreateGameObject("Container", &root.GetTransform());
        panel_->SetActive(false);
        gameplay_ = &root.AddComponent<PiggyBankGameplay>();
        amount_ = &world.CreateGameObject("Amount", &root.GetTransform()).AddComponent<engine::Text>();
        cap_ = &world.CreateGameObject("Cap", &root.GetTransform()).AddComponent<engine::Text>();
        bar_ = &engine::EnsureRectTransform(world.CreateGameObject("Bar", &root.GetTransform()));
        PiggyBankGameplay::Parts parts;
        parts.panel = *panel_;
        parts.amountText = *amount_;
        parts.capText = *cap_;
        parts.fill = *bar_;
        gameplay_->SetParts(std::move(parts));
    }

    MenuPlayer player_;
    engine::GameObject* panel_ = nullptr;
    PiggyBankGameplay* gameplay_ = nullptr;
    engine::Text* amount_ = nullptr;
    engine::Text* cap_ = nullptr;
    engine::RectTransform* bar_ = nullptr;
};

// The preview counts the kills as the run's end adds them: one gem per ten.
TEST_F(PiggyPanel, PreviewsTheKillsAsTheRunWillAddThem) {
    // 4 is the lowest account level that shows the panel; the test below uses 3 as the last one
    // that does not.
    player_.SetLevel(4);
    SetPiggy(player_, 1, 200, kNow.AddHours(3.0));
    gameplay_->EnablePig(79);
    EXPECT_TRUE(panel_->ActiveSelf());
    // 79 kills make 7 whole gems, the remainder being dropped: 200 + 7 = 207.
    EXPECT_EQ(amount_->GetText(), "207");
    EXPECT_EQ(cap_->GetText(), "460");

    // 210 kills add 21, and 480 + 21 = 501 is held at the cap of 500 that applies at level 0. The
    // bar is then exactly full.
    SetPiggy(player_, 0, 480, kNow.AddHours(3.0));
    gameplay_->EnablePig(210);
    EXPECT_EQ(amount_->GetText(), "500");
    EXPECT_EQ(cap_->GetText(), "500");
    EXPECT_FLOAT_EQ(bar_->SizeDelta().x, 870.0f);
}

TEST_F(PiggyPanel, StaysHiddenBelowAccountLevel4) {
    player_.SetLevel(3);
    // 500 kills would be worth 50 gems, so the panel stays hidden because of the level and not for
    // want of anything to show.
    gameplay_->EnablePig(500);
    EXPECT_FALSE(panel_->ActiveSelf());
}

} // namespace

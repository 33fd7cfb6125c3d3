// The home page in the window for a player at level 4 with a full piggy bank and a special offer on
// show: the feature buttons, the red dots and both countdowns are drawn legibly (kept as
// screenshots of the page and of the piggy bank popup), and a mouse click on Play starts a run.

#include "MenuWindow.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "menus/NavigationController.h"
#include "menus/home/HomeMenuController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

// Each test boots the menu through the shared window fixture, changes the player through the
// services and data controllers, then clicks with the mouse and reads what was drawn. The player
// must be set up before the pages are told to check their badges, and frames must run before a
// look, since the checks read the journal of drawn things and not the objects. Look hands back
// that journal under a screenshot's name, and the text, legibility and visibility checks all work
// on it. Two tests also ask the game's own state whether the click took effect.
class HomeScreenWindow : public desktop_test::MenuWindowTest {
protected:
    // Level 4, 400 gems in the piggy bank and the offer on show, as the home page sees them.
    bool BootAShapedPlayer() {
        // Failure goes back as a bool because gtest's ASSERT macros return void and can't stand in
        // a function that returns a value; the caller's ASSERT_TRUE ends the test.
        if (!BootToTheMenu()) {
            return false;
        }
        PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
        // Raises the level to at least 4; a player already there or above is left alone.
        while (account->CurrentLevel() < 4) {
            account->AddPlayerLevel();
        }
        DataController::I()->IncreasePiggyBankCurrentAmount(240);
        if (!StoreDataController::I()->Progress().SpecialOfferIsUnlocked) {
            StoreDataController::I()->RefreshSpecialOffer();
        }
        // The level and the amounts were changed behind the page's back, so it is told to look
        // again once they are all in place.
        for (HomeMenuController* const home : World().FindObjectsOfType<HomeMenuController>()) {
            home->CheckBadgesStatus(0);
        }
        // Some hours into the piggy bank's day, so that its countdown shows hours.
        World().Clock().Advance(3.0 * 3600.0 + 25.0 * 60.0);
        // The clock has just jumped 12,300 seconds (3 h 25 min); these frames let the page update
        // at the new time before a test looks at it.
        Window().Frames(65);
        return true;
    }
    // True when the journal holds at least one thing under the name. It says nothing of whether
    // that thing is covered or cut off, which is left to ClearAndInside.
    static bool Drawn(const DrawJournal& journal, std::string_view name) {
        return !journal.Find(name).empty();
    }
};

TEST_F(HomeScreenWindow, TheFeatureButtonsBadgesAndCountdownsShowAndPlayStartsARun) {
    ASSERT_TRUE(BootAShapedPlayer());
    const DrawJournal& home = Look("home.png");
    EXPECT_TRUE(TextsLegible(home, "HomePage", 10));
    EXPECT_EQ(TextOf(home, "PiggyBankButtonAmount"), "400");
    const std::optional<std::string> piggyTitle = TextOf(home, "PiggyBankTitle");
    // Stops the test here when the text was not drawn, as the next line dereferences the optional.
    ASSERT_TRUE(piggyTitle.has_value());
    // rfind from position 0 can match only at the very start, so this is a "starts with" test that
    // leaves the changing time out.
    EXPECT_EQ(piggyTitle->rfind("Refresh in: ", 0), 0u) << *piggyTitle;
    const std::optional<std::string> offerTimer = TextOf(home, "SpecialOfferTimer");
    ASSERT_TRUE(offerTimer.has_value());
    EXPECT_EQ(offerTimer->size(), 8u) << *offerTimer; // "HH:MM:SS"
    EXPECT_TRUE(ClearAndInside(home, "MonthlyLoginBadge")) << "today's day is open";
    EXPECT_TRUE(Drawn(home, "PiggyBankGlow"));
    EXPECT_FALSE(Drawn(home, "TasksButtonLocked"));
    EXPECT_FALSE(Drawn(home, "MonthlyLoginButtonLocked"));

    // Capturing starts just before the click, so the count below covers this start alone.
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(ClickWithMouse("PlayButton"));
    // Twenty frames in, the transition is still on screen; the run itself is checked only after
    // 160 more.
    Window().Frames(20);
    EXPECT_TRUE(Drawn(Look("home-start.png"), "StartTransitionText"));
    Window().Frames(160);
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_EQ(log.Count("GameManager: a run starts in mode Common"), 1u);
}

TEST_F(HomeScreenWindow, ThePiggyBankPopUpShowsItsFiguresAndCountdown) {
    ASSERT_TRUE(BootAShapedPlayer());
    ASSERT_TRUE(ClickWithMouse("PiggyBankButton"));
    const DrawJournal& piggy = Look("piggy-bank.png");
    EXPECT_TRUE(TextsLegible(piggy, "PiggyBankPopUp", 7));
    // The path ties the figure to the popup's panel, apart from the amount on the page's button.
    EXPECT_EQ(TextOf(piggy, "PiggyBankPopUp/Panel/PiggyBankAmount"), "400");
    EXPECT_EQ(TextOf(piggy, "PiggyBankValue"), "x5.0");
    EXPECT_EQ(TextOf(piggy, "PiggyBankThreshold"), "480");
    const std::optional<std::string> refresh = TextOf(piggy, "PiggyBankRefreshTime");
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(refresh->rfind("Refresh in: ", 0), 0u) << *refresh;
    EXPECT_TRUE(ClearAndInside(piggy, "PiggyBankTakeButton"));
}

TEST_F(HomeScreenWindow, TheSpecialOfferPopUpShowsItsCountdownAndATakeClosesIt) {
    ASSERT_TRUE(BootAShapedPlayer());
    ASSERT_TRUE(ClickWithMouse("SpecialOfferButton"));
    const DrawJournal& offer = Look("offer-popup.png");
    EXPECT_TRUE(TextsLegible(offer, "SpecialOfferPopUp", 4));
    EXPECT_EQ(TextOf(offer, "SpecialOfferValue"), "4x");
    const std::optional<std::string> timeLeft = TextOf(offer, "SpecialOfferTimeLeft");
    ASSERT_TRUE(timeLeft.has_value());
    EXPECT_EQ(timeLeft->rfind("Refresh in: ", 0), 0u) << *timeLeft;
    ASSERT_TRUE(ClickWithMouse("SpecialOfferTakeButton"));
    // The purchase is checked in the stored progress first, then the popup's absence in a fresh
    // look.
    EXPECT_TRUE(StoreDataController::I()->Progress().SpecialOfferIsBought);
    EXPECT_FALSE(Drawn(Look("offer-taken.png"), "SpecialOfferPopUp"));
}

TEST_F(HomeScreenWindow, TheTrialsPageShowsTreasureHuntersLevelAndCost) {
    ASSERT_TRUE(BootToTheMenu());
    PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    while (account->CurrentLevel() < 6) {
        account->AddPlayerLevel();
    }
    // Run after the levels are raised and before the click, so the navigation's badges are checked
    // against level 6.
    for (NavigationController* const navigation : World().FindObjectsOfType<NavigationController>()) {
        navigation->CheckBadgesStatus(0);
    }
    ASSERT_TRUE(ClickWithMouse("TrialsButton"));
    Window().Frames(3);
    const DrawJournal& trials = Look("trials.png");
    EXPECT_TRUE(TextsLegible(trials, "TrialsPage", 4));
    EXPECT_EQ(TextOf(trials, "TreasureHunterLevel"), "Level 1");
    EXPECT_EQ(TextOf(trials, "TreasureHunterCost"), "15");
}

} // namespace

// The popups the menu opens by itself, as the game composes them, headless: at launch by the
// tutorial step and the account level, and after a run in a chain where each popup opens only once
// the one before it is closed.

#include "core/SaveTestSupport.h"
#include "core/events/ListenerToken.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/experience/SaveExperienceDataClass.h"
#include "data/hub/SaveSystemPaths.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "engine/core/World.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "menus/PopUpDisplayController.h"
#include "menus/locations/LocationNarrative.h"
#include "popups/levelup/LevelUp.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

struct Step {
    int stage = 5;
    int subStage = 1;
};

// A data folder holding a tutorial step and an account level with that level's whole experience,
// as the next launch on it finds them.
struct SeededFolder {
    SeededFolder(Step step, int level) {
        engine::WorldSettings settings;
        settings.dataRoot = folder.Path();
        engine::World world(settings);
        TutorialPhraseSave tutorial;
        tutorial.tutorialPhrase = step.stage;
        tutorial.tutorialSubPhrase = step.subStage;
        SaveLoadService::SaveInformation(world, tutorial, TutorialPhraseService::TutorialPhraseSavePath);
        SaveExperienceDataClass experience;
        experience.CurrentLevel = level;
        experience.Experience = PlayerExperienceService::GetTotalExperienceUntilLevel(level);
        SaveLoadService::SaveInformation(world, experience, SaveSystemPaths::PlayerExperienceSavePath(world));
    }

    save_test::TempFolder folder{"vexium-menu-popup-sequence"};
};

// A player who launches the game at a tutorial step and an account level, offline on 5 March, up to
// the open menu; the tutorial codes raised and the badge refreshes are counted from the first frame.
class LaunchedMenu {
public:
    LaunchedMenu(Step step, int level) : seeded_(step, level), session_(seeded_.folder.Path()) {
        session_.Assets().tutorialTriggerEvent->event.AddListener(
            token_, [this](const void*, int code) { codes_.push_back(code); });
        session_.Assets().updateBadgesChannel->onEvent->AddListener(token_, [this](int) {
            ++badgeRefreshes_;
            offerShownAtBadgeRefresh_.push_back(Shown("SpecialOfferPopUp"));
        });
        EXPECT_TRUE(session_.BootUntilStartupOver());
    }

    engine::World& World() { return session_.World(); }
    bool Shown(const char* name) const { return session_.Shown(name); }
    bool Click(const char* name) {
        const bool clicked = engine::ClickButton(World(), name);
        World().StepFrames(2);
        return clicked;
    }
    LevelUp& LevelUpPopup() { return *World().FindObjectOfType<LevelUp>(true); }
    LocationNarrative& Stories() { return *World().FindObjectOfType<LocationNarrative>(true); }
    PopUpDisplayController& Sequence() { return *World().FindObjectOfType<PopUpDisplayController>(true); }
    int Level() const { return ServicesContainer::GetService<PlayerExperienceService>()->CurrentLevel(); }
    const std::vector<int>& Codes() const { return codes_; }
    int BadgeRefreshes() const { return badgeRefreshes_; }
    const std::vector<bool>& OfferShownAtBadgeRefresh() const { return offerShownAtBadgeRefresh_; }
    void ForgetBadgeRefreshes() {
        badgeRefreshes_ = 0;
        offerShownAtBadgeRefresh_.clear();
    }

    void SetOffer(bool unlocked, bool bought) {
        SaveShopDataClass shop = StoreDataController::I()->Progress();
        shop.SpecialOfferIsUnlocked = unlocked;
        shop.SpecialOfferIsBought = bought;
        shop.SpecialOfferRefreshTime = World().Clock().Now().AddHours(5);
        StoreDataController::I()->SetProgress(shop);
    }

    // Back from a run through the menu's after-run path (the run's coins, vexium and shards aside).
    void ReturnFromRun(bool won, bool quit, int experience, int narrativeIndex, bool isNewLocation,
                       bool isPiggy) {
        MenuManager::I()->PrepareMenu(won, quit, experience, 0, 0, false, narrativeIndex, isNewLocation,
                                      isPiggy, false);
    }

private:
    SeededFolder seeded_;
    startup_test::GameSession session_;
    ListenerToken token_;
    std::vector<int> codes_;
    int badgeRefreshes_ = 0;
    std::vector<bool> offerShownAtBadgeRefresh_;
};

TEST(MenuPopupSequenceScene, TheLaunchFollowsTheTutorialStepAndTheAccountLevel) {
    struct Case {
        Step step;
        int level;
        std::vector<int> codes;
        int levelUpFor; // 0: no level-up popup
        bool calendar;
    };
    // Launched on 5 March with no day of the month claimed yet. (A step saved in the middle of stage 2
    // or 3 is taken up at the next stage's start, so the launch sees only their first steps.)
    const Case cases[] = {
        // The very first menu visit: 100 experience, worth 60 at level 1, reaches level 2, whose
        // popup opens in the same call that raises code 2.
        {{2, 1}, 1, {2}, 2, false},
        {{2, 1}, 3, {2}, 0, false},
        {{3, 1}, 2, {301}, 0, false},
        // The evolve step's code wins over the calendar, even from level 6.
        {{4, 1}, 5, {4}, 0, false},
        {{4, 1}, 6, {4}, 0, false},
        {{4, 1}, 4, {}, 0, false},
        // Below level 6 the calendar never opens by itself, today unclaimed or not.
        {{5, 1}, 5, {}, 0, false},
        {{4, 2}, 7, {}, 0, true},
        {{6, 1}, 6, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step.stage << "." << c.step.subStage << " level " << c.level);
        LaunchedMenu menu(c.step, c.level);
        EXPECT_EQ(menu.Codes(), c.codes);
        EXPECT_EQ(menu.LevelUpPopup().IsOpen(), c.levelUpFor != 0);
        if (c.levelUpFor != 0) {
            EXPECT_EQ(menu.LevelUpPopup().CurrentLevel(), c.levelUpFor);
            EXPECT_TRUE(menu.Shown("LevelUpPopup"));
        }
        EXPECT_EQ(menu.Level(), c.levelUpFor != 0 ? c.levelUpFor : c.level);
        EXPECT_EQ(menu.Shown("MonthlyLoginPopup"), c.calendar);
    }
}

// The calendar opens at launch for the same reasons as the home page's calendar badge lights: today
// still open, or a milestone reached and not yet claimed.
TEST(MenuPopupSequenceScene, TheLaunchCalendarOpensWhileTodayOrAMilestoneCanBeClaimed) {
    struct Case {
        const char* name;
        std::vector<int> claimedDays; // 1-based days of March
        bool consecutiveTaken, cumulative1Taken, cumulative2Taken;
        bool calendar;
    };
    const std::vector<int> seven = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> fourteenApart = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27};
    // 21 days, never more than two in a row.
    const std::vector<int> twentyOneInPairs = {1,  2,  4,  5,  7,  8,  10, 11, 13, 14, 16,
                                               17, 19, 20, 22, 23, 25, 26, 28, 29, 31};
    const Case cases[] = {
        {"today claimed, nothing reached", {5}, false, false, false, false},
        {"seven in a row", seven, false, false, false, true},
        {"seven in a row, taken", seven, true, false, false, false},
        {"fourteen days", fourteenApart, false, false, false, true},
        {"fourteen days, taken", fourteenApart, false, true, false, false},
        {"twenty-one days, the first count taken", twentyOneInPairs, false, true, false, true},
        {"twenty-one days, both counts taken", twentyOneInPairs, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedMenu menu({5, 1}, 6);
        ASSERT_TRUE(menu.Shown("MonthlyLoginPopup")) << "today is open at the first launch";
        ASSERT_TRUE(menu.Click("MonthlyLoginCloseButton"));
        ASSERT_FALSE(menu.Shown("MonthlyLoginPopup"));
        MonthlyLoginDataController& calendar = *MonthlyLoginDataController::I();
        for (const int day : c.claimedDays) {
            calendar.ClaimByDayIndex(day - 1);
        }
        if (c.consecutiveTaken) {
            calendar.ClaimConsecutive();
        }
        if (c.cumulative1Taken) {
            calendar.ClaimCumulative1();
        }
        if (c.cumulative2Taken) {
            calendar.ClaimCumulative2();
        }

        MenuManager::I()->GameLaunched();
        menu.World().StepFrames(2);
        EXPECT_EQ(menu.Shown("MonthlyLoginPopup"), c.calendar);
    }
}

TEST(MenuPopupSequenceScene, AWonRunAtANewLocationShowsTheStoryThenTheLevelUpThenThePiggyBank) {
    LaunchedMenu menu({5, 1}, 8);
    menu.SetOffer(true, false);
    const int experience = PlayerExperienceService::GetExperienceRequiredForLevel(9);
    menu.ReturnFromRun(true, false, experience, 0, true, true);
    menu.World().StepFrames(2);

    // The story first; the run's experience is paid (and kept should the player leave now), but its
    // level-up popup waits.
    EXPECT_TRUE(menu.Stories().IsShown());
    EXPECT_FALSE(menu.LevelUpPopup().IsOpen());
    EXPECT_EQ(menu.Level(), 9);
    menu.World().StepSeconds(2.0);
    EXPECT_FALSE(menu.LevelUpPopup().IsOpen()) << "the level-up waits for the story however long it shows";

    ASSERT_TRUE(menu.Click("StoryCloseButton"));
    EXPECT_FALSE(menu.Stories().IsShown());
    ASSERT_TRUE(menu.LevelUpPopup().IsOpen());
    EXPECT_EQ(menu.LevelUpPopup().CurrentLevel(), 9);
    menu.World().StepSeconds(2.0);
    EXPECT_FALSE(menu.Shown("PiggyBankPopUp")) << "the piggy bank waits for the level-up popup";

    // The level-up popup closes half a second after its collect; the piggy bank half a second later.
    menu.ForgetBadgeRefreshes();
    ASSERT_TRUE(menu.Click("LevelUpCollectButton"));
    menu.World().StepSeconds(LevelUp::CloseDelay + 0.1);
    EXPECT_FALSE(menu.LevelUpPopup().IsOpen());
    EXPECT_GE(menu.BadgeRefreshes(), 1);
    EXPECT_FALSE(menu.Shown("PiggyBankPopUp"));
    EXPECT_TRUE(menu.Sequence().IsPiggyBankWaiting());
    menu.World().StepSeconds(PopUpDisplayController::PiggyBankDelay);
    EXPECT_TRUE(menu.Shown("PiggyBankPopUp"));
    // Above level 3 and not quit, the offer comes only after the piggy bank.
    EXPECT_FALSE(menu.Shown("SpecialOfferPopUp"));

    ASSERT_TRUE(menu.Click("PiggyBankCloseButton"));
    EXPECT_FALSE(menu.Shown("PiggyBankPopUp"));
    EXPECT_TRUE(menu.Shown("SpecialOfferPopUp"));
}

// The game closed while the story shows: the run's experience was paid all the same.
TEST(MenuPopupSequenceScene, TheRunsExperienceIsKeptWhenTheGameClosesOverTheStory) {
    const SeededFolder seeded({5, 1}, 8);
    {
        startup_test::GameSession first(seeded.folder.Path());
        ASSERT_TRUE(first.BootUntilStartupOver());
        MenuManager::I()->PrepareMenu(true, false, PlayerExperienceService::GetExperienceRequiredForLevel(9),
                                      0, 0, false, 0, true, false, false);
        first.World().StepFrames(2);
        ASSERT_TRUE(first.Shown("LocationStory1"));
    }
    startup_test::GameSession next(seeded.folder.Path());
    ASSERT_TRUE(next.BootUntilStartupOver());
    EXPECT_EQ(ServicesContainer::GetService<PlayerExperienceService>()->CurrentLevel(), 9);
}

TEST(MenuPopupSequenceScene, TheStoryOfAClearedLocationOrALostRunIsSkipped) {
    struct Case {
        const char* name;
        bool won;
        bool isNewLocation;
    };
    const Case cases[] = {{"won, location already cleared", true, false}, {"lost", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedMenu menu({5, 1}, 8);
        menu.ReturnFromRun(c.won, false, PlayerExperienceService::GetExperienceRequiredForLevel(9), 0,
                           c.isNewLocation, false);
        menu.World().StepFrames(2);
        EXPECT_FALSE(menu.Stories().IsShown());
        EXPECT_TRUE(menu.LevelUpPopup().IsOpen());
    }
}

// An account whose experience runs ahead of its level (a level taken back by the developer panel)
// gains several levels with one award: each level's popup opens in turn, and the chain goes on only
// after the last one.
TEST(MenuPopupSequenceScene, LevelsGainedAtOnceOpenTheirPopupsInTurnBeforeThePiggyBank) {
    LaunchedMenu menu({5, 1}, 8);
    PlayerExperienceService& account = *ServicesContainer::GetService<PlayerExperienceService>();
    account.ReduceLevel();
    account.ReduceLevel();
    ASSERT_EQ(account.CurrentLevel(), 6);
    menu.ReturnFromRun(false, false, 10, 0, false, true);
    menu.World().StepFrames(2);
    EXPECT_EQ(account.CurrentLevel(), 8);

    for (const int level : {7, 8}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(menu.LevelUpPopup().IsOpen());
        EXPECT_EQ(menu.LevelUpPopup().CurrentLevel(), level);
        EXPECT_FALSE(menu.Sequence().IsPiggyBankWaiting());
        ASSERT_TRUE(menu.Click("LevelUpCollectButton"));
        menu.World().StepSeconds(LevelUp::CloseDelay + 0.1);
    }
    EXPECT_FALSE(menu.LevelUpPopup().IsOpen());
    menu.World().StepSeconds(PopUpDisplayController::PiggyBankDelay);
    EXPECT_TRUE(menu.Shown("PiggyBankPopUp"));
}

// Where the chain asks for the special offer: at once after the badges refresh after a quit or up
// to level 3, and after the piggy bank closes; never before the tutorial's stage 4, on its evolve
// step at level 5, or while the offer is locked or bought.
TEST(MenuPopupSequenceScene, TheSpecialOfferFollowsTheRunsEndAndTheTutorial) {
    struct Case {
        const char* name;
        Step step;
        int level;
        bool quit;
        bool isPiggy;
        bool unlocked, bought;
        bool offerAtOnce;
        bool offerWhenThePiggyBankCloses;
    };
    const Case cases[] = {
        {"lost at level 2", {4, 2}, 2, false, false, true, false, true, false},
        {"quit at level 6", {5, 1}, 6, true, false, true, false, true, false},
        {"quit at level 6, offer locked", {5, 1}, 6, true, false, false, false, false, false},
        {"quit at level 6, offer bought", {5, 1}, 6, true, false, true, true, false, false},
        {"lost at level 6", {5, 1}, 6, false, false, true, false, false, false},
        {"lost at level 6, piggy bank asked", {5, 1}, 6, false, true, true, false, false, true},
        {"quit at level 6, piggy bank asked", {5, 1}, 6, true, true, true, false, true, true},
        {"lost at level 2, stage 3", {3, 1}, 2, false, true, true, false, false, false},
        {"quit on the evolve step at level 5", {4, 1}, 5, true, true, true, false, false, false},
        {"quit on the next step at level 5", {4, 2}, 5, true, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchedMenu menu(c.step, c.level);
        menu.SetOffer(c.unlocked, c.bought);
        menu.ForgetBadgeRefreshes();
        // A quit pays no experience; a lost run too little for a level.
        menu.ReturnFromRun(false, c.quit, c.quit ? 0 : 10, 0, true, c.isPiggy);
        EXPECT_FALSE(menu.LevelUpPopup().IsOpen());
        EXPECT_EQ(menu.Level(), c.level);
        // The menu's own refresh and the chain's, both before the offer.
        EXPECT_EQ(menu.OfferShownAtBadgeRefresh(), (std::vector<bool>{false, false}));
        EXPECT_EQ(menu.Shown("SpecialOfferPopUp"), c.offerAtOnce);
        if (menu.Shown("SpecialOfferPopUp")) {
            ASSERT_TRUE(menu.Click("SpecialOfferCloseButton"));
        }
        menu.World().StepSeconds(PopUpDisplayController::PiggyBankDelay + 0.1);
        EXPECT_EQ(menu.Shown("PiggyBankPopUp"), c.isPiggy);
        if (c.isPiggy) {
            ASSERT_TRUE(menu.Click("PiggyBankCloseButton"));
        }
        EXPECT_EQ(menu.Shown("SpecialOfferPopUp"), c.offerWhenThePiggyBankCloses);
    }
}

// The piggy bank's half second is game time: a stopped clock holds it back.
TEST(MenuPopupSequenceScene, ThePiggyBankWaitsInGameTime) {
    LaunchedMenu menu({5, 1}, 6);
    menu.World().Time().SetTimeScale(0.0f);
    menu.ReturnFromRun(false, true, 0, 0, false, true);
    menu.World().StepSeconds(2.0);
    EXPECT_FALSE(menu.Shown("PiggyBankPopUp"));
    menu.World().Time().SetTimeScale(1.0f);
    menu.World().StepSeconds(PopUpDisplayController::PiggyBankDelay + 0.1);
    EXPECT_TRUE(menu.Shown("PiggyBankPopUp"));
}

// A story replayed from the location picker is not the after-run story: closing it runs no chain.
TEST(MenuPopupSequenceScene, AStoryReplayedFromThePickerOpensNothingAfterIt) {
    LaunchedMenu menu({5, 1}, 8);
    menu.ReturnFromRun(true, false, PlayerExperienceService::GetExperienceRequiredForLevel(9), 0, true, true);
    menu.World().StepFrames(2);
    ASSERT_TRUE(menu.Click("StoryCloseButton"));
    ASSERT_TRUE(menu.Click("LevelUpCollectButton"));
    menu.World().StepSeconds(LevelUp::CloseDelay + PopUpDisplayController::PiggyBankDelay + 0.2);
    ASSERT_TRUE(menu.Click("PiggyBankCloseButton"));

    menu.Stories().DisplayNarrativeFromLocationPicker(0);
    menu.World().StepFrames(2);
    ASSERT_TRUE(menu.Stories().IsShown());
    ASSERT_TRUE(menu.Click("StoryCloseButton"));
    menu.World().StepSeconds(2.0);
    EXPECT_FALSE(menu.LevelUpPopup().IsOpen());
    EXPECT_FALSE(menu.Shown("PiggyBankPopUp"));
    EXPECT_EQ(menu.Level(), 9);
}

} // namespace

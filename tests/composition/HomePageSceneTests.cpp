// The home and trials pages and the piggy bank popup as the game composes them, headless: scripted
// presses start a run from home and a Treasure Hunter run from trials, stop at the energy gate, and
// take the piggy bank's gems through the reward popup.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "core/services/ServicesContainer.h"
#include "data/energy/EnergyDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/StartupTestSupport.h"
#include "flow/run/RunLifecycle.h"
#include "menus/NavigationController.h"
#include "menus/home/HomeMenuController.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include "ReturningPlayerMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vexium;

namespace {

// Adds to the returning player's menu what these tests share: raising the account level, and
// reading visibility and text by object name.
class HomePageScene : public composition_test::ReturningPlayerMenu {
protected:
    HomePageScene() : ReturningPlayerMenu("vexium-home-page", 5u) {}

    // Adds one level at a time until the account reaches the wanted one; an account already there
    // gains none, but the badges are still refreshed.
    void RaiseLevelTo(int level) {
        PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
        while (account->CurrentLevel() < level) {
            account->AddPlayerLevel();
        }
        // As a level-up's popup does: the badge holders look at the records again.
        world_->FindObjectsOfType<NavigationController>().front()->CheckBadgesStatus(0);
        world_->FindObjectsOfType<HomeMenuController>().front()->CheckBadgesStatus(0);
    }
    // An object that is missing and one that is hidden both read as not shown, so a misspelt name
    // would satisfy an EXPECT_FALSE. Pair such a check with one that expects the same name to be
    // shown.
    bool Shown(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Gives "(none)" when the object or its text component is missing, so a comparison fails with
    // a readable value instead of following a null pointer.
    std::string TextOf(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        const engine::Text* const text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "(none)";
    }
    int Energy() const { return EnergyDataController::I()->Progress().TotalEnergy; }
};

TEST_F(HomePageScene, PlayStartsARunBehindTheFade) {
    const int before = Energy();
    // A common run costs 5 energy; with less, the press would meet the energy gate and the later
    // checks would fail for the wrong reason.
    ASSERT_GE(before, 5);
    ASSERT_TRUE(engine::ClickButton(*world_, "PlayButton"));
    // Two frames are enough for the overlay to appear but not for the run to begin, which proves
    // that the start happens behind the fade.
    world_->StepFrames(2);
    EXPECT_TRUE(Shown("StartTransitionOverlay"));
    EXPECT_FALSE(GameManager::GetGameStatus());
    world_->StepSeconds(2.8);
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_EQ(RunLifecycle::Current().gameMode, GameMode::Common);
    EXPECT_FALSE(Shown("MenuScreen"));
    EXPECT_EQ(Energy(), before - 5);
}

TEST_F(HomePageScene, PlayWithFourEnergyStartsNothing) {
    // Spends all but 4, one short of the price: from 30, for example, it uses 26.
    EnergyDataController::I()->UseEnergy(Energy() - 4);
    ASSERT_TRUE(engine::ClickButton(*world_, "PlayButton"));
    // Longer than the 2.8 s in which a paid start gets its run going, so a start that was merely
    // late would be caught.
    world_->StepSeconds(3.0);
    EXPECT_FALSE(GameManager::GetGameStatus());
    EXPECT_FALSE(Shown("StartTransitionOverlay"));
    EXPECT_TRUE(Shown("MenuScreen"));
    EXPECT_EQ(Energy(), 4);
    ASSERT_NE(NotEnoughEnergy::I(), nullptr);
    EXPECT_TRUE(NotEnoughEnergy::I()->IsShown());
}

// The first chest of the track asks for a best score in the first location.
TEST_F(HomePageScene, TheChapterChestBadgeFollowsTheChestRule) {
    HomeMenuController& home = *world_->FindObjectsOfType<HomeMenuController>().front();
    home.CheckBadgesStatus(0);
    EXPECT_FALSE(Shown("ChapterChestBadge"));
    // The new score alone is not expected to light the badge; the refresh on the next line makes
    // the page look at the chest rule again.
    ServicesContainer::GetService<LocationsDataService>()->SubmitLocationBestScore(100000);
    home.CheckBadgesStatus(0);
    EXPECT_TRUE(Shown("ChapterChestBadge"));
}

TEST_F(HomePageScene, TrialsStartATreasureHunterRunForFifteen) {
    // Trials stay closed below level 6, so without this the press on the bar would fail.
    RaiseLevelTo(6);
    world_->StepFrames(2);
    ASSERT_TRUE(engine::ClickButton(*world_, "TrialsButton"));
    world_->StepFrames(3);
    EXPECT_EQ(TextOf("TreasureHunterLevel"), "Level 1");
    // Read once the trials page is open, so the difference at the end is the price of this run
    // alone.
    const int before = Energy();
    ASSERT_TRUE(engine::ClickButton(*world_, "TreasureHunterButton"));
    world_->StepSeconds(2.8);
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_EQ(RunLifecycle::Current().gameMode, GameMode::TreasureHunter);
    EXPECT_EQ(Energy(), before - 15);
}

TEST_F(HomePageScene, ThePiggyBanksGemsArePaidThroughTheRewardPopUp) {
    DataController::I()->IncreasePiggyBankCurrentAmount(240); // 160 + 240
    // Taken before the level is raised, so the final sum also shows that nothing but the piggy
    // bank added gems on the way.
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    RaiseLevelTo(4);
    EXPECT_EQ(TextOf("PiggyBankButtonAmount"), "400");
    ASSERT_TRUE(engine::ClickButton(*world_, "PiggyBankButton"));
    world_->StepFrames(2);
    EXPECT_TRUE(Shown("PiggyBankPopUp"));
    EXPECT_EQ(TextOf("PiggyBankAmount"), "400");
    ASSERT_TRUE(engine::ClickButton(*world_, "PiggyBankTakeButton"));
    // Gives the reward popup time to open; its collect button cannot be pressed before that.
    world_->StepSeconds(1.0);
    EXPECT_TRUE(Shown("RewardPopUpWrapper"));
    ASSERT_TRUE(engine::ClickButton(*world_, "CollectButton"));
    world_->StepFrames(3);
    // All 400 gems are paid, the bank moves to level 2, and its popup is back at the 160 it held
    // before the 240 were added.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems + 400);
    EXPECT_EQ(DataController::I()->Progress().PiggyBankLevel, 2);
    EXPECT_EQ(TextOf("PiggyBankAmount"), "160");
}

} // namespace

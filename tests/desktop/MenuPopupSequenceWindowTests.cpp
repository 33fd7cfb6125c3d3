// Back from a won run at a new location, in a window: the chapter's story, the level-up popup, the
// piggy bank and the special offer come one after another, each drawn legibly and closed by a click
// of the mouse, and none opens before the one ahead of it is closed.

#include "MenuWindow.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/experience/SaveExperienceDataClass.h"
#include "data/store/StoreDataController.h"
#include "engine/platform/Log.h"
#include "flow/MenuManager.h"
#include "menus/PopUpDisplayController.h"
#include "popups/levelup/LevelUp.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

class MenuPopupSequenceWindow : public desktop_test::MenuWindowTest {
protected:
    bool Shown(const char* name) {
        const engine::GameObject* const object = World().Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
};

TEST_F(MenuPopupSequenceWindow, AfterAWonRunTheStoryTheLevelUpAndThePiggyBankFollowClickByClick) {
    ASSERT_TRUE(BootToTheMenu());
    // A level-8 account (from level 8 to 9 no feature notice plays over what follows) with the
    // offer on sale.
    SaveExperienceDataClass account;
    account.CurrentLevel = 8;
    account.Experience = PlayerExperienceService::GetTotalExperienceUntilLevel(8);
    ASSERT_TRUE(ServicesContainer::GetService<PlayerExperienceService>()->TrySetExperienceProgress(account));
    SaveShopDataClass shop = StoreDataController::I()->Progress();
    shop.SpecialOfferIsUnlocked = true;
    shop.SpecialOfferIsBought = false;
    shop.SpecialOfferRefreshTime = World().Clock().Now().AddHours(5);
    StoreDataController::I()->SetProgress(shop);

    // The menu goes away for the run and comes back with its result.
    MenuManager::I()->DisableMenu();
    Window().Frames(2);
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    MenuManager::I()->PrepareMenu(true, false, PlayerExperienceService::GetExperienceRequiredForLevel(9), 0,
                                  0, false, 0, true, true, false);
    Window().Frames(20);
    {
        const engine::desktop::DrawJournal& journal = Look("sequence-1-story.png");
        EXPECT_TRUE(TextsLegible(journal, "LocationStory1", 3));
        EXPECT_TRUE(ClearAndInside(journal, "StoryCloseButton"));
    }
    EXPECT_FALSE(Shown("LevelUpPopup"));
    ASSERT_TRUE(ClickWithMouse("StoryCloseButton"));

    // The level's rewards come one every 0.3 s.
    Window().Frames(90);
    EXPECT_FALSE(Shown("LocationStory1"));
    ASSERT_TRUE(Shown("LevelUpPopup"));
    {
        const engine::desktop::DrawJournal& journal = Look("sequence-2-level-up.png");
        EXPECT_TRUE(TextsLegible(journal, "LevelUpPopup", 4));
        EXPECT_EQ(TextOf(journal, "LevelUpLevel"), "9");
    }
    EXPECT_FALSE(Shown("PiggyBankPopUp"));
    ASSERT_TRUE(ClickWithMouse("LevelUpCollectButton"));

    // Half a second until the popup closes, half a second more until the piggy bank.
    Window().Frames(40);
    EXPECT_FALSE(Shown("LevelUpPopup"));
    EXPECT_FALSE(Shown("PiggyBankPopUp"));
    Window().Frames(30);
    ASSERT_TRUE(Shown("PiggyBankPopUp"));
    {
        const engine::desktop::DrawJournal& journal = Look("sequence-3-piggy-bank.png");
        EXPECT_TRUE(TextsLegible(journal, "PiggyBankPopUp", 4));
    }
    EXPECT_FALSE(Shown("SpecialOfferPopUp"));
    ASSERT_TRUE(ClickWithMouse("PiggyBankCloseButton"));

    Window().Frames(5);
    EXPECT_FALSE(Shown("PiggyBankPopUp"));
    ASSERT_TRUE(Shown("SpecialOfferPopUp"));
    {
        const engine::desktop::DrawJournal& journal = Look("sequence-4-offer.png");
        EXPECT_TRUE(TextsLegible(journal, "SpecialOfferPopUp", 3));
    }
    ASSERT_TRUE(ClickWithMouse("SpecialOfferCloseButton"));
    Window().Frames(5);
    EXPECT_FALSE(Shown("SpecialOfferPopUp"));
    const engine::desktop::DrawJournal& journal = Look("sequence-5-home.png");
    EXPECT_TRUE(ClearAndInside(journal, "PlayButton"));
}

} // namespace

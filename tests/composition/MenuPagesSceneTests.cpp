// The menu's screen as the game composes it, headless: a returning player's menu opens on Home,
// scripted presses of the bar switch pages, the header counts a new coin total, and the end of a
// run brings the player back to Home.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include "ReturningPlayerMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vexium;

namespace {

class MenuPagesScene : public composition_test::ReturningPlayerMenu {
protected:
    MenuPagesScene() : ReturningPlayerMenu("vexium-menu-pages", 3u) {}

    NavigationController& Navigation() {
        const auto found = world_->FindObjectsOfType<NavigationController>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    // Whether the page of that name is the one shown (the hidden ones are not found by name).
    bool PageShown(const char* name) const {
        const engine::GameObject* const pages = world_->Find("Pages");
        const engine::Transform* const page = pages != nullptr ? pages->GetTransform().Find(name) : nullptr;
        return page != nullptr && page->GetGameObject().ActiveInHierarchy();
    }
    std::string Shown(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        const engine::Text* const text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "(none)";
    }
};

TEST_F(MenuPagesScene, PressesSwitchPagesTheHeaderCountsAndARunEndsOnHome) {
    EXPECT_EQ(Navigation().ShownPage(), MenuPageIndex::Home);
    EXPECT_TRUE(PageShown("HomePage"));

    ASSERT_TRUE(engine::ClickButton(*world_, "TrialsButton") == false) << "trials open below level 6";
    ASSERT_TRUE(engine::ClickButton(*world_, "StoreButton"));
    world_->StepFrames(3);
    EXPECT_EQ(Navigation().ShownPage(), MenuPageIndex::Store);
    EXPECT_TRUE(PageShown("StorePage"));
    EXPECT_FALSE(PageShown("HomePage"));

    const int before = DataController::I()->Progress().CurrentCoinsAmount;
    DataController::I()->CoinsRewarded(300, false);
    world_->StepFrames(10);
    const int midway = std::stoi(Shown("CoinsDisplayText"));
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, before + 300);
    world_->StepSeconds(0.6);
    EXPECT_EQ(Shown("CoinsDisplayText"), std::to_string(before + 300));

    // A run and back: the menu opens on Home again, whatever page was left open. (The run is
    // started as the home page's Play starts it: the menu goes first.)
    MenuManager::I()->DisableMenu();
    GameManager::I()->PrepareGame(GameMode::Common);
    world_->StepFrames(30);
    GameManager::I()->ClearScene(true, false, false);
    world_->StepFrames(5);
    EXPECT_EQ(Navigation().ShownPage(), MenuPageIndex::Home);
    EXPECT_TRUE(PageShown("HomePage"));
    EXPECT_FALSE(PageShown("StorePage"));
}

} // namespace

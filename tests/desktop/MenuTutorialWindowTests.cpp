// The menu's tutorial steps in the window: each dims the menu, leaves what its hint points at lifted
// and readable, and moves on when the player presses it.

#include "MenuWindow.h"

#include "composition/GameInstaller.h"
#include "tutorial/TutorialControlService.h"

#include <gtest/gtest.h>

namespace desktop_test {
namespace {

class MenuTutorialWindowTest : public MenuWindowTest {
protected:
    // A returning player's start-up with the progress file at that step, up to the open menu.
    bool BootAtStep(int stage, int subStage) {
        engine::World& world = World();
        world.Net().SetReachability(save_test::kOffline);
        world.Clock().SetFixed(startup_test::kLaunchTime);
        vexium::TutorialPhraseSave step;
        step.tutorialPhrase = stage;
        step.tutorialSubPhrase = subStage;
        vexium::SaveLoadService::SaveInformation(world, step,
                                                 vexium::TutorialPhraseService::TutorialPhraseSavePath);
        vexium::InstallGame(world);
        for (int frame = 0; frame < 900; ++frame) {
            Window().Frame();
            if (vexium::InitializeManager::I() != nullptr && !vexium::InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        Window().Frames(30);
        return vexium::MenuManager::I() != nullptr;
    }
    static std::pair<int, int> Step() {
        const vexium::TutorialStageEvent& step =
            vexium::ServicesContainer::GetService<vexium::TutorialControlService>()->ActiveTutorialStage();
        return {step.TutorialStage(), step.TutorialSubStage()};
    }
};

TEST_F(MenuTutorialWindowTest, TheStoreStepPointsAtTheLiftedStoreButtonAndItsPressMovesToTheLabBox) {
    ASSERT_TRUE(BootAtStep(2, 1));
    // The first visit's level-up popup comes first; its "Store" notice then asks for the hint.
    Look("tutorial-2-1-level-up.png");
    ASSERT_TRUE(ClickWithMouse("LevelUpCollectButton"));
    Window().Frames(120);
    const engine::desktop::DrawJournal& hinted = Look("tutorial-2-1-store.png");
    EXPECT_TRUE(ClearAndInside(hinted, "TutorialPhaseThreeStageOne/Hint/HintBox/HintText"));
    EXPECT_TRUE(ClearAndInside(hinted, "StoreButton"));
    ASSERT_TRUE(ClickWithMouse("StoreButton"));
    Window().Frames(10);
    EXPECT_EQ(Step(), (std::pair{2, 2}));
    const engine::desktop::DrawJournal& labBox = Look("tutorial-2-2-lab-box.png");
    EXPECT_TRUE(ClearAndInside(labBox, "TutorialPhaseThreeStageTwo/Hint/HintBox/HintText"));
}

} // namespace
} // namespace desktop_test

// The menu's tutorial steps in the window: each dims the menu, leaves what its hint points at lifted
// and readable, and moves on when the player presses it.

#include "MenuWindow.h"

#include "composition/GameInstaller.h"
#include "engine/ui/RectTransform.h"
#include "menus/tutorial/TutorialWalkThrough.h"
#include "tutorial/TutorialControlService.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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

// The whole tutorial of a fresh install in the window, every press a mouse click: at each step the
// hint's text and what it points at are drawn clear of the shadow and of everything else.
TEST_F(MenuTutorialWindowTest, AFreshInstallsTutorialIsPlayedThroughByMouseWithEveryHintLegible) {
    engine::World& world = World();
    world.Net().SetReachability(save_test::kOffline);
    world.Clock().SetFixed(startup_test::kLaunchTime);
    const std::shared_ptr<const vexium::GameAssets> assets = vexium::InstallGame(world);
    struct Pointed {
        const char* step;
        const char* target;
    };
    constexpr std::array<Pointed, 6> kPointed{{{"TutorialPhaseThreeStageOne", "StoreButton"},
                                               {"TutorialPhaseThreeStageTwo", "LabByKey"},
                                               {"TutorialPhaseTwoStageOne", "WeaponryButton"},
                                               {"TutorialPhaseTwoStageTwo", nullptr},
                                               {"TutorialPhaseFourStageOne", "EvolveButton"},
                                               {"TutorialPhaseFourStageTwo", nullptr}}};
    vexium::tutorial_test::TutorialWalkThrough::Player player;
    player.wait = [&](double seconds) { Window().Frames(std::max(1, static_cast<int>(seconds * 60.0))); };
    player.press = [&](engine::GameObject& element) {
        engine::RectTransform* const rect = element.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << element.Name();
        const engine::UiRect box = rect->ScreenRect();
        const SDL_Point at = Window().WindowPoint(box.Center());
        Window().PushMouseButton(at, true);
        Window().Frame();
        Window().PushMouseButton(at, false);
        Window().Frames(2);
    };
    player.look = [&](const std::string& name) {
        const engine::desktop::DrawJournal& journal = Look(name.c_str());
        // What a step's press opens (the box, the augment's unlock) shows over its hint, as it must.
        if (name.find("opened") != std::string::npos || name.find("unlocked") != std::string::npos) {
            return;
        }
        for (const Pointed& pointed : kPointed) {
            const engine::GameObject* const step = world.Find(pointed.step);
            const engine::Transform* const hint =
                step != nullptr ? step->GetTransform().Find("Hint") : nullptr;
            if (hint == nullptr || !hint->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            SCOPED_TRACE(name);
            EXPECT_TRUE(ClearAndInside(journal, std::string(pointed.step) + "/Hint/HintBox/HintText"));
            // Once pressed, what the hint pointed at may give way to what it opened.
            const engine::GameObject* const target =
                pointed.target != nullptr ? world.Find(pointed.target) : nullptr;
            if (target != nullptr && target->ActiveInHierarchy()) {
                EXPECT_TRUE(ClearAndInside(journal, pointed.target));
            }
        }
    };
    player.levelUp = [&](int levels) { assets->levelUpEvent->RaisedEvent(levels); };
    vexium::tutorial_test::TutorialWalkThrough(world, player).Play();
}

} // namespace
} // namespace desktop_test

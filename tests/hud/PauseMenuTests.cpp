// The pause menu of a run and the floating joystick.

#include "HudTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "data/hub/DataController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/ui/UiDrawList.h"
#include "hud/Joystick.h"
#include "tutorial/TutorialControlService.h"

#include <algorithm>
#include <functional>

using namespace vexium;

namespace {

// Operates the menu by pressing its buttons and reads the effects where they arrive: the time
// scale, the count of open screens, the stored settings, the sounds played and the device.
class PauseMenuTest : public hud_test::HudTest {
protected:
    engine::Device& Device() { return World().System<engine::Device>(); }
    DataController& Hub() { return *DataController::I(); }
    // How many clicks the sound-effects source has played so far.
    std::size_t Clicks() {
        // The history also holds clicks made earlier in the test, such as the one on the pause
        // button, so callers compare the count before and after a press rather than expect a fixed
        // number.
        std::size_t clicks = 0;
        for (const engine::AudioPlayEvent& played : World().System<engine::AudioSystem>().History()) {
            clicks += played.source == "Click" ? 1 : 0;
        }
        return clicks;
    }
};

TEST_F(PauseMenuTest, PausingStopsTheRunAndLetsTheScreenSleepAndContinuingUndoesBoth) {
    StartRun();
    ASSERT_TRUE(Click("PauseButton"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_TRUE(Shown("GiveUpButton"));
    EXPECT_EQ(TimeScale(), 0.0f);
    // A pause is held in two places, the time scale and the count of open screens. Continuing has
    // to undo both, or the next screen would start from a wrong count.
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(Device().SleepTimeout(), engine::Device::kSystemSetting);

    ASSERT_TRUE(Click("ContinueGameButton"));
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_EQ(Device().SleepTimeout(), engine::Device::kNeverSleep);
}

TEST_F(PauseMenuTest, GivingUpIsNotOfferedDuringTheTutorialsFirstStage) {
    // Set before the run starts. The pause itself must work as usual in this stage; the give-up
    // button alone is missing.
    ServicesContainer::GetService<TutorialControlService>()->ChangeActiveStage(1, 3);
    StartRun();
    ASSERT_TRUE(Click("PauseButton"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_FALSE(Shown("GiveUpButton"));
}

TEST_F(PauseMenuTest, EachToggleFlipsItsSettingAndShowsTheIconOfTheNewState) {
    struct Case {
        const char* button;
        std::function<bool(const DataController&)> flag;
        // The icon while the flag is true, then while it is false.
        const char* iconWhileTrue;
        const char* iconWhileFalse;
    };
    const Case cases[] = {
        {"SfxButton", [](const DataController& hub) { return hub.SfxStatus(); }, "SoundOn", "SoundOff"},
        {"MusicButton", [](const DataController& hub) { return hub.MusicStatus(); }, "MusicOn", "MusicOff"},
        // The vibration flag is true while vibration is off.
        {"VibrationButton", [](const DataController& hub) { return hub.VibrationStatus(); }, "VibrationOff",
         "VibrationOn"},
    };
    StartRun();
    ASSERT_TRUE(Click("PauseButton"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Read from the game rather than assumed, so the table works whatever a setting starts as.
        // With the vibration flag true, the icon goes from VibrationOff to VibrationOn on the
        // first press and the flag becomes false.
        const bool before = c.flag(Hub());
        EXPECT_EQ(Picture(c.button).SpriteId(), before ? c.iconWhileTrue : c.iconWhileFalse);
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(c.flag(Hub()), !before);
        EXPECT_EQ(Picture(c.button).SpriteId(), before ? c.iconWhileFalse : c.iconWhileTrue);
        // The second press covers the way back and also leaves the setting as it was found.
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(c.flag(Hub()), before);
    }
}

TEST_F(PauseMenuTest, TheClickComesBeforeTheSettingChangesAndVibrationSwitchedOnIsFelt) {
    StartRun();
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_TRUE(Hub().SfxStatus());
    // The press plays its click under the old setting and changes it afterwards. Going from on to
    // off therefore adds one click, and going from off to on adds none, because sounds are still
    // off at that moment.
    std::size_t clicks = Clicks();
    ASSERT_TRUE(Click("SfxButton"));
    EXPECT_EQ(Clicks(), clicks + 1) << "switching sounds off still clicks";
    clicks = Clicks();
    ASSERT_TRUE(Click("SfxButton"));
    EXPECT_EQ(Clicks(), clicks) << "switching sounds on is silent";

    ASSERT_TRUE(Hub().VibrationStatus()) << "a new player's vibration flag reads 1: off";
    // Emptied so that the history holds nothing but what the toggle causes. Here the order is the
    // reverse of the click's: the vibration is felt under the new setting, so switching on gives
    // one entry and switching off adds none.
    Device().ClearVibrationHistory();
    ASSERT_TRUE(Click("VibrationButton"));
    EXPECT_EQ(Device().VibrationHistory(), std::vector<int>({25})) << "switched on, felt at once";
    ASSERT_TRUE(Click("VibrationButton"));
    EXPECT_EQ(Device().VibrationHistory(), std::vector<int>({25})) << "switched off, nothing felt";
}

TEST_F(PauseMenuTest, GivingUpQuitsTheRunAndDecliningKeepsThePause) {
    StartRun();
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_TRUE(Click("GiveUpButton"));
    EXPECT_TRUE(Shown("ExitPrompt"));
    // Declining closes the prompt alone; the menu below it stays open and time stays stopped.
    ASSERT_TRUE(Click("ExitNoButton"));
    EXPECT_FALSE(Shown("ExitPrompt"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(TimeScale(), 0.0f);

    ASSERT_TRUE(Click("GiveUpButton"));
    ASSERT_TRUE(Click("ExitYesButton"));
    // Giving up is recorded as "quit" and not as "lose", and the run is finished without a revive
    // offer in between.
    EXPECT_EQ(Journal(), std::vector<std::string>({"start", "quit", "finished"}));
    EXPECT_EQ(Run().Session().ActiveSceneName(), "Menu");
    EXPECT_FALSE(Shown("Gameplay"));
    // The pause was still on when the run was given up, so leaving must release it; otherwise the
    // menu would open with time standing still.
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(PauseMenuTest, NothingOfTheRunsHudIsDrawnOverThePauseMenu) {
    StartRun();
    Advance(0.5);
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_TRUE(Shown("PausePanel"));
    ASSERT_FALSE(Shown("InGameShopView")) << "no level-up pick is open";
    // The items come in drawing order, so a later item in the same layer is painted over an
    // earlier one.
    const std::vector<engine::UiDrawItem>& items = engine::CollectUiDrawList(World());
    const auto shade = std::find_if(items.begin(), items.end(), [](const engine::UiDrawItem& item) {
        return item.graphic->GetGameObject().Name() == "PauseShade";
    });
    ASSERT_NE(shade, items.end());
    const auto inPauseMenu = [](const engine::GameObject& object) {
        // Climbs from the drawn object to the root, because a graphic may be nested several levels
        // below the menu.
        for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
            if (t->GetGameObject().Name() == "PauseMenu") {
                return true;
            }
        }
        return false;
    };
    // Guards against an empty success: if the HUD were not drawn at all, nothing of it could lie
    // over the menu and the loop would pass without having tested anything.
    bool levelBarDrawn = false;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const engine::GameObject& drawn = item->graphic->GetGameObject();
        levelBarDrawn = levelBarDrawn || drawn.Name() == "LevelText";
        // Looks at what comes after the shade in the shade's own layer; items of other layers are
        // left out of the comparison.
        if (item > shade && item->layer == shade->layer) {
            EXPECT_TRUE(inPauseMenu(drawn)) << drawn.Name() << " is drawn over the pause menu";
        }
    }
    EXPECT_TRUE(levelBarDrawn) << "the level bar is part of the run's HUD";
}

// Raises the input reader's touch events directly, so no real pointer is needed, and reads the
// joystick's place in the same coordinates as the touches.
class JoystickTest : public hud_test::HudTest {
protected:
    void Touch(engine::Vector2 at) { Assets().inputReader->ScreenTouchStartEvent.Invoke(at); }
    void Lift() { Assets().inputReader->ScreenTouchStopEvent.Invoke({}); }
    engine::Vector3 Where() { return World().Find("Joystick")->GetTransform().Position(); }
};

TEST_F(JoystickTest, ATouchCallsTheJoystickOnlyWhileTimeRunsAndLiftingTheFingerSendsItBack) {
    StartRun();
    Advance(1.0 / 60.0);
    // The resting place is measured, not written down as numbers, so the test keeps working if the
    // layout changes.
    const engine::Vector3 rest = Where();
    EXPECT_GT(rest.x, 0.0f) << "it rests at the bottom of the screen";
    EXPECT_FALSE(Shown("JoystickGraphics"));

    Touch({300.0f, 400.0f});
    EXPECT_TRUE(Shown("JoystickGraphics"));
    EXPECT_EQ(Where(), engine::Vector3(300.0f, 400.0f, 0.0f));
    Lift();
    EXPECT_EQ(Where(), rest);
    EXPECT_TRUE(Shown("JoystickGraphics")) << "the graphics stay once shown";

    ASSERT_TRUE(Click("PauseButton"));
    Touch({500.0f, 600.0f});
    EXPECT_EQ(Where(), rest) << "no move while time is stopped";
    Touch({500.0f, 600.0f});
    ASSERT_TRUE(Click("ContinueGameButton"));
    // This touch comes while time runs and moves the joystick away from its rest, so the lift
    // below has something to undo. Pausing in between shows that the way back, unlike the call,
    // does not depend on running time.
    Touch({500.0f, 600.0f});
    ASSERT_TRUE(Click("PauseButton"));
    Lift();
    EXPECT_EQ(Where(), rest) << "lifting the finger still sends it back";
}

TEST_F(JoystickTest, TheJoystickSettingHidesOrShowsItsGraphicsAtEachRunStartAndItGoesWithTheRun) {
    // Switched before the run, because the setting is applied when a run starts. It changes the
    // alpha of the two pictures and leaves the object active.
    DataController::I()->ChangeDeviceJoystickStatus();
    ASSERT_FALSE(DataController::I()->JoystickStatus());
    StartRun();
    EXPECT_EQ(Picture("JoystickOuter").Alpha(), 0.0f);
    EXPECT_EQ(Picture("JoystickInner").Alpha(), 0.0f);
    EXPECT_TRUE(Shown("Joystick")) << "an invisible joystick still steers";
    Manager().ClearScene(true, false, false);
    EXPECT_FALSE(Shown("Joystick")) << "the menu has no joystick";

    // Switched back between runs: the second start must restore the full alpha, not merely leave
    // the pictures as the last run had them.
    DataController::I()->ChangeDeviceJoystickStatus();
    StartRun();
    EXPECT_EQ(Picture("JoystickOuter").Alpha(), 1.0f);
    EXPECT_EQ(Picture("JoystickInner").Alpha(), 1.0f);
}

} // namespace

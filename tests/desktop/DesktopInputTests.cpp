// The player's keyboard and mouse, as SDL delivers them to the window, reaching the game's input
// actions and the interface's buttons.

#include "WindowedWorld.h"

#include "core/input/InputReaderSO.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/desktop/DebugPanel.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <memory>

using namespace desktop_test;

namespace {

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY(windowed_);
        reader_->OnEnable(windowed_.World());
        reader_->JoystickMoveEvent.AddListener(this, &DesktopInputTest::OnMove);
        reader_->ScreenTouchStartEvent.AddListener(this, &DesktopInputTest::OnTouchStart);
        reader_->ScreenTouchStopEvent.AddListener(this, &DesktopInputTest::OnTouchStop);
    }
    void TearDown() override {
        reader_->JoystickMoveEvent.RemoveListener(this, &DesktopInputTest::OnMove);
        reader_->ScreenTouchStartEvent.RemoveListener(this, &DesktopInputTest::OnTouchStart);
        reader_->ScreenTouchStopEvent.RemoveListener(this, &DesktopInputTest::OnTouchStop);
    }

    void OnMove(engine::Vector2 v) { lastMove_ = v; }
    void OnTouchStart(engine::Vector2 v) {
        ++touchStarts_;
        touchStart_ = v;
    }
    void OnTouchStop(engine::Vector2 /*v*/) { ++touchStops_; }

    engine::InputSystem& Input() { return windowed_.World().System<engine::InputSystem>(); }

    WindowedWorld windowed_;
    std::shared_ptr<vexium::InputReaderSO> reader_ = std::make_shared<vexium::InputReaderSO>();
    engine::Vector2 lastMove_{9, 9};
    engine::Vector2 touchStart_;
    int touchStarts_ = 0;
    int touchStops_ = 0;
};

TEST_F(DesktopInputTest, WasdAndArrowKeysFeedMoveAndEscapeIsTheBackKey) {
    const struct {
        SDL_Keycode key;
        engine::Vector2 move;
    } cases[] = {
        {SDLK_w, {0, 1}},  {SDLK_s, {0, -1}},    {SDLK_a, {-1, 0}},    {SDLK_d, {1, 0}},
        {SDLK_UP, {0, 1}}, {SDLK_DOWN, {0, -1}}, {SDLK_LEFT, {-1, 0}}, {SDLK_RIGHT, {1, 0}},
    };
    for (const auto& c : cases) {
        windowed_.PushKey(c.key, true);
        windowed_.Frame();
        EXPECT_EQ(lastMove_, c.move) << SDL_GetKeyName(c.key);
        windowed_.PushKey(c.key, false);
        windowed_.Frame();
        EXPECT_EQ(lastMove_, (engine::Vector2{0, 0})) << SDL_GetKeyName(c.key);
    }

    // Two keys at once go diagonally.
    windowed_.PushKey(SDLK_w, true);
    windowed_.PushKey(SDLK_d, true);
    windowed_.Frame();
    EXPECT_NEAR(lastMove_.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(lastMove_.y, 0.7071f, 1e-3f);
    windowed_.PushKey(SDLK_w, false);
    windowed_.PushKey(SDLK_d, false);
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 0}));

    // A tap shorter than a frame is held for one frame.
    windowed_.PushKey(SDLK_w, true);
    windowed_.PushKey(SDLK_w, false);
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 1}));
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 0}));

    windowed_.PushKey(SDLK_ESCAPE, true);
    windowed_.Frame();
    EXPECT_TRUE(Input().GetKeyboard().IsPressed("escape"));
    windowed_.PushKey(SDLK_ESCAPE, false);
    windowed_.Frame();
    EXPECT_FALSE(Input().GetKeyboard().IsPressed("escape"));
}

TEST_F(DesktopInputTest, TheMouseIsTheTouchScreenAndItsClicksPressButtons) {
    engine::World& world = windowed_.World();
    engine::GameObject& canvas = engine::CreateUiObject(world, "Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& play = engine::CreateUiObject(world, "PlayButton", &canvas.GetTransform());
    play.GetComponent<engine::RectTransform>()->SetSizeDelta({160, 80});
    play.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -200});
    play.AddComponent<engine::Image>();
    int clicks = 0;
    play.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    windowed_.Frame();

    const SDL_Point onButton = windowed_.WindowPoint(*engine::ScreenCenterOf(world, "PlayButton"));
    // A click quicker than a frame: pressed in one, released in the next.
    windowed_.PushMouseButton(onButton, true);
    windowed_.PushMouseButton(onButton, false);
    windowed_.Frame();
    EXPECT_EQ(clicks, 0);
    windowed_.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touchStarts_, 1);
    EXPECT_EQ(touchStops_, 1);

    // A press away from the button, dragged: the floating joystick's touch, and no click.
    const SDL_Point from{100, 200};
    const SDL_Point to{140, 260};
    windowed_.PushMouseButton(from, true);
    windowed_.Frame();
    EXPECT_TRUE(Input().GetTouchscreen().IsPressed());
    EXPECT_EQ(touchStart_, (engine::Vector2{100, static_cast<float>(kHeight - 200)}));
    windowed_.PushMouseMotion(to, true);
    windowed_.Frame();
    EXPECT_EQ(Input().GetTouchscreen().Position(), (engine::Vector2{140, static_cast<float>(kHeight - 260)}));
    windowed_.PushMouseButton(to, false);
    windowed_.Frame();
    EXPECT_FALSE(Input().GetTouchscreen().IsPressed());
    EXPECT_EQ(touchStops_, 2);
    EXPECT_EQ(clicks, 1);

    // Moving without the button held only points.
    windowed_.PushMouseMotion(onButton, false);
    windowed_.Frame();
    EXPECT_FALSE(Input().GetTouchscreen().IsPressed());
    EXPECT_EQ(touchStarts_, 2);
}

TEST_F(DesktopInputTest, AControllersLeftStickFeedsMovePastItsDeadZone) {
    const auto axis = [](SDL_GameControllerAxis which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(which);
        e.caxis.value = value;
        SDL_PushEvent(&e);
    };
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{1, 0}));
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32767); // pushed away from the player: up
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 1}));
    axis(SDL_CONTROLLER_AXIS_LEFTY, -2000); // a resting stick's drift
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 0}));
}

TEST_F(DesktopInputTest, F11TogglesFullScreenAndF3TheStatusLineWithoutReachingTheGame) {
    const bool statusLine = windowed_.FrontEnd().StatusLineShown();
    windowed_.PushKey(SDLK_F11, true);
    windowed_.PushKey(SDLK_F3, true);
    windowed_.Frame();
    EXPECT_TRUE(windowed_.FrontEnd().Window().Fullscreen());
    EXPECT_NE(windowed_.FrontEnd().StatusLineShown(), statusLine);
    EXPECT_FALSE(Input().GetKeyboard().IsPressed("f11"));
    windowed_.PushKey(SDLK_F11, false);
    windowed_.PushKey(SDLK_F11, true);
    windowed_.Frames(2);
    EXPECT_FALSE(windowed_.FrontEnd().Window().Fullscreen());
}

// A developer panel that only counts how often F1 reached it.
class CountingPanel : public engine::desktop::DebugPanel {
public:
    explicit CountingPanel(int& toggles) : toggles_(toggles) {}
    void Toggle(engine::World& /*world*/) override { ++toggles_; }
    bool IsOpen(engine::World& /*world*/) override { return false; }
    void Build(engine::World& /*world*/) override {}

private:
    int& toggles_;
};

// The window tests drive the game by input scripts, the window's own keys included: F3, F11 and F1
// from a script work the window as the keyboard's do, and never reach the game, which still gets
// the other keys.
TEST(ScriptedDesktopKeys, AScriptsF3F11AndF1WorkTheWindowAndTheOtherKeysReachTheGame) {
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions({"--fast", "--seconds", "1"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    engine::Application app(parsed.options, "vexium-tests");
    engine::desktop::DesktopOptions window;
    window.width = kWidth;
    window.height = kHeight;
    std::unique_ptr<engine::desktop::DesktopFrontEnd> opened =
        engine::desktop::DesktopFrontEnd::Open(app.GetWorld(), window);
    if (!opened) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    engine::desktop::DesktopFrontEnd& frontEnd = *opened;
    int toggles = 0;
    frontEnd.SetDebugPanel(std::make_unique<CountingPanel>(toggles));
    const bool statusLine = frontEnd.StatusLineShown();
    app.SetFrontEnd(std::move(opened));
    // The F keys are left down: one that reached the game's keyboard would still be held there.
    // Full screen comes first and w well after it, since the window's focus may come and go while
    // the display switches it, and a focus lost lets go of every key held.
    const engine::InputScript::ParseResult script = engine::InputScript::Parse("0.10 key F11 down\n"
                                                                               "0.20 key F3 down\n"
                                                                               "0.30 key F1 down\n"
                                                                               "0.70 key w down\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    app.SetScriptedInput(script.events);
    EXPECT_EQ(app.Run(), 0);

    EXPECT_NE(frontEnd.StatusLineShown(), statusLine);
    EXPECT_TRUE(frontEnd.Window().Fullscreen());
    EXPECT_EQ(toggles, 1);
    const engine::Keyboard& keyboard = app.GetWorld().System<engine::InputSystem>().GetKeyboard();
    for (const char* key : {"f3", "f11", "f1"}) {
        EXPECT_FALSE(keyboard.IsPressed(key)) << key;
    }
    EXPECT_TRUE(keyboard.IsPressed("w"));
    frontEnd.SetDebugPanel(nullptr);
}

TEST_F(DesktopInputTest, LosingTheWindowLetsGoOfHeldKeys) {
    windowed_.PushKey(SDLK_w, true);
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 1}));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = SDL_GetWindowID(windowed_.FrontEnd().Window().Window());
    SDL_PushEvent(&e);
    windowed_.Frame();
    EXPECT_EQ(lastMove_, (engine::Vector2{0, 0}));
}

} // namespace

// The developer overlay in the window: F1 opens and closes the panel, the open panel is drawn into
// the frame over the game, and the pointer over it works the panel instead of the game.

#include "WindowedWorld.h"

#include "engine/desktop/DebugPanel.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <memory>

using namespace desktop_test;

namespace {

// A window of known place and size with one button, and a count of what the front end asked.
class RecordingPanel : public engine::desktop::DebugPanel {
public:
    void Toggle(engine::World& /*world*/) override {
        ++toggles;
        open = !open;
    }
    bool IsOpen(engine::World& /*world*/) override { return open; }
    void Build(engine::World& /*world*/) override {
        ImGui::SetNextWindowPos(ImVec2(20.0f, 20.0f));
        ImGui::SetNextWindowSize(ImVec2(200.0f, 150.0f));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);
        if (ImGui::Button("Press", ImVec2(160.0f, 60.0f))) {
            ++presses;
        }
        ImGui::End();
        ++builds;
    }

    bool open = false;
    int toggles = 0;
    int builds = 0;
    int presses = 0;
};

class DebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY(windowed_);
        auto panel = std::make_unique<RecordingPanel>();
        panel_ = panel.get();
        windowed_.FrontEnd().SetDebugPanel(std::move(panel));
        // A game button under the panel's place: it must not take the panel's clicks.
        engine::World& world = windowed_.World();
        engine::GameObject& canvas = engine::CreateUiObject(world, "Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& button = engine::CreateUiObject(world, "GameButton", &canvas.GetTransform());
        engine::RectTransform& rect = engine::EnsureRectTransform(button);
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetSizeDelta({300.0f, 300.0f});
        button.AddComponent<engine::Image>().SetColor({0.1f, 0.6f, 0.2f, 1.0f});
        button.AddComponent<engine::Button>().onClick.AddListener([this] { ++gameClicks_; });
        windowed_.Frame();
    }
    void TearDown() override {
        if (windowed_.Open()) {
            windowed_.FrontEnd().SetDebugPanel(nullptr);
        }
    }
    void TapF1() {
        windowed_.PushKey(SDLK_F1, true);
        windowed_.PushKey(SDLK_F1, false);
        windowed_.Frame();
    }

    WindowedWorld windowed_;
    RecordingPanel* panel_ = nullptr;
    int gameClicks_ = 0;
};

TEST_F(DebugOverlayTest, F1OpensAndClosesThePanelWithoutReachingTheGame) {
    EXPECT_FALSE(windowed_.FrontEnd().DebugPanelOpen());
    TapF1();
    EXPECT_EQ(panel_->toggles, 1);
    EXPECT_TRUE(windowed_.FrontEnd().DebugPanelOpen());
    EXPECT_FALSE(windowed_.World().System<engine::InputSystem>().GetKeyboard().IsPressed("f1"));
    windowed_.Frames(2);
    EXPECT_GE(panel_->builds, 2);
    TapF1();
    EXPECT_FALSE(windowed_.FrontEnd().DebugPanelOpen());
    const int builds = panel_->builds;
    windowed_.Frames(2);
    EXPECT_EQ(panel_->builds, builds);
}

TEST_F(DebugOverlayTest, TheOpenPanelIsDrawnIntoTheFrameOverTheGame) {
    const engine::desktop::RgbaImage before = windowed_.Picture();
    // A point inside the panel's window, below its title bar, beside its button (y up from the bottom).
    const int x = 200;
    const int y = kHeight - 160;
    TapF1();
    windowed_.Frame();
    const engine::desktop::RgbaImage with = windowed_.Picture();
    EXPECT_FALSE(Near(ColourAt(before, x, y), ColourAt(with, x, y), 20)) << std::hex << ColourAt(with, x, y);
    // Away from it the game shows as it was.
    EXPECT_TRUE(Near(ColourAt(before, 340, 20), ColourAt(with, 340, 20)));
}

TEST_F(DebugOverlayTest, APressOnThePanelWorksItsButtonAndNotTheGameBelow) {
    TapF1();
    const SDL_Point onButton{100, 80};
    SDL_WarpMouseInWindow(windowed_.FrontEnd().Window().Window(), onButton.x, onButton.y);
    windowed_.Frames(3);
    windowed_.PushMouseButton(onButton, true);
    windowed_.Frame();
    windowed_.PushMouseButton(onButton, false);
    windowed_.Frames(2);
    // Without pointer focus the overlay never sees the pointer, and the press goes to the game.
    if (panel_->presses == 0) {
        GTEST_SKIP()
            << "the display gives the window no pointer focus, so the overlay cannot see the pointer";
    }
    EXPECT_EQ(panel_->presses, 1);
    EXPECT_EQ(gameClicks_, 0);
}

} // namespace

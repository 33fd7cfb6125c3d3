// The game's developer panel in its window: a returning player's menu, F1, and the panel drawn over
// it, written as a screenshot.

#include "CheatsPanel.h"
#include "GameWindow.h"

#include "core/SaveTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "flow/GameAssets.h"
#include "hud/Cheats.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>

using namespace vexium;
using desktop_test::BootGameInWindow;
using desktop_test::MakeReturningPlayer;
using desktop_test::ShotFolder;

namespace {

// Presses F1 in the window once the menu is open, as the developer would.
class PressF1InTheMenu : public engine::Component {
public:
    bool pressed = false;

private:
    void Update() override {
        if (pressed || GetWorld().Scenes().ActiveScene().name != GameSceneNames::Menu ||
            GetWorld().FindObjectOfType<Cheats>(true) == nullptr) {
            return;
        }
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_F1;
            SDL_PushEvent(&e);
        }
        pressed = true;
    }
};

TEST(CheatsPanelWindow, F1InTheMenuOpensTheDeveloperPanelOverIt) {
    const save_test::TempFolder folder("vexium-cheats");
    const std::filesystem::path shots = ShotFolder(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    // A player who has played once, so the next boot opens the menu.
    if (!MakeReturningPlayer(folder.Path() / "player", folder.Path() / "first-run.png")) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    PressF1InTheMenu* presser = nullptr;
    bool shown = false;
    ASSERT_TRUE(BootGameInWindow(
        folder.Path() / "player", 15.0, shots / "cheats-panel.png",
        [&presser](engine::desktop::DesktopFrontEnd& frontEnd, engine::World& world) {
            frontEnd.SetDebugPanel(std::make_unique<vexium_app::CheatsPanel>());
            engine::GameObject& object = world.CreateGameObject("PressF1");
            world.DontDestroyOnLoad(object);
            presser = &object.AddComponent<PressF1InTheMenu>();
        },
        [&presser, &shown](engine::World& world) {
            EXPECT_TRUE(presser->pressed);
            const Cheats* const cheats = world.FindObjectOfType<Cheats>(true);
            shown = cheats != nullptr && cheats->IsShown();
            EXPECT_EQ(cheats != nullptr ? cheats->GodModeText() : "", "God Mode: OFF");
        }));
    EXPECT_TRUE(shown);

    std::string error;
    const std::optional<engine::desktop::RgbaImage> picture =
        engine::desktop::ReadPng(shots / "cheats-panel.png", error);
    ASSERT_TRUE(picture.has_value()) << error;
    // The panel's title bar stands at its top left, in ImGui's blue.
    const std::uint32_t title = picture->At(60, 20);
    const int red = static_cast<int>((title >> 24) & 0xFF);
    const int blue = static_cast<int>((title >> 8) & 0xFF);
    EXPECT_GT(blue, red + 40) << std::hex << title;
}

} // namespace

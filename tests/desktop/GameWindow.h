#pragma once

// The game booted in a window as the executable boots it, on the virtual clock, for the window tests
// that need the whole game: a first boot, and a returning player's boot that opens the menu.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "data/hub/DataController.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace desktop_test {

// Where the screenshots go: VEXIUM_SCREENSHOT_DIR when set (to look at them), else `fallback`.
inline std::filesystem::path ShotFolder(const std::filesystem::path& fallback) {
    const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') {
        return fallback;
    }
    std::filesystem::create_directories(dir);
    return dir;
}

using WindowSetUp = std::function<void(engine::desktop::DesktopFrontEnd&, engine::World&)>;
using AfterRun = std::function<void(engine::World&)>;

// Runs the game in a 360 x 640 window for `seconds` of game time and writes the last frame to
// `screenshot`; `setUp` runs once the game is installed, before the first frame, `after` once the
// frames are over while the game still stands. False when no window could be opened.
inline bool BootGameInWindow(
    const std::filesystem::path& data, double seconds, const std::filesystem::path& screenshot,
    const WindowSetUp& setUp = [](engine::desktop::DesktopFrontEnd&, engine::World&) {},
    const AfterRun& after = [](engine::World&) {}) {
    const vexium::GameInstance process; // each boot is a new process
    const engine::LaunchParseResult parsed =
        engine::ParseLaunchOptions({"--fast", "--seconds", std::to_string(seconds), "--seed", "1",
                                    "--data-dir", data.string(), "--screenshot", screenshot.string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    engine::Application app(parsed.options, "vexium");
    engine::desktop::DesktopOptions window;
    window.width = 360;
    window.height = 640;
    window.screenshot = parsed.options.screenshot;
    auto frontEnd = engine::desktop::DesktopFrontEnd::Open(app.GetWorld(), window);
    if (!frontEnd) {
        return false;
    }
    engine::desktop::DesktopFrontEnd& shown = *frontEnd;
    app.SetFrontEnd(std::move(frontEnd));
    vexium::InstallGame(app.GetWorld());
    setUp(shown, app.GetWorld());
    EXPECT_EQ(app.Run(), 0);
    after(app.GetWorld());
    return true;
}

// A first boot on `data` that leaves a returning player behind: the next boot opens the menu.
inline bool MakeReturningPlayer(const std::filesystem::path& data, const std::filesystem::path& screenshot) {
    return BootGameInWindow(
        data, 12.0, screenshot, [](engine::desktop::DesktopFrontEnd&, engine::World&) {},
        [](engine::World&) {
            vexium::ServicesContainer::GetService<vexium::TutorialPhraseService>()->UpdateTutorialPhrase(2,
                                                                                                         1);
            vexium::DataController::I()->SubmitNewRunPerformed();
        });
}

} // namespace desktop_test

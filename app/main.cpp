/*
 * Turns the command line into a configured game, runs it and returns the application's exit code.
 * The option parsers form a chain: each takes the arguments left over by the one before, and the
 * engine's parser comes last. Folders and the input script are then checked, so unfit input ends
 * the program with 2 before the game is built. After that the order is fixed: the application and
 * its front end, then the game installed into its world, then the objects that use the installed
 * assets, then the run itself.
 */
#include "CheatsPanel.h"
#include "EnemyPlacement.h"
#include "RunCommand.h"

#include "composition/GameDataFiles.h"
#include "composition/GameInstaller.h"
#include "core/services/GameInstance.h"
#include "engine/app/Application.h"
#include "engine/app/InputScriptFile.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/RunSummary.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "engine/desktop/OffscreenShot.h"
#include "engine/device/Device.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Resources.h"
#include "engine/platform/InputScript.h"
#include "flow/GameAssets.h"

#include <filesystem>
#include <iostream>

namespace {
std::string Usage() {
    return engine::LaunchUsage("vexium") + vexium_app::RunOptionsUsage() + vexium_app::EnemyPlacementUsage() +
           vexium_app::DebugPanelUsage();
}

// Shares exit code 2 with Refused; the difference is the usage text, printed where retyping the
// command can help.
int BadArguments(const std::string& message) {
    std::cerr << "vexium: " << message << "\n" << Usage();
    return 2;
}

// Something the game needs is not fit to start with, whatever the arguments.
int Refused(const std::string& message) {
    std::cerr << "vexium: " << message << "\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vexium_app::DebugPanelParseResult debugPanel = vexium_app::ParseDebugPanelOption(args);
    const vexium_app::EnemyPlacementParseResult placement = vexium_app::ParseEnemyPlacement(debugPanel.rest);
    if (!placement.error.empty()) {
        return BadArguments(placement.error);
    }
    const vexium_app::RunOptionsParseResult run = vexium_app::ParseRunOptions(placement.rest);
    if (!run.error.empty()) {
        return BadArguments(run.error);
    }
    // Checked here because neither parser sees the other's result: the orders come from one and
    // startRun from the other.
    if (!placement.orders.empty() && !run.options.startRun) {
        return BadArguments("--place-enemies needs --start-run");
    }
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(run.rest);
    if (!parsed.error.empty()) {
        return BadArguments(parsed.error);
    }
    // Answered after the parse errors, so a bad option beside a help request still exits with 2,
    // but before the folder checks, so help works without game data.
    if (parsed.showHelp) {
        std::cout << Usage();
        return 0;
    }
    // A folder named on the command line is reported as a bad argument, the built-in one as a
    // refusal without usage. An empty string from the check means the folder passed.
    if (!parsed.options.assetsDir.empty()) {
        if (const std::string missing = vexium::CheckGameDataFolder(parsed.options.assetsDir);
            !missing.empty()) {
            return BadArguments("--assets " + parsed.options.assetsDir.string() + ": " + missing);
        }
    } else if (const std::string missing = vexium::CheckGameDataFolder(engine::Resources::BuiltInRoot());
               !missing.empty()) {
        return Refused("the game's data folder " + engine::Resources::BuiltInRoot().string() + ": " +
                       missing);
    }
    // Every save would fail in a folder that cannot hold the game's files: refused before anything runs.
    if (!parsed.options.dataDir.empty()) {
        if (const std::string unusable = engine::DataFolder::CheckUsable(parsed.options.dataDir);
            !unusable.empty()) {
            return BadArguments("--data-dir " + parsed.options.dataDir.string() + ": " + unusable);
        }
    } else if (const std::filesystem::path root = engine::DataFolder::DefaultRoot("vexium");
               !engine::DataFolder::CheckUsable(root).empty()) {
        // The check runs a second time for its message, since the condition above kept only the
        // path.
        return Refused("the data folder " + root.string() + ": " + engine::DataFolder::CheckUsable(root));
    }
    // Stays default-constructed when no script is named, and its events are handed to the
    // application either way.
    engine::InputScript::ParseResult script;
    if (!parsed.options.inputScript.empty()) {
        script = engine::LoadInputScriptFile(parsed.options.inputScript);
        if (!script.Ok()) {
            return BadArguments("--input-script " + parsed.options.inputScript.string() + ": " +
                                script.error);
        }
    }
    // The game's services, event bus and single-instance components, for the whole run.
    const vexium::GameInstance game;
    // Declared after `game`, so it is destroyed first, while `game` still exists.
    engine::Application app(parsed.options, "vexium");
    if (!parsed.options.headless) {
        engine::desktop::DesktopOptions window;
        window.screenshot = parsed.options.screenshot;
        window.statusLine = app.GetWorld().System<engine::Device>().IsDevelopmentBuild();
        std::unique_ptr<engine::desktop::DesktopFrontEnd> frontEnd =
            engine::desktop::DesktopFrontEnd::Open(app.GetWorld(), std::move(window));
        // A developer tool: never in a release build unless asked for.
        if (frontEnd != nullptr &&
            (debugPanel.requested || app.GetWorld().System<engine::Device>().IsDevelopmentBuild())) {
            frontEnd->SetDebugPanel(std::make_unique<vexium_app::CheatsPanel>());
        }
        app.SetFrontEnd(std::move(frontEnd));
    }
    const std::shared_ptr<const vexium::GameAssets> assets = vexium::InstallGame(app.GetWorld());
    // Has to follow InstallGame, whose assets supply the experience event handed to the component.
    if (run.options.startRun) {
        app.GetWorld()
            .CreateGameObject("RunCommand")
            .AddComponent<vexium_app::RunCommand>(run.options, assets->gainXpEvent);
    }
    if (!placement.orders.empty()) {
        app.GetWorld()
            .CreateGameObject("EnemyPlacement")
            .AddComponent<vexium_app::EnemyPlacement>(placement.orders, assets, placement.effects);
    }
    app.SetScriptedInput(std::move(script.events));
    const int exitCode = app.Run();
    // Without a front end, the screenshot is drawn offscreen from the world as the run left it,
    // and the summary goes to standard output. A windowed run got its screenshot path through
    // DesktopOptions instead.
    if (app.GetFrontEnd() == nullptr) {
        if (!parsed.options.screenshot.empty()) {
            engine::desktop::WriteOffscreenShot(app.GetWorld(), parsed.options.screenshot);
        }
        std::cout << engine::DescribeRun(app.GetWorld());
    }
    return exitCode;
}

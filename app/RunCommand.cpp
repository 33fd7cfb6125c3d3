#include "RunCommand.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"

#include <charconv>
#include <cmath>

namespace vexium_app {

namespace {

std::optional<vexium::GameMode> ParseMode(const std::string& text) {
    if (text == "common") {
        return vexium::GameMode::Common;
    }
    if (text == "treasure-hunter") {
        return vexium::GameMode::TreasureHunter;
    }
    return std::nullopt;
}

std::optional<RunEndKind> ParseEnd(const std::string& text) {
    if (text == "death") {
        return RunEndKind::Death;
    }
    if (text == "time-out") {
        return RunEndKind::TimeOut;
    }
    if (text == "win") {
        return RunEndKind::Win;
    }
    if (text == "quit") {
        return RunEndKind::Quit;
    }
    return std::nullopt;
}

const char* EndName(RunEndKind kind) {
    switch (kind) {
    case RunEndKind::Death:
        return "death";
    case RunEndKind::TimeOut:
        return "time-out";
    case RunEndKind::Win:
        return "win";
    case RunEndKind::Quit:
        return "quit";
    }
    return "?";
}

} // namespace

RunOptionsParseResult ParseRunOptions(const std::vector<std::string>& args) {
    RunOptionsParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool ours = arg == "--start-run" || arg == "--end-run" || arg == "--end-run-after";
        if (!ours) {
            result.rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        if (arg == "--start-run") {
            result.options.startRun = ParseMode(value);
            if (!result.options.startRun) {
                result.error = "--start-run takes common or treasure-hunter, not '" + value + "'";
                return result;
            }
        } else if (arg == "--end-run") {
            result.options.endRun = ParseEnd(value);
            if (!result.options.endRun) {
                result.error = "--end-run takes death, time-out, win or quit, not '" + value + "'";
                return result;
            }
        } else {
            double seconds = 0.0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || ptr != value.data() + value.size() || !std::isfinite(seconds) ||
                seconds < 0.0) {
                result.error =
                    "--end-run-after takes a number of seconds of zero or more, not '" + value + "'";
                return result;
            }
            result.options.endRunAfter = seconds;
        }
    }
    if (result.options.endRun && !result.options.startRun) {
        result.error = "--end-run needs --start-run";
    }
    return result;
}

std::string RunOptionsUsage() {
    return "  --start-run MODE     start a run (common or treasure-hunter) once the game is up\n"
           "  --end-run HOW        end that run by death, time-out, win or quit, then leave the game\n"
           "  --end-run-after S    seconds of game time before the run ends (default 5)\n";
}

void RunCommand::Start() {
    vexium::GameManager::PlayerLoseEvent.AddListener(this, &RunCommand::OnRunOver);
    vexium::GameManager::PlayerWinEvent.AddListener(this, &RunCommand::OnRunOver);
    if (options_.startRun) {
        StartRoutine(Drive());
    }
}

void RunCommand::OnDestroy() {
    vexium::GameManager::PlayerLoseEvent.RemoveListener(this, &RunCommand::OnRunOver);
    vexium::GameManager::PlayerWinEvent.RemoveListener(this, &RunCommand::OnRunOver);
}

engine::Routine RunCommand::Drive() {
    co_await engine::WaitUntil([] {
        const vexium::InitializeManager* const startup = vexium::InitializeManager::I();
        return startup != nullptr && !startup->IsLoading();
    });
    vexium::GameManager* const manager = vexium::GameManager::I();
    if (manager == nullptr) {
        engine::Log::Error("vexium: there is no game manager to start a run with");
        co_return;
    }
    if (!vexium::GameManager::GetGameStatus()) {
        if (vexium::MenuManager* const menu = vexium::MenuManager::I()) {
            menu->DisableMenu();
        }
        manager->PrepareGame(*options_.startRun);
    }
    if (!options_.endRun) {
        co_return;
    }
    co_await engine::WaitForSeconds(options_.endRunAfter);
    const RunEndKind end = *options_.endRun;
    engine::Log::Info(std::string("vexium: the run is ended by ") + EndName(end));
    runOver_ = false;
    switch (end) {
    case RunEndKind::Death:
        vexium::GameManager::HeroDied("enemy");
        break;
    case RunEndKind::TimeOut:
        vexium::GameManager::HeroLose();
        break;
    case RunEndKind::Win:
        vexium::GameManager::PlayerWon();
        break;
    case RunEndKind::Quit:
        runOver_ = true;
        break;
    }
    co_await engine::WaitUntil([this] { return runOver_; });
    if (vexium::GameManager* const current = vexium::GameManager::I()) {
        current->ClearScene(end == RunEndKind::Quit, false, false);
    }
    if (engine::Device* const device = GetWorld().FindSystem<engine::Device>()) {
        device->Quit();
    }
}

} // namespace vexium_app

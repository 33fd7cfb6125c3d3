#include "engine/app/Application.h"

#include "engine/app/StandardWorld.h"

#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
WorldSettings SettingsFrom(const LaunchOptions& o, const std::string& applicationName) {
    WorldSettings s;
    s.dataRoot = o.dataDir.empty() ? DataFolder::DefaultRoot(applicationName) : o.dataDir;
    s.assetsRoot = o.assetsDir;
    s.seed = o.seed;
    return s;
}
} // namespace

Application::Application(LaunchOptions options, const std::string& applicationName)
    : options_(std::move(options)) {
    if (!options_.logFile.empty() && !Log::OpenFile(options_.logFile)) {
        Log::Warning("Cannot open the log file " + options_.logFile.string());
    }
    world_ = std::make_unique<World>(SettingsFrom(options_, applicationName));
    if (options_.online) {
        world_->Net().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    AddStandardSystems(*world_);
}

Application::~Application() {
    frontEnd_.reset();
    world_.reset();
    Log::CloseFile();
}

void Application::SetScriptedInput(std::vector<InputEvent> events) {
    if (events.empty()) {
        return;
    }
    World& world = *world_;
    auto& device = world.System<InputSystem>().AddFeeder<ScriptedInputDevice>(std::move(events));
    device.SetOnClick([&world](std::string_view name) {
        if (!ClickButton(world, name)) {
            Log::Warning("Scripted click: no active button named '" + std::string(name) + "'");
        }
    });
    // The window's own keys (full screen, the status line, the developer panel) go to it, as a
    // player's key presses do.
    device.SetOnKey([this, &world](std::string_view key, bool down) {
        return frontEnd_ != nullptr && frontEnd_->TakeScriptedKey(world, Keyboard::KeyName(key), down);
    });
}

void Application::Quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    World& world = *world_;
    // Paused time counts at the real rate, so a run limited in seconds ends even while the game
    // stands still.
    double frozenSeconds = 0.0;
    auto last = Clock::now();
    const Device* device = world.FindSystem<Device>();
    while (!quit_ && (device == nullptr || !device->QuitRequested())) {
        if (options_.seconds && world.Time().Time() + frozenSeconds >= *options_.seconds) {
            break;
        }
        const int fps = world.Time().TargetFrameRate() > 0 ? world.Time().TargetFrameRate() : 60;
        const double frame = 1.0 / fps;
        double delta = frame;
        if (!options_.fast) {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(frame));
            const auto now = Clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        if (frontEnd_ && !frontEnd_->BeginFrame(world)) {
            break;
        }
        world.Step(delta);
        if (frontEnd_) {
            frontEnd_->EndFrame(world);
        }
        if (world.Time().TimeScale() == 0.0f) {
            frozenSeconds += world.Time().UnscaledDeltaTime();
        }
    }
    if (frontEnd_) {
        frontEnd_->Finish(world);
    }
    world.SendApplicationQuit();
    world.Prefs().Save();
    return exitCode_;
}

} // namespace engine

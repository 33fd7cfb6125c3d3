#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/World.h"
#include "engine/platform/InputEvent.h"

#include <vector>

#include <memory>

namespace engine {

// Runs a world the way the executable does: sets up the log and the data folder from the launch
// options, then steps frames, paced to the target frame rate on the wall clock or, with --fast,
// back to back on a virtual clock, until Quit() or the --seconds limit.
class Application {
public:
    // The application name picks the default data folder ($XDG_DATA_HOME/<name>).
    Application(LaunchOptions options, const std::string& applicationName);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    World& GetWorld() { return *world_; }
    const LaunchOptions& Options() const { return options_; }

    // Timed input replayed into the input devices while the game runs; clicks press UI buttons by name.
    void SetScriptedInput(std::vector<InputEvent> events);

    int Run();
    void Quit(int exitCode = 0);

private:
    LaunchOptions options_;
    std::unique_ptr<World> world_;
    bool quit_ = false;
    int exitCode_ = 0;
};

} // namespace engine

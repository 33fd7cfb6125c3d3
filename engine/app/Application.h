#pragma once

#include "engine/app/FrontEnd.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/World.h"
#include "engine/platform/InputEvent.h"

#include <vector>

#include <memory>

namespace engine {

// Runs a world the way the executable does: sets up the log and the data folder from the launch
// options, then steps frames, paced to the target frame rate on the wall clock or, with --fast,
// back to back on a virtual clock, until Quit(), the --seconds limit or the window is closed.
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
    // The window the frames are shown in; none runs headless. It goes before the world does.
    void SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd) { frontEnd_ = std::move(frontEnd); }
    FrontEnd* GetFrontEnd() const { return frontEnd_.get(); }

    int Run();
    void Quit(int exitCode = 0);

private:
    LaunchOptions options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<FrontEnd> frontEnd_;
    bool quit_ = false;
    int exitCode_ = 0;
};

} // namespace engine

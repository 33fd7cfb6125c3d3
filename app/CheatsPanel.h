#pragma once

#include "engine/core/Object.h"
#include "engine/desktop/DebugPanel.h"

#include <string>
#include <vector>

namespace vexium {
class Cheats;
}

namespace vexium_app {

// The developer panel's view in the window: F1 in the menu opens the game's cheat panel and shows
// its buttons as an ImGui window; each button calls one of the panel's operations. It is there in
// development builds, and in a release build only with --debug-panel.
class CheatsPanel : public engine::desktop::DebugPanel {
public:
    static constexpr const char* kOption = "--debug-panel";

    void Toggle(engine::World& world) override;
    bool IsOpen(engine::World& world) override;
    void Build(engine::World& world) override;

private:
    vexium::Cheats* Find(engine::World& world);

    engine::Ref<vexium::Cheats> cheats_;
    bool shownLastFrame_ = false;
};

struct DebugPanelParseResult {
    bool requested = false;
    // The arguments that are not this option, in their order.
    std::vector<std::string> rest;
};

DebugPanelParseResult ParseDebugPanelOption(const std::vector<std::string>& args);
std::string DebugPanelUsage();

} // namespace vexium_app

#pragma once

#include "engine/app/FrontEnd.h"
#include "engine/desktop/Controllers.h"
#include "engine/desktop/DebugPanel.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FramePainter.h"
#include "engine/desktop/ImGuiOverlay.h"
#include "engine/desktop/MixerAudio.h"
#include "engine/desktop/SdlSession.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::desktop {

class DesktopInput;

struct DesktopOptions {
    std::string title = "vexium";
    // Window size in points; 0 picks a phone-shaped window that fits the display.
    int width = 0;
    int height = 0;
    // Written from the last frame when the loop ends; empty writes none.
    std::filesystem::path screenshot;
    // The status line (scene, frame rate, what was drawn); F3 shows or hides it.
    bool statusLine = false;
};

// The engine's desktop backend: the world in a real window, drawn through its cameras with the
// interface on top, fed by keyboard, mouse and game controllers, and sounding through the mixer.
// F11 toggles full screen; F3 the status line; F1 the developer panel, when one is set. It installs its input
// feeder, device and audio backends into the world when it opens and takes them out again when it goes, so it
// must go before the world does.
class DesktopFrontEnd : public FrontEnd {
public:
    // Empty, with a log line saying why, when there is no display to open a window on.
    static std::unique_ptr<DesktopFrontEnd> Open(World& world, DesktopOptions options);
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;
    ~DesktopFrontEnd() override;

    bool BeginFrame(World& world) override;
    void EndFrame(World& world) override;
    void Finish(World& world) override;
    // F11, F3 and F1 from an input script work as from the keyboard.
    bool TakeScriptedKey(World& world, std::string_view key, bool down) override;

    // Writes the last frame drawn as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    std::optional<RgbaImage> ReadFrame() { return window_->ReadFrame(); }

    DesktopWindow& Window() { return *window_; }
    const LookTable& Looks() const { return painter_->Looks(); }
    const FrameStats& LastFrame() const { return lastFrame_; }
    // What each frame drew, once switched on (`Journal().SetEnabled(true)`): for the window tests.
    DrawJournal& Journal() { return painter_->Journal(); }
    // Null when the machine has no sound.
    MixerAudio* Audio() const { return audio_; }
    bool StatusLineShown() const { return options_.statusLine; }
    // The developer panel F1 opens and closes; drawn over the game while it is open. Null takes it
    // away.
    void SetDebugPanel(std::unique_ptr<DebugPanel> panel);
    bool DebugPanelOpen();
    int FramesDrawn() const { return framesDrawn_; }

private:
    DesktopFrontEnd(World& world, DesktopOptions options);
    void TakeEvent(World& world, const SDL_Event& event);
    // The window's own keys by binding name: F11 full screen, F3 the status line, F1 the developer
    // panel (when there is one). True when the key is one of them, down or up.
    bool TakeOwnKey(World& world, std::string_view key, bool down, bool repeat);
    void FollowDeviceRequests(World& world);
    void SyncScreen(World& world);
    std::string StatusLine(World& world) const;

    World& world_;
    DesktopOptions options_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<MixerDevice> mixer_;
    std::unique_ptr<FramePainter> painter_;
    std::unique_ptr<DebugPanel> debugPanel_;
    // After the window: it draws with the window's renderer and goes first.
    std::unique_ptr<ImGuiOverlay> overlay_;
    Controllers controllers_;
    DesktopInput* input_ = nullptr; // owned by the world's input system
    MixerAudio* audio_ = nullptr;   // owned by the world's audio system
    bool deviceInstalled_ = false;
    FrameStats lastFrame_;
    int framesDrawn_ = 0;
    bool quit_ = false;
    bool minimised_ = false;
    std::optional<int> sleepTimeout_;
    std::uint64_t lastTicks_ = 0;
    double frameSeconds_ = 1.0 / 60.0; // smoothed
};

} // namespace engine::desktop

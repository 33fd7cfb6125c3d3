#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/RuntimePlatform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The phone and the application around the game: vibration, screen sleep, display sync, touch
// settings, the build's version and kind, web links, the clipboard and quitting. Every request is
// kept as readable state, so headless runs and tests see what the game asked for; a backend
// (desktop) carries the requests out on the real machine.
class Device : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Platform; }
    // Sleep timeouts: the screen never dims, or it follows the phone's own setting. Other values
    // are seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() override;

    // Null keeps everything in memory.
    void SetBackend(std::unique_ptr<DeviceBackend> backend) { backend_ = std::move(backend); }

    // A request of zero or fewer milliseconds is ignored.
    void Vibrate(int milliseconds);
    const std::vector<int>& VibrationHistory() const { return vibrations_; }
    void ClearVibrationHistory() { vibrations_.clear(); }

    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    // Frames waited for the display's refresh per frame; 0 turns sync off.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // A development build by default when built without NDEBUG.
    bool IsDevelopmentBuild() const { return developmentBuild_; }
    void SetDevelopmentBuild(bool development) { developmentBuild_ = development; }
    const std::string& ApplicationVersion() const { return version_; }
    void SetApplicationVersion(std::string version) { version_ = std::move(version); }
    RuntimePlatform Platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

    // Opens a web address in the browser. Only http and https addresses are accepted: anything
    // else is logged and refused. Returns whether it was accepted.
    bool OpenUrl(std::string_view url);
    // Every accepted address, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    void SetClipboardText(std::string text);
    std::string ClipboardText() const;

    // Asks the application to end after the current frame; the application loop checks it.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    std::unique_ptr<DeviceBackend> backend_;
    std::vector<int> vibrations_;
    std::vector<std::string> openedUrls_;
    std::string clipboard_;
    std::string version_ = "0.1.0";
    int sleepTimeout_ = kSystemSetting;
    int vSyncCount_ = 1;
    bool multiTouch_ = true;
#ifdef NDEBUG
    bool developmentBuild_ = false;
#else
    bool developmentBuild_ = true;
#endif
    RuntimePlatform platform_ = BuildPlatform();
    bool quitRequested_ = false;
};

} // namespace engine

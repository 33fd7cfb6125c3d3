#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/WebUrl.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct MachineJournal {
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    std::optional<std::string> clipboard;
};

// A fake machine whose clipboard the user can change behind the game's back.
class FakeMachine : public DeviceBackend {
public:
    explicit FakeMachine(MachineJournal& journal) : journal_(journal) {}
    void Vibrate(int milliseconds) override { journal_.vibrations.push_back(milliseconds); }
    void OpenUrl(std::string_view url) override { journal_.openedUrls.emplace_back(url); }
    void SetClipboardText(std::string_view text) override { journal_.clipboard = std::string(text); }
    std::optional<std::string> ClipboardText() override { return journal_.clipboard; }

private:
    MachineJournal& journal_;
};

TEST(Device, StartsWithThePhoneDefaults) {
    const Device device;
    EXPECT_EQ(device.SleepTimeout(), Device::kSystemSetting);
    EXPECT_EQ(device.VSyncCount(), 1);
    EXPECT_TRUE(device.MultiTouchEnabled());
    EXPECT_EQ(device.ApplicationVersion(), "0.1.0");
    EXPECT_FALSE(device.QuitRequested());
    EXPECT_TRUE(device.VibrationHistory().empty());
    EXPECT_EQ(device.ClipboardText(), "");
#ifdef NDEBUG
    EXPECT_FALSE(device.IsDevelopmentBuild());
#else
    EXPECT_TRUE(device.IsDevelopmentBuild());
#endif
}

TEST(Device, KeepsEverySettingTheGameMakes) {
    World world;
    Device& device = world.AddSystem<Device>();
    device.SetSleepTimeout(Device::kNeverSleep);
    device.SetVSyncCount(0);
    device.SetMultiTouchEnabled(false);
    device.SetApplicationVersion("1.2.3");
    device.SetDevelopmentBuild(false);
    device.SetPlatform(RuntimePlatform::Android);
    device.Quit();

    EXPECT_EQ(world.FindSystem<Device>(), &device);
    EXPECT_EQ(device.SleepTimeout(), -1);
    EXPECT_EQ(device.VSyncCount(), 0);
    EXPECT_FALSE(device.MultiTouchEnabled());
    EXPECT_EQ(device.ApplicationVersion(), "1.2.3");
    EXPECT_FALSE(device.IsDevelopmentBuild());
    EXPECT_EQ(device.Platform(), RuntimePlatform::Android);
    EXPECT_EQ(RuntimePlatformName(device.Platform()), "Android");
    EXPECT_TRUE(device.QuitRequested());
}

TEST(Device, RecordsVibrationsAndIgnoresEmptyOnes) {
    MachineJournal machine;
    Device device;
    device.SetBackend(std::make_unique<FakeMachine>(machine));
    device.Vibrate(25);
    device.Vibrate(0);
    device.Vibrate(-5);
    device.Vibrate(5);
    EXPECT_EQ(device.VibrationHistory(), (std::vector<int>{25, 5}));
    EXPECT_EQ(machine.vibrations, (std::vector<int>{25, 5}));
    device.ClearVibrationHistory();
    EXPECT_TRUE(device.VibrationHistory().empty());
}

TEST(Device, OpensOnlyWebAddresses) {
    MachineJournal machine;
    Device device;
    device.SetBackend(std::make_unique<FakeMachine>(machine));
    LogCapture log(LogCapture::Echo::Off);

    EXPECT_TRUE(device.OpenUrl("https://example.com/privacy"));
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///etc/passwd"));
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_EQ(machine.openedUrls, device.OpenedUrls()) << "a refused address never reaches the machine";
}

TEST(WebUrl, AcceptsHttpAndHttpsWithAHostOnly) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.COM/", true},
        {"https://user@example.com:8443/x", true},
        {"https://[::1]:8080/", true},
        {"https://play.example.com/store/apps/details?id=com.example.game", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com:80a/", false},
        {"https://:80/", false},
        {"https://[::1/", false},
        {"http:/example.com", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebUrl(c.url), c.accepted) << c.url;
    }
}

TEST(Device, ClipboardIsInMemoryUnlessTheMachineHasOne) {
    Device headless;
    headless.SetClipboardText("player-42");
    EXPECT_EQ(headless.ClipboardText(), "player-42");

    MachineJournal machine;
    Device desktop;
    desktop.SetBackend(std::make_unique<FakeMachine>(machine));
    desktop.SetClipboardText("player-42");
    EXPECT_EQ(machine.clipboard, "player-42");
    machine.clipboard = "copied elsewhere";
    EXPECT_EQ(desktop.ClipboardText(), "copied elsewhere");
}

} // namespace
} // namespace engine

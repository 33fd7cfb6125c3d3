#pragma once

#include "engine/device/DeviceBackend.h"

namespace engine::desktop {

class Controllers;

// The device service's requests carried out on a desktop: vibration shakes the game
// controllers, web addresses open in the browser, the clipboard is the system's.
class DesktopDevice : public DeviceBackend {
public:
    explicit DesktopDevice(Controllers& controllers) : controllers_(controllers) {}

    void Vibrate(int milliseconds) override;
    void OpenUrl(std::string_view url) override;
    void SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override;

private:
    Controllers& controllers_; // owned by the front end, which removes this backend before it goes
};

} // namespace engine::desktop

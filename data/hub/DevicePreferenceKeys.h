#pragma once

#include <string_view>

namespace vexium {

// Preference-store keys of the device settings: integers 1 (true) or 0; a missing key reads as 1.
struct DevicePreferenceKeys {
    static constexpr std::string_view MusicStatus = "musicStatus";
    static constexpr std::string_view SfxStatus = "sfxStatus";
    static constexpr std::string_view JoystickStatus = "joystickStatus";
    static constexpr std::string_view VibrationStatus = "vibrationStatus";
};

} // namespace vexium

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a binding reads from: "<Layout>/control/part" ("<Keyboard>/w", "<Gamepad>/leftStick/up",
// "<Touchscreen>/primaryTouch/position") or a usage on any device ("*/{Submit}"). Stored in lower
// case: paths are matched without case.
struct InputBindingPath {
    // The device layout; "*" for every device.
    std::string layout;
    // The path below the device; empty when the binding names a usage.
    std::string control;
    // The usage inside braces, as "submit" for "{Submit}".
    std::string usage;

    // Parses a binding path; on failure returns nothing and says why in `error`.
    static std::optional<InputBindingPath> Parse(std::string_view text, std::string& error);
    // Parses a device as a control scheme lists it ("<Keyboard>"), returning its lower-case layout.
    static std::optional<std::string> ParseDevice(std::string_view text, std::string& error);

    bool operator==(const InputBindingPath&) const = default;
};

} // namespace engine

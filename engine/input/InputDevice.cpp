#include "engine/input/InputDevice.h"

#include "engine/input/InputNames.h"

#include <array>

namespace engine {

InputDevice::InputDevice(std::string layout, InputChangeCounter& changes)
    : layout_(std::move(layout)), lowerLayout_(ToLowerAscii(layout_)), changes_(changes) {}

void InputDevice::Write(InputControl& control, float value) {
    Write(control, Vector2{value, 0.0f});
}

void InputDevice::Write(InputControl& control, Vector2 value) {
    if (!control.IsVector()) {
        value.y = 0.0f;
    }
    if (control.value_ == value) {
        return;
    }
    control.value_ = value;
    control.changeStamp_ = changes_.Next();
}

std::optional<InputControlRef> InputDevice::PartOf(const InputControl& control, std::string_view rest) {
    if (rest.empty()) {
        return InputControlRef{&control, InputControlPart::Whole};
    }
    if (!control.IsVector()) {
        return std::nullopt;
    }
    static constexpr std::array<std::pair<std::string_view, InputControlPart>, 6> kParts = {{
        {"x", InputControlPart::X},
        {"y", InputControlPart::Y},
        {"up", InputControlPart::Up},
        {"down", InputControlPart::Down},
        {"left", InputControlPart::Left},
        {"right", InputControlPart::Right},
    }};
    for (const auto& [name, part] : kParts) {
        if (rest == name) {
            return InputControlRef{&control, part};
        }
    }
    return std::nullopt;
}

std::pair<std::string_view, std::string_view> InputDevice::SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        return {path, {}};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace engine

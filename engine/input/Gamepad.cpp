#include "engine/input/Gamepad.h"

#include <utility>

namespace engine {

Gamepad::Gamepad(InputChangeCounter& changes)
    : InputDevice("Gamepad", changes), leftStick_(*this, "leftStick", InputControlKind::Stick),
      rightStick_(*this, "rightStick", InputControlKind::Stick),
      dpad_(*this, "dpad", InputControlKind::Stick),
      leftTrigger_(*this, "leftTrigger", InputControlKind::Axis),
      rightTrigger_(*this, "rightTrigger", InputControlKind::Axis),
      buttons_{{{*this, "buttonSouth", InputControlKind::Button},
                {*this, "buttonEast", InputControlKind::Button},
                {*this, "buttonWest", InputControlKind::Button},
                {*this, "buttonNorth", InputControlKind::Button},
                {*this, "leftShoulder", InputControlKind::Button},
                {*this, "rightShoulder", InputControlKind::Button},
                {*this, "start", InputControlKind::Button},
                {*this, "select", InputControlKind::Button},
                {*this, "leftStickPress", InputControlKind::Button},
                {*this, "rightStickPress", InputControlKind::Button}}} {}

std::optional<InputControlRef> Gamepad::FindControl(std::string_view lowerPath) {
    const auto [name, rest] = SplitFirst(lowerPath);
    if (name == "leftstick") {
        return PartOf(leftStick_, rest);
    }
    if (name == "rightstick") {
        return PartOf(rightStick_, rest);
    }
    if (name == "dpad") {
        return PartOf(dpad_, rest);
    }
    if (!rest.empty()) {
        return std::nullopt;
    }
    if (name == "lefttrigger") {
        return InputControlRef{&leftTrigger_};
    }
    if (name == "righttrigger") {
        return InputControlRef{&rightTrigger_};
    }
    static constexpr std::pair<std::string_view, GamepadButton> kButtons[] = {
        {"buttonsouth", GamepadButton::South},
        {"a", GamepadButton::South},
        {"cross", GamepadButton::South},
        {"buttoneast", GamepadButton::East},
        {"b", GamepadButton::East},
        {"circle", GamepadButton::East},
        {"buttonwest", GamepadButton::West},
        {"x", GamepadButton::West},
        {"square", GamepadButton::West},
        {"buttonnorth", GamepadButton::North},
        {"y", GamepadButton::North},
        {"triangle", GamepadButton::North},
        {"leftshoulder", GamepadButton::LeftShoulder},
        {"rightshoulder", GamepadButton::RightShoulder},
        {"start", GamepadButton::Start},
        {"select", GamepadButton::Select},
        {"leftstickpress", GamepadButton::LeftStickPress},
        {"rightstickpress", GamepadButton::RightStickPress},
    };
    for (const auto& [buttonName, button] : kButtons) {
        if (name == buttonName) {
            return InputControlRef{&buttons_[Index(button)]};
        }
    }
    return std::nullopt;
}

std::optional<InputControlRef> Gamepad::FindUsage(std::string_view lowerUsage) {
    if (lowerUsage == "submit" || lowerUsage == "primaryaction") {
        return InputControlRef{&buttons_[Index(GamepadButton::South)]};
    }
    if (lowerUsage == "cancel" || lowerUsage == "back") {
        return InputControlRef{&buttons_[Index(GamepadButton::East)]};
    }
    if (lowerUsage == "primary2daxis") {
        return InputControlRef{&leftStick_};
    }
    if (lowerUsage == "secondary2daxis") {
        return InputControlRef{&rightStick_};
    }
    return std::nullopt;
}

} // namespace engine

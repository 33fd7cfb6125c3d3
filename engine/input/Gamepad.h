#pragma once

#include "engine/input/InputDevice.h"

#include <array>
#include <cstddef>

namespace engine {

enum class GamepadButton {
    South, // A / cross
    East,  // B / circle
    West,  // X / square
    North, // Y / triangle
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
};

// A game controller: two sticks, the d-pad (a vector), two analogue triggers and the buttons.
// An on-screen stick drives the left stick the same way a real one does. No dead zone is
// applied here: bindings add one with a processor when they want it.
class Gamepad : public InputDevice {
public:
    explicit Gamepad(InputChangeCounter& changes);

    void SetLeftStick(Vector2 value) { Write(leftStick_, value); }
    Vector2 LeftStick() const { return leftStick_.Value().vector; }
    void SetRightStick(Vector2 value) { Write(rightStick_, value); }
    Vector2 RightStick() const { return rightStick_.Value().vector; }
    void SetDpad(Vector2 value) { Write(dpad_, value); }
    Vector2 Dpad() const { return dpad_.Value().vector; }
    void SetLeftTrigger(float value) { Write(leftTrigger_, value); }
    void SetRightTrigger(float value) { Write(rightTrigger_, value); }
    void SetButton(GamepadButton button, bool pressed) {
        Write(buttons_[Index(button)], pressed ? 1.0f : 0.0f);
    }
    bool IsPressed(GamepadButton button) const { return buttons_[Index(button)].Value().vector.x > 0.0f; }

    std::optional<InputControlRef> FindControl(std::string_view lowerPath) override;
    std::optional<InputControlRef> FindUsage(std::string_view lowerUsage) override;

private:
    static constexpr std::size_t kButtonCount = 10;
    static std::size_t Index(GamepadButton button) { return static_cast<std::size_t>(button); }

    InputControl leftStick_;
    InputControl rightStick_;
    InputControl dpad_;
    InputControl leftTrigger_;
    InputControl rightTrigger_;
    std::array<InputControl, kButtonCount> buttons_; // in the order of GamepadButton
};

} // namespace engine

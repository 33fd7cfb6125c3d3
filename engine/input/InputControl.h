#pragma once

#include "engine/input/InputValue.h"

#include <cstdint>
#include <string>

namespace engine {

class InputDevice;

enum class InputControlKind {
    Button,   // 0 released .. 1 pressed
    Axis,     // a number, -1 .. 1 or 0 .. 1
    Stick,    // a direction vector
    Position, // a point on the screen, in pixels
};

// One readable piece of a device: a key, a button, a stick, a position. Its device writes it;
// everyone else reads it.
class InputControl {
public:
    InputControl(const InputDevice& device, std::string name, InputControlKind kind)
        : device_(&device), name_(std::move(name)), kind_(kind) {}
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const InputDevice& Device() const { return *device_; }
    const std::string& Name() const { return name_; }
    InputControlKind Kind() const { return kind_; }
    bool IsVector() const { return kind_ == InputControlKind::Stick || kind_ == InputControlKind::Position; }

    InputValue Value() const {
        return IsVector() ? InputValue::Vector(value_) : InputValue::Scalar(value_.x);
    }
    // Grows with every change of any control of the devices sharing a change counter, so the
    // control used last can be told apart.
    std::uint64_t ChangeStamp() const { return changeStamp_; }

private:
    friend class InputDevice;

    const InputDevice* device_;
    std::string name_;
    InputControlKind kind_;
    Vector2 value_;
    std::uint64_t changeStamp_ = 0;
};

} // namespace engine

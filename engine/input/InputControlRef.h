#pragma once

#include "engine/input/InputControl.h"

#include <algorithm>
#include <cstdint>

namespace engine {

// Which piece of a control a binding reads: all of it, or one axis or direction of a vector
// ("<Gamepad>/leftStick/up" reads how far the stick points up, 0 .. 1).
enum class InputControlPart { Whole, X, Y, Up, Down, Left, Right };

struct InputControlRef {
    const InputControl* control = nullptr;
    InputControlPart part = InputControlPart::Whole;

    // A part of a vector is a number; the whole control keeps its own kind.
    bool IsVector() const { return part == InputControlPart::Whole && control->IsVector(); }
    bool IsPosition() const {
        return part == InputControlPart::Whole && control->Kind() == InputControlKind::Position;
    }

    InputValue Value() const {
        const InputValue whole = control->Value();
        const Vector2 v = whole.vector;
        switch (part) {
        case InputControlPart::Whole:
            return whole;
        case InputControlPart::X:
            return InputValue::Scalar(v.x);
        case InputControlPart::Y:
            return InputValue::Scalar(v.y);
        case InputControlPart::Up:
            return InputValue::Scalar(std::max(v.y, 0.0f));
        case InputControlPart::Down:
            return InputValue::Scalar(std::max(-v.y, 0.0f));
        case InputControlPart::Left:
            return InputValue::Scalar(std::max(-v.x, 0.0f));
        case InputControlPart::Right:
            return InputValue::Scalar(std::max(v.x, 0.0f));
        }
        return whole;
    }

    std::uint64_t ChangeStamp() const { return control->ChangeStamp(); }

    bool operator==(const InputControlRef&) const = default;
};

} // namespace engine

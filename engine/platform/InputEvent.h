#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace engine {

enum class InputEventKind {
    Move,        // the move vector changes (it stays until the next Move)
    PointerDown, // a touch or mouse button goes down at a screen position
    PointerDrag, // the held pointer moves to a screen position
    PointerUp,   // the touch or button is released at a screen position
    KeyDown,
    KeyUp,
    Click, // a UI element is clicked by name (automation)
};

// One input event from a device, stamped with the real time (seconds since start) it happens at.
struct InputEvent {
    InputEventKind kind = InputEventKind::Move;
    double time = 0.0;
    // The move vector for Move; the screen position in pixels for pointer events.
    Vector2 vector;
    // The key name for key events ("Escape", "Space"); the element name for Click.
    std::string name;

    bool operator==(const InputEvent&) const = default;
};

} // namespace engine

#include "engine/input/ScriptedInputDevice.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Log.h"

namespace engine {

ScriptedInputDevice::ScriptedInputDevice(std::vector<InputEvent> events, Pointer pointer)
    : source_(std::move(events)), pointer_(pointer) {}

void ScriptedInputDevice::Poll(double now, InputSystem& input) {
    std::vector<InputEvent> events;
    source_.Poll(now, events);
    for (const InputEvent& event : events) {
        Apply(event, input);
        input.Evaluate();
    }
}

void ScriptedInputDevice::Apply(const InputEvent& event, InputSystem& input) {
    Touchscreen& touch = input.GetTouchscreen();
    Mouse& mouse = input.GetMouse();
    const bool onTouch = pointer_ == Pointer::Touchscreen;
    switch (event.kind) {
    case InputEventKind::Move:
        input.GetGamepad().SetLeftStick(event.vector);
        break;
    case InputEventKind::PointerDown:
        if (onTouch) {
            touch.Press(event.vector);
        } else {
            mouse.SetPosition(event.vector);
            mouse.SetButton(MouseButton::Left, true);
        }
        break;
    case InputEventKind::PointerDrag:
        if (onTouch) {
            touch.Move(event.vector);
        } else {
            mouse.SetPosition(event.vector);
        }
        break;
    case InputEventKind::PointerUp:
        if (onTouch) {
            touch.Move(event.vector);
            touch.Release();
        } else {
            mouse.SetPosition(event.vector);
            mouse.SetButton(MouseButton::Left, false);
        }
        break;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        // A misspelt key would otherwise be pressed silently, and the script would do nothing.
        if (!Keyboard::IsKeyName(event.name)) {
            Log::Warning("Scripted input: no key named '" + event.name + "'");
        } else if (onKey_ && onKey_(event.name, event.kind == InputEventKind::KeyDown)) {
            // The front end took the key for the window.
        } else if (event.kind == InputEventKind::KeyDown) {
            input.GetKeyboard().Press(event.name);
        } else {
            input.GetKeyboard().Release(event.name);
        }
        break;
    case InputEventKind::Click:
        if (onClick_) {
            onClick_(event.name);
        } else {
            Log::Warning("Scripted input: click on '" + event.name + "' with no click handler");
        }
        break;
    }
}

} // namespace engine

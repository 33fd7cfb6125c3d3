/*
 * Turns SDL events into device state in two stages. Take translates an event into a queued entry
 * when it arrives; Poll later hands the entries in order to Apply, which writes them to the
 * keyboard, mouse, touchscreen and gamepad. Stick axes and d-pad flags are updated in Take,
 * because one SDL event carries only a part of them, while the touch and scroll flags change in
 * Poll and Apply, in step with the devices.
 */
#include "engine/desktop/DesktopInput.h"

#include "engine/desktop/SdlKeyNames.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

// SDL axes run from -32768 to 32767, so the lowest value divides to just below -1 and the clamp
// brings it back.
float DesktopInput::Axis(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// Works on the length of the whole stick vector, so the direction is kept, and stretches what lies
// beyond the dead zone over 0 to 1, so movement starts without a jump. A stick at (0.56, 0) gives
// (0.56 - 0.12) / 0.88 = 0.5, so (0.5, 0). The early return also keeps a zero length out of the
// division below.
Vector2 DesktopInput::DeadZoned(Vector2 stick) {
    const float length = std::sqrt(stick.SqrMagnitude());
    if (length <= kStickDeadZone) {
        return Vector2::Zero();
    }
    // A corner push such as (1, 1) has length 1.41; the minimum caps the result at length 1.
    const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stick * (scaled / length);
}

bool DesktopInput::Take(const SDL_Event& event, Vector2 pixelsPerPoint, float pixelHeight) {
    // Flips y as well as scaling it: with a height of 600 and a factor of 2, y = 100 becomes 600 -
    // 200 = 400.
    const auto toPixels = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * pixelsPerPoint.x,
                       pixelHeight - static_cast<float>(y) * pixelsPerPoint.y};
    };
    Queued p;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated down events; they count as taken but queue nothing, so one
        // hold is one press.
        if (event.key.repeat != 0) {
            return true;
        }
        p.kind = Kind::Key;
        p.key = BindingKeyName(event.key.keysym.sym);
        p.down = event.type == SDL_KEYDOWN;
        // A key without a binding name could not be matched to anything, so it is dropped here.
        if (p.key.empty()) {
            return true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return true;
        }
        p.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp;
        p.vector = toPixels(event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Motion is a drag only while the left button is held; otherwise it moves the mouse and
        // leaves the touch alone.
        p.kind = (event.motion.state & SDL_BUTTON_LMASK) != 0 ? Kind::TouchMove : Kind::Hover;
        p.vector = toPixels(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        p.kind = Kind::Scroll;
        p.vector = {event.wheel.preciseX, event.wheel.preciseY};
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // The event tells one axis only, so its raw value is stored and the stick is rebuilt from
        // both. The dead zone is applied to the pair and not to the stored values: x = 0.1 alone
        // reads as none, but together with y = 0.1 the length is 0.141 and passes.
        const float value = Axis(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStick_.y = -value; // the controller's y runs down
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            p.kind = Kind::Trigger;
            p.left = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            // The pull travels in the vector's x, where Apply reads it; it queues itself here
            // because the code after this switch handles sticks only.
            p.vector = {std::max(value, 0.0f), 0.0f};
            pending_.push_back(p);
            return true;
        default:
            return true;
        }
        const bool left =
            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
        p.kind = left ? Kind::LeftStick : Kind::RightStick;
        p.vector = DeadZoned(left ? leftStick_ : rightStick_);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            dpadUp_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            dpadDown_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            dpadLeft_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            dpadRight_ = down;
            break;
        default: {
            p.kind = Kind::Button;
            p.down = down;
            switch (event.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_A:
                p.button = GamepadButton::South;
                break;
            case SDL_CONTROLLER_BUTTON_B:
                p.button = GamepadButton::East;
                break;
            case SDL_CONTROLLER_BUTTON_X:
                p.button = GamepadButton::West;
                break;
            case SDL_CONTROLLER_BUTTON_Y:
                p.button = GamepadButton::North;
                break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                p.button = GamepadButton::LeftShoulder;
                break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                p.button = GamepadButton::RightShoulder;
                break;
            case SDL_CONTROLLER_BUTTON_START:
                p.button = GamepadButton::Start;
                break;
            case SDL_CONTROLLER_BUTTON_BACK:
                p.button = GamepadButton::Select;
                break;
            case SDL_CONTROLLER_BUTTON_LEFTSTICK:
                p.button = GamepadButton::LeftStickPress;
                break;
            case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
                p.button = GamepadButton::RightStickPress;
                break;
            default:
                return true;
            }
            pending_.push_back(p);
            return true;
        }
        }
        // The d-pad is sent as one vector made from all four flags, so opposite directions cancel
        // out, and up with right gives (1, 1).
        p.kind = Kind::Dpad;
        p.vector = {(dpadRight_ ? 1.0f : 0.0f) - (dpadLeft_ ? 1.0f : 0.0f),
                    (dpadUp_ ? 1.0f : 0.0f) - (dpadDown_ ? 1.0f : 0.0f)};
        break;
    }
    default:
        return false;
    }
    pending_.push_back(std::move(p));
    return true;
}

void DesktopInput::ReleaseEverything() {
    // Queued rather than done at once, so that presses still waiting ahead of it are let go as
    // well.
    Queued p;
    p.kind = Kind::ReleaseAll;
    pending_.push_back(p);
}

void DesktopInput::Poll(double /*now*/, InputSystem& input) {
    if (scrolled_) {
        // The wheel's movement lasts one frame.
        input.GetMouse().SetScroll(Vector2::Zero());
        scrolled_ = false;
    }
    // A release of something pressed in this same poll waits for the next frame, with everything
    // after it: what reads the devices once a frame (the interface's pointer) then sees the press.
    std::vector<std::string> pressedKeys;
    bool touchedDown = false;
    std::size_t applied = 0;
    // With A down, A up and B down waiting, this poll applies only A down and stops. The next poll
    // starts with an empty pressed list, so it applies A up and then B down. A release whose press
    // came in an earlier poll goes straight through.
    for (; applied < pending_.size(); ++applied) {
        const Queued& event = pending_[applied];
        const bool keyRelease =
            event.kind == Kind::Key && !event.down &&
            std::find(pressedKeys.begin(), pressedKeys.end(), event.key) != pressedKeys.end();
        if (keyRelease || (event.kind == Kind::TouchUp && touchedDown)) {
            break;
        }
        if (event.kind == Kind::Key && event.down) {
            pressedKeys.push_back(event.key);
        }
        touchedDown = touchedDown || event.kind == Kind::TouchDown;
        Apply(event, input);
        input.Evaluate();
    }
    // Drops only the applied entries; a release that was held back is now first in the queue.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

// touching_ is true between a press and its release, so moves and releases reach the touchscreen
// only for a touch that is still down.
void DesktopInput::Apply(const Queued& event, InputSystem& input) {
    Touchscreen& touch = input.GetTouchscreen();
    switch (event.kind) {
    case Kind::Key:
        input.GetKeyboard().SetKey(event.key, event.down);
        break;
    case Kind::TouchDown:
        input.GetMouse().SetPosition(event.vector);
        touch.Press(event.vector);
        touching_ = true;
        break;
    case Kind::TouchMove:
        input.GetMouse().SetPosition(event.vector);
        if (touching_) {
            touch.Move(event.vector);
        }
        break;
    case Kind::TouchUp:
        input.GetMouse().SetPosition(event.vector);
        if (touching_) {
            // Brings the finger to where the button came up before lifting it, as Release takes no
            // position.
            touch.Move(event.vector);
            touch.Release();
            touching_ = false;
        }
        break;
    case Kind::Hover:
        input.GetMouse().SetPosition(event.vector);
        break;
    case Kind::Scroll:
        input.GetMouse().SetScroll(event.vector);
        scrolled_ = true;
        break;
    case Kind::LeftStick:
        input.GetGamepad().SetLeftStick(event.vector);
        break;
    case Kind::RightStick:
        input.GetGamepad().SetRightStick(event.vector);
        break;
    case Kind::Dpad:
        input.GetGamepad().SetDpad(event.vector);
        break;
    case Kind::Trigger:
        if (event.left) {
            input.GetGamepad().SetLeftTrigger(event.vector.x);
        } else {
            input.GetGamepad().SetRightTrigger(event.vector.x);
        }
        break;
    case Kind::Button:
        input.GetGamepad().SetButton(event.button, event.down);
        break;
    case Kind::ReleaseAll:
        input.GetKeyboard().ReleaseAll();
        // The mouse button may still be down here. Clearing the flag makes the later drag and
        // button release move the mouse only, without a second touch release.
        if (touching_) {
            touch.Release();
            touching_ = false;
        }
        break;
    }
}

} // namespace engine::desktop

#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <string>
#include <vector>

namespace engine::desktop {

// Turns the window's keyboard, mouse and game-controller events into the input devices' state,
// as a phone's touch screen and a controller would write them: keys by their binding names (the
// arrows and WASD reach "Move" through the game's bindings, Escape is the device's back key), the
// left mouse button is the finger on the touch screen (press, drag, release; the floating
// joystick and the buttons read it), the mouse's position and wheel go to the mouse, and a
// controller's sticks, d-pad and buttons to the gamepad. Events wait in order until the input
// system polls, and the actions are evaluated after each one; a release of what was pressed in the
// same poll waits for the next frame, so a quick click is a press in one frame and a release in the
// next, as the interface (which reads the pointer once a frame) needs.
class DesktopInput : public InputFeeder {
public:
    // Sticks rest a little off centre: movement inside this radius reads as none.
    static constexpr float kStickDeadZone = 0.12f;

    // Takes one SDL event, given the factor from window points to renderer pixels and the
    // renderer's height (the engine's pointer y runs up from the bottom). False when it was not
    // an input event.
    bool Take(const SDL_Event& event, Vector2 pixelsPerPoint, float pixelHeight);
    // Lets go of every key and the touch, for when the window loses the keyboard.
    void ReleaseEverything();

    void Poll(double now, InputSystem& input) override;

    std::size_t PendingEvents() const { return pending_.size(); }

private:
    enum class Kind {
        Key,
        TouchDown,
        TouchMove,
        TouchUp,
        Hover,
        Scroll,
        LeftStick,
        RightStick,
        Dpad,
        Trigger,
        Button,
        ReleaseAll
    };
    struct Queued {
        Kind kind = Kind::Key;
        std::string key;
        bool down = false;
        Vector2 vector;
        GamepadButton button = GamepadButton::South;
        bool left = true; // which trigger
    };

    void Apply(const Queued& event, InputSystem& input);
    static float Axis(Sint16 value);
    static Vector2 DeadZoned(Vector2 stick);

    std::vector<Queued> pending_;
    bool touching_ = false;
    bool scrolled_ = false;
    Vector2 leftStick_;
    Vector2 rightStick_;
    bool dpadUp_ = false;
    bool dpadDown_ = false;
    bool dpadLeft_ = false;
    bool dpadRight_ = false;
};

} // namespace engine::desktop

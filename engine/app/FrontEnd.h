#pragma once

#include <string_view>

namespace engine {

class World;

// What shows the world to a person and reads their devices: a window that pumps the platform's
// events before each frame and draws the frame after it. The application runs without one
// headless.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Before the frame's step: takes the platform's events (input goes to the devices' feeder).
    // False once the person has closed the window.
    virtual bool BeginFrame(World& world) = 0;
    // After the frame's step: draws and shows it.
    virtual void EndFrame(World& world) = 0;
    // Once, when the frame loop has ended, before the application's quit events.
    virtual void Finish(World& /*world*/) {}
    // A key pressed (or let go) by an input script, offered before it reaches the game's keyboard;
    // true when it is one of the front end's own keys (full screen and the like), which the game
    // never sees. Keys go by their binding names ("f11", "escape").
    virtual bool TakeScriptedKey(World& /*world*/, std::string_view /*key*/, bool /*down*/) { return false; }
};

} // namespace engine

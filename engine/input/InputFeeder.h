#pragma once

namespace engine {

class InputSystem;

// Something that writes device state each frame before the actions are evaluated: a replayed
// script, the desktop's event pump. It may call InputSystem::Evaluate between the changes it
// makes, so that a press and a release within one frame are both seen.
class InputFeeder {
public:
    virtual ~InputFeeder() = default;
    // `now` is the real time in seconds since start.
    virtual void Poll(double now, InputSystem& input) = 0;
};

} // namespace engine

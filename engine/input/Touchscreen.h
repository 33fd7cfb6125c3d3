#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// The phone's screen, with one finger: the primary touch's press and position in screen pixels.
// Answers to "<Touchscreen>" and "<Pointer>". The primary touch is reachable as
// "primaryTouch/press" and "primaryTouch/position", as "touch0/..." or "touch*/...", and as the
// screen's own "press" and "position".
class Touchscreen : public InputDevice {
public:
    explicit Touchscreen(InputChangeCounter& changes);

    // The finger goes down at a position.
    void Press(Vector2 pixels);
    // The finger moves (while down or not: the last position is kept after release).
    void Move(Vector2 pixels) { Write(position_, pixels); }
    void Release() { Write(press_, 0.0f); }
    bool IsPressed() const { return press_.Value().vector.x > 0.0f; }
    Vector2 Position() const { return position_.Value().vector; }

    bool MatchesLayout(std::string_view lowerLayout) const override;
    std::optional<InputControlRef> FindControl(std::string_view lowerPath) override;
    std::optional<InputControlRef> FindUsage(std::string_view lowerUsage) override;

private:
    InputControl press_;
    InputControl position_;
};

} // namespace engine

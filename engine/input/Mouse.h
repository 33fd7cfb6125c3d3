#pragma once

#include "engine/input/InputDevice.h"

#include <array>
#include <cstddef>

namespace engine {

enum class MouseButton { Left, Right, Middle };

// The pointer of a desktop: a position in screen pixels, three buttons and the wheel. Answers to "<Mouse>"
// and "<Pointer>"; "press" is its left button.
class Mouse : public InputDevice {
public:
    explicit Mouse(InputChangeCounter& changes);

    void SetPosition(Vector2 pixels) { Write(position_, pixels); }
    Vector2 Position() const { return position_.Value().vector; }
    void SetButton(MouseButton button, bool pressed) {
        Write(buttons_[Index(button)], pressed ? 1.0f : 0.0f);
    }
    bool IsPressed(MouseButton button) const;
    // The wheel's movement this frame; the feeder sets it back to zero when the wheel rests.
    void SetScroll(Vector2 delta) { Write(scroll_, delta); }
    Vector2 Scroll() const { return scroll_.Value().vector; }

    bool MatchesLayout(std::string_view lowerLayout) const override;
    std::optional<InputControlRef> FindControl(std::string_view lowerPath) override;
    std::optional<InputControlRef> FindUsage(std::string_view lowerUsage) override;

private:
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

    InputControl position_;
    InputControl scroll_;
    std::array<InputControl, 3> buttons_; // in the order of MouseButton
};

} // namespace engine

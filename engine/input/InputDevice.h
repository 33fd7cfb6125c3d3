#pragma once

#include "engine/input/InputControl.h"
#include "engine/input/InputControlRef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Shared by the devices of one input system: every control change takes the next number.
class InputChangeCounter {
public:
    std::uint64_t Next() { return ++count_; }

private:
    std::uint64_t count_ = 0;
};

// A source of input state (keyboard, mouse, touch screen, gamepad). Whoever feeds it (the
// desktop backend, a test, a scripted run) sets its state; the input system reads it when it
// evaluates the actions.
class InputDevice {
public:
    InputDevice(std::string layout, InputChangeCounter& changes);
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;
    virtual ~InputDevice() = default;

    // The name binding paths use for it, as in "<Keyboard>/w".
    const std::string& Layout() const { return layout_; }
    // Whether a binding path's layout (lower case) names this device: its own layout, or a more
    // general one it belongs to (a mouse and a touch screen are both "<Pointer>").
    virtual bool MatchesLayout(std::string_view lowerLayout) const { return lowerLayout == lowerLayout_; }
    // The control at a path below the device, in lower case ("leftstick/up"); empty when the
    // device has none there.
    virtual std::optional<InputControlRef> FindControl(std::string_view lowerPath) = 0;
    // The control serving a usage, in lower case ("submit", "cancel", "point").
    virtual std::optional<InputControlRef> FindUsage(std::string_view /*lowerUsage*/) { return std::nullopt; }

protected:
    void Write(InputControl& control, float value);
    void Write(InputControl& control, Vector2 value);

    // The piece of `control` named by what follows its name in a path: nothing for all of it;
    // "x", "y", "up", "down", "left" or "right" for a vector.
    static std::optional<InputControlRef> PartOf(const InputControl& control, std::string_view rest);
    // Splits "a/b/c" into "a" and "b/c".
    static std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path);

private:
    std::string layout_;
    std::string lowerLayout_;
    InputChangeCounter& changes_;
};

} // namespace engine

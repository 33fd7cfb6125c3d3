#pragma once

#include "engine/input/InputDevice.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Keys by name, each pressed or not. Names are those of binding paths ("w", "space", "enter",
// "escape", "upArrow", "leftShift"), compared without case; a few other spellings are taken for
// the same key ("Return", "Esc", "Up"). Any name is a key, so a binding may name one that no
// feeder ever presses.
class Keyboard : public InputDevice {
public:
    explicit Keyboard(InputChangeCounter& changes) : InputDevice("Keyboard", changes) {}

    void SetKey(std::string_view key, bool pressed);
    void Press(std::string_view key) { SetKey(key, true); }
    void Release(std::string_view key) { SetKey(key, false); }
    bool IsPressed(std::string_view key) const;
    void ReleaseAll();

    // The key's name as the keyboard files it: lower case, other spellings replaced.
    static std::string KeyName(std::string_view key);
    // Whether a keyboard has a key of that name (in any of its spellings): the letters, digits, F1 to
    // F12, the arrows, space, enter, escape and the other keys the desktop's keyboard sends.
    static bool IsKeyName(std::string_view key);

    std::optional<InputControlRef> FindControl(std::string_view lowerPath) override;
    std::optional<InputControlRef> FindUsage(std::string_view lowerUsage) override;

private:
    InputControl& Key(const std::string& name);

    std::map<std::string, InputControl, std::less<>> keys_;
};

} // namespace engine

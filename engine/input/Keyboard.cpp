#include "engine/input/Keyboard.h"

#include "engine/input/InputNames.h"

#include <array>
#include <string>
#include <utility>

namespace engine {

std::string Keyboard::KeyName(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kAliases = {{
        {"return", "enter"},
        {"esc", "escape"},
        {"up", "uparrow"},
        {"down", "downarrow"},
        {"left", "leftarrow"},
        {"right", "rightarrow"},
        {"spacebar", "space"},
        {"del", "delete"},
        {"ctrl", "leftctrl"},
        {"shift", "leftshift"},
    }};
    std::string name = ToLowerAscii(key);
    for (const auto& [alias, canonical] : kAliases) {
        if (name == alias) {
            return std::string(canonical);
        }
    }
    return name;
}

bool Keyboard::IsKeyName(std::string_view key) {
    static constexpr std::array<std::string_view, 26> kNamed = {
        "uparrow",   "downarrow", "leftarrow", "rightarrow", "enter",     "numpadenter", "escape",
        "space",     "tab",       "backspace", "delete",     "leftshift", "rightshift",  "leftctrl",
        "rightctrl", "leftalt",   "rightalt",  "home",       "end",       "pageup",      "pagedown",
        "minus",     "equals",    "comma",     "period",     "slash",
    };
    const std::string name = KeyName(key);
    if (name.size() == 1) {
        return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        const std::string_view number = std::string_view(name).substr(1);
        if (number.find_first_not_of("0123456789") == std::string_view::npos && number[0] != '0') {
            const int n = std::stoi(std::string(number));
            return n >= 1 && n <= 12;
        }
        return false;
    }
    for (const std::string_view named : kNamed) {
        if (name == named) {
            return true;
        }
    }
    return false;
}

InputControl& Keyboard::Key(const std::string& name) {
    auto it = keys_.find(name);
    if (it == keys_.end()) {
        it = keys_.try_emplace(name, *this, name, InputControlKind::Button).first;
    }
    return it->second;
}

void Keyboard::SetKey(std::string_view key, bool pressed) {
    const std::string name = KeyName(key);
    if (name.empty()) {
        return;
    }
    Write(Key(name), pressed ? 1.0f : 0.0f);
}

bool Keyboard::IsPressed(std::string_view key) const {
    const auto it = keys_.find(KeyName(key));
    return it != keys_.end() && it->second.Value().vector.x > 0.0f;
}

void Keyboard::ReleaseAll() {
    for (auto& [name, control] : keys_) {
        Write(control, 0.0f);
    }
}

std::optional<InputControlRef> Keyboard::FindControl(std::string_view lowerPath) {
    const std::string name = KeyName(lowerPath);
    if (name.empty() || name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    return InputControlRef{&Key(name), InputControlPart::Whole};
}

std::optional<InputControlRef> Keyboard::FindUsage(std::string_view lowerUsage) {
    if (lowerUsage == "submit") {
        return FindControl("enter");
    }
    if (lowerUsage == "cancel") {
        return FindControl("escape");
    }
    return std::nullopt;
}

} // namespace engine

#include "engine/input/Keyboard.h"

#include "engine/input/InputNames.h"

#include <array>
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

#include "engine/input/Touchscreen.h"

#include <tuple>

namespace engine {

Touchscreen::Touchscreen(InputChangeCounter& changes)
    : InputDevice("Touchscreen", changes), press_(*this, "press", InputControlKind::Button),
      position_(*this, "position", InputControlKind::Position) {}

void Touchscreen::Press(Vector2 pixels) {
    // Position first: whoever sees the press reads where it happened.
    Write(position_, pixels);
    Write(press_, 1.0f);
}

bool Touchscreen::MatchesLayout(std::string_view lowerLayout) const {
    return lowerLayout == "touchscreen" || lowerLayout == "pointer";
}

std::optional<InputControlRef> Touchscreen::FindControl(std::string_view lowerPath) {
    auto [name, rest] = SplitFirst(lowerPath);
    if (name == "primarytouch" || name == "touch0" || name == "touch*") {
        std::tie(name, rest) = SplitFirst(rest);
    }
    if (name == "press") {
        return rest.empty() ? std::optional<InputControlRef>(InputControlRef{&press_}) : std::nullopt;
    }
    if (name == "position") {
        return PartOf(position_, rest);
    }
    return std::nullopt;
}

std::optional<InputControlRef> Touchscreen::FindUsage(std::string_view lowerUsage) {
    if (lowerUsage == "point") {
        return InputControlRef{&position_};
    }
    if (lowerUsage == "primaryaction") {
        return InputControlRef{&press_};
    }
    return std::nullopt;
}

} // namespace engine

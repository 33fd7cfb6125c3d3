#include "engine/input/Mouse.h"

namespace engine {

Mouse::Mouse(InputChangeCounter& changes)
    : InputDevice("Mouse", changes), position_(*this, "position", InputControlKind::Position),
      scroll_(*this, "scroll", InputControlKind::Stick),
      buttons_{{{*this, "leftButton", InputControlKind::Button},
                {*this, "rightButton", InputControlKind::Button},
                {*this, "middleButton", InputControlKind::Button}}} {}

bool Mouse::IsPressed(MouseButton button) const {
    return buttons_[Index(button)].Value().vector.x > 0.0f;
}

bool Mouse::MatchesLayout(std::string_view lowerLayout) const {
    return lowerLayout == "mouse" || lowerLayout == "pointer";
}

std::optional<InputControlRef> Mouse::FindControl(std::string_view lowerPath) {
    const auto [name, rest] = SplitFirst(lowerPath);
    if (name == "position") {
        return PartOf(position_, rest);
    }
    if (name == "scroll") {
        return PartOf(scroll_, rest);
    }
    if (!rest.empty()) {
        return std::nullopt;
    }
    if (name == "leftbutton" || name == "press") {
        return InputControlRef{&buttons_[Index(MouseButton::Left)]};
    }
    if (name == "rightbutton") {
        return InputControlRef{&buttons_[Index(MouseButton::Right)]};
    }
    if (name == "middlebutton") {
        return InputControlRef{&buttons_[Index(MouseButton::Middle)]};
    }
    return std::nullopt;
}

std::optional<InputControlRef> Mouse::FindUsage(std::string_view lowerUsage) {
    if (lowerUsage == "point") {
        return InputControlRef{&position_};
    }
    if (lowerUsage == "primaryaction") {
        return InputControlRef{&buttons_[Index(MouseButton::Left)]};
    }
    if (lowerUsage == "secondaryaction") {
        return InputControlRef{&buttons_[Index(MouseButton::Right)]};
    }
    return std::nullopt;
}

} // namespace engine

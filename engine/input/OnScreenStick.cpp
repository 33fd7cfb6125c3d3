#include "engine/input/OnScreenStick.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <cmath>

namespace engine {

void OnScreenStick::Update() {
    InputSystem& input = GetWorld().System<InputSystem>();
    const Touchscreen& screen = input.GetTouchscreen();
    if (!screen.IsPressed()) {
        if (held_) {
            Centre();
        }
        return;
    }
    if (!held_) {
        held_ = true;
        origin_ = screen.Position();
    }
    Vector2 stick{(screen.Position().x - origin_.x) / movementRange_,
                  (screen.Position().y - origin_.y) / movementRange_};
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (length > 1.0f) {
        stick = {stick.x / length, stick.y / length};
    }
    input.GetGamepad().SetLeftStick(stick);
}

void OnScreenStick::OnDisable() {
    if (held_) {
        Centre();
    }
}

void OnScreenStick::Centre() {
    held_ = false;
    GetWorld().System<InputSystem>().GetGamepad().SetLeftStick({});
}

} // namespace engine

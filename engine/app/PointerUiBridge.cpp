#include "engine/app/PointerUiBridge.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void PointerUiBridge::EarlyUpdate(World& world) {
    InputSystem* input = world.FindSystem<InputSystem>();
    UiEventSystem* ui = world.FindSystem<UiEventSystem>();
    if (input == nullptr || ui == nullptr) {
        return;
    }
    const Touchscreen& touch = input->GetTouchscreen();
    const Mouse& mouse = input->GetMouse();
    const bool touchDown = touch.IsPressed();
    const bool pressed = touchDown || mouse.IsPressed(MouseButton::Left);
    const Vector2 position =
        touchDown || !mouse.IsPressed(MouseButton::Left) ? touch.Position() : mouse.Position();
    if (pressed && !wasPressed_) {
        ui->PointerDown(position);
    } else if (pressed && position != lastPosition_) {
        ui->PointerMove(position);
    } else if (!pressed && wasPressed_) {
        ui->PointerUp(position);
    }
    wasPressed_ = pressed;
    lastPosition_ = position;
}

} // namespace engine

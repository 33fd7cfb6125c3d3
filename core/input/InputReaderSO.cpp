#include "core/input/InputReaderSO.h"

#include "engine/core/World.h"

namespace vexium {

void InputReaderSO::OnEnable(engine::World& world) {
    if (input_ != nullptr) {
        return;
    }
    auto input = std::make_unique<VexiumInputActions>(world);
    input->Player().SetCallbacks(this);
    input->Player().Enable();
    input_ = std::move(input);
}

void InputReaderSO::OnMove(const engine::InputActionContext& context) {
    const engine::Vector2 direction = context.ReadValue<engine::Vector2>();
    lastJoystickDirection_ = direction;
    JoystickMoveEvent.Invoke(direction);
}

void InputReaderSO::OnScreenTouch(const engine::InputActionContext& context) {
    if (context.Started()) {
        ScreenTouchStartEvent.Invoke(context.ReadValue<engine::Vector2>());
    } else if (context.Canceled()) {
        ScreenTouchStopEvent.Invoke(context.ReadValue<engine::Vector2>());
    }
}

} // namespace vexium

#pragma once

#include "core/events/MulticastEvent.h"
#include "core/input/VexiumInputActions.h"
#include "engine/input/InputActionContext.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class World;
}

namespace vexium {

// The shared input reader: turns the two Player actions into three plain callback lists, the
// movement vector and the start and end of a screen touch (each with the pointer position). One
// reader asset is shared (as std::shared_ptr) by every component that reads input through it; they
// subscribe when enabled and unsubscribe when disabled.
class InputReaderSO : public VexiumInputActions::IPlayerActions {
public:
    using VectorEvent = MulticastEvent<engine::Vector2>;

    InputReaderSO() = default;
    InputReaderSO(const InputReaderSO&) = delete;
    InputReaderSO& operator=(const InputReaderSO&) = delete;

    // Every notification of Move (started, performed, canceled) with its vector; releasing the
    // stick or keys gives a final (0, 0).
    VectorEvent JoystickMoveEvent;
    // A touch (or left mouse button) went down, with the pointer position.
    VectorEvent ScreenTouchStartEvent;
    // The touch ended, with the value the action reads then: zero, as the press that gated the
    // position is over.
    VectorEvent ScreenTouchStopEvent;

    // The reader's start, run by whoever makes the asset, once per asset: builds the input actions
    // in the world's input system, registers this reader as the only Player target and enables the
    // Player map (the UI map stays disabled). Later calls do nothing. Throws as VexiumInputActions
    // does when the world has no input system or the input file is broken.
    void OnEnable(engine::World& world);

    void OnMove(const engine::InputActionContext& context) override;
    void OnScreenTouch(const engine::InputActionContext& context) override;

    // The last movement vector.
    engine::Vector2 LastJoystickDirection() const { return lastJoystickDirection_; }
    void SetLastJoystickDirection(engine::Vector2 direction) { lastJoystickDirection_ = direction; }

    // The input actions; nullptr before OnEnable.
    VexiumInputActions* Input() const { return input_.get(); }

private:
    std::unique_ptr<VexiumInputActions> input_;
    engine::Vector2 lastJoystickDirection_;
};

} // namespace vexium

#pragma once

namespace engine {

enum class InputActionPhase {
    Disabled,
    // Enabled, nothing in progress.
    Waiting,
    // Begun (a control left zero, a press began) but not yet performed.
    Started,
    Performed,
    // Only seen inside a canceled callback; the action then waits again.
    Canceled,
};

} // namespace engine

#pragma once

#include "engine/input/InputActionPhase.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputValue.h"

namespace engine {

class InputAction;

// What a started, performed or canceled callback is told: the phase, the value at that moment
// and the control that caused it. Valid only during the callback.
class InputActionContext {
public:
    InputActionContext(InputAction& action, InputActionPhase phase, InputValue value,
                       const InputControl* control, double time)
        : action_(&action), phase_(phase), value_(value), control_(control), time_(time) {}

    InputAction& Action() const { return *action_; }
    InputActionPhase Phase() const { return phase_; }
    bool Started() const { return phase_ == InputActionPhase::Started; }
    bool Performed() const { return phase_ == InputActionPhase::Performed; }
    bool Canceled() const { return phase_ == InputActionPhase::Canceled; }

    // float, bool or Vector2 (see InputValue::As).
    template <class T> T ReadValue() const { return value_.As<T>(); }
    InputValue Value() const { return value_; }
    // Null when no control was involved (the action was disabled).
    const InputControl* Control() const { return control_; }
    // Real time, in seconds since start.
    double Time() const { return time_; }

private:
    InputAction* action_;
    InputActionPhase phase_;
    InputValue value_;
    const InputControl* control_;
    double time_;
};

} // namespace engine

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputAssetDescription.h"
#include "engine/input/InputControlResolver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputActionMap;

// Something the player does (move, touch, fire), bound to controls. The input system evaluates
// it on the devices' state once per frame (and after each scripted event) while it is enabled,
// and calls its listeners:
// - Value: `started` then `performed` when it leaves zero, `performed` on each change of value,
//   `canceled` when back at zero. Of several bound controls the most actuated one counts.
// - Button: `started` when actuated, `performed` once past the press point, `canceled` on release.
// - PassThrough: `performed` on each change of any bound control, with that control's value.
// - A binding with a Press interaction follows the interaction instead (see PressBehavior): the
//   value moving while held fires nothing, and while one binding's press is in progress the
//   others are ignored.
// Disabling an action in progress cancels it.
class InputAction : public Object {
public:
    InputAction(InputActionMap& map, InputActionDescription description);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    Signal<const InputActionContext&> started;
    Signal<const InputActionContext&> performed;
    Signal<const InputActionContext&> canceled;

    const std::string& Name() const { return description_.name; }
    const std::string& Id() const { return description_.id; }
    InputActionType Type() const { return description_.type; }
    const std::string& ExpectedControlType() const { return description_.expectedControlType; }
    const std::vector<InputBinding>& Bindings() const { return description_.bindings; }
    InputActionMap& Map() const { return *map_; }

    bool Enabled() const { return enabled_; }
    void Enable();
    void Disable();
    InputActionPhase Phase() const { return phase_; }
    bool IsInProgress() const {
        return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    }

    // The current value: float, bool or Vector2 (see InputValue::As). Zero while nothing is
    // actuated and while disabled.
    template <class T> T ReadValue() const { return value_.As<T>(); }
    InputValue Value() const { return value_; }
    // The control the current value comes from; null when none.
    const InputControl* ActiveControl() const { return activeControl_; }

    // Whether the strongest bound control is past the press point (and not yet back below three
    // quarters of it), for any type of action.
    bool IsPressed() const { return pressed_; }
    // Since the start of this frame's input update.
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }

private:
    friend class InputActionAsset;

    struct Reading {
        InputValue value;
        float magnitude = 0.0f;
        const InputControl* control = nullptr;
        std::uint64_t stamp = 0;
        bool position = false;
    };
    struct BindingState {
        // The controls of each source: one list for a path, one per part entry for a composite
        // (in the order of the binding's parts).
        std::vector<std::vector<InputControlRef>> controls;
        Reading raw;       // as last read
        Reading effective; // as the action last saw it
        // False while a control already held at enable has not changed yet.
        bool armed = true;
        bool pressDown = false;
    };

    void Resolve(const InputControlResolver& resolve);
    void BeginFrame();
    void Evaluate(double time);

    Reading ReadSource(const InputBindingSource& source, const std::vector<InputControlRef>& controls,
                       bool& masked) const;
    Reading ReadBinding(std::size_t index) const;
    Reading Zero() const { return Reading{InputValue::ZeroLike(zero_), 0.0f, nullptr, 0, false}; }
    static Reading ZeroLike(const Reading& r) {
        return Reading{InputValue::ZeroLike(r.value), 0.0f, nullptr, 0, false};
    }

    void UpdatePressed(const std::vector<Reading>& readings);
    void RunDefault(const std::vector<Reading>& readings, const std::vector<bool>& changed, double time);
    void RunPress(const std::vector<Reading>& readings, double time);
    // Calls the listeners of `phase`; false when the action was disabled meanwhile.
    bool Emit(InputActionPhase phase, const Reading& reading, double time);

    InputActionMap* map_;
    InputActionDescription description_;
    std::vector<BindingState> states_;
    InputValue zero_;
    InputValue value_;
    const InputControl* activeControl_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::optional<std::size_t> driver_; // the binding whose press is in progress
    double time_ = 0.0;                 // of the last evaluation
    bool hasInteractions_ = false;
    bool enabled_ = false;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool performedThisFrame_ = false;
};

} // namespace engine

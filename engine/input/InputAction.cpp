#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputNames.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPressPoint = InputValue::kDefaultPressPoint;
constexpr float kReleasePoint = InputValue::kDefaultPressPoint * 0.75f;

bool IsVectorType(std::string_view expectedControlType) {
    const std::string lower = ToLowerAscii(expectedControlType);
    return lower == "vector2" || lower == "vector3" || lower == "stick" || lower == "dpad";
}

} // namespace

InputAction::InputAction(InputActionMap& map, InputActionDescription description)
    : map_(&map), description_(std::move(description)), states_(description_.bindings.size()),
      zero_(IsVectorType(description_.expectedControlType) ? InputValue::Vector({})
                                                           : InputValue::Scalar(0.0f)),
      value_(zero_) {
    hasInteractions_ = std::any_of(description_.bindings.begin(), description_.bindings.end(),
                                   [](const InputBinding& b) { return b.press.has_value(); });
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const InputBinding& binding = description_.bindings[i];
        states_[i].controls.resize(binding.IsComposite() ? binding.parts.size() : 1);
    }
}

void InputAction::Resolve(const InputControlResolver& resolve) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const InputBinding& binding = description_.bindings[i];
        if (binding.IsComposite()) {
            for (std::size_t k = 0; k < binding.parts.size(); ++k) {
                states_[i].controls[k] = resolve(binding.parts[k].source.parsed);
            }
        } else {
            states_[i].controls[0] = resolve(binding.source.parsed);
        }
    }
}

InputAction::Reading InputAction::ReadSource(const InputBindingSource& source,
                                             const std::vector<InputControlRef>& controls,
                                             bool& masked) const {
    const InputActionAsset& asset = map_->Asset();
    masked = !asset.PassesBindingMask(source.groups);
    if (masked) {
        return Zero();
    }
    // Of several controls (a "<Pointer>" path reads the mouse and the touch screen), the one used
    // last among those actuated.
    const InputControlRef* best = nullptr;
    bool bestActuated = false;
    for (const InputControlRef& c : controls) {
        if (!asset.UsesDevice(c.control->Device())) {
            continue;
        }
        const bool actuated = c.Value().Magnitude() > 0.0f;
        if (best == nullptr || (actuated && !bestActuated) ||
            (actuated == bestActuated && c.ChangeStamp() > best->ChangeStamp())) {
            best = &c;
            bestActuated = actuated;
        }
    }
    if (best == nullptr) {
        return Zero();
    }
    InputValue value = best->Value();
    for (const InputProcessor& p : source.processors) {
        value = p.Apply(value);
    }
    return Reading{value, value.Magnitude(), best->control, best->ChangeStamp(), best->IsPosition()};
}

InputAction::Reading InputAction::ReadBinding(std::size_t index) const {
    const InputBinding& binding = description_.bindings[index];
    const BindingState& state = states_[index];
    bool masked = false;
    Reading reading;
    bool keepMagnitude = false;
    if (!binding.IsComposite()) {
        reading = ReadSource(binding.source, state.controls[0], masked);
    } else {
        const InputComposite& composite = *binding.composite;
        std::vector<std::optional<Reading>> best(composite.PartCount());
        for (std::size_t k = 0; k < binding.parts.size(); ++k) {
            const Reading r = ReadSource(binding.parts[k].source, state.controls[k], masked);
            if (masked) {
                continue;
            }
            std::optional<Reading>& slot = best[binding.parts[k].index];
            if (!slot || r.magnitude > slot->magnitude) {
                slot = r;
            }
        }
        std::vector<InputComposite::PartReading> parts(composite.PartCount());
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (best[p]) {
                parts[p] = {best[p]->value, best[p]->magnitude, best[p]->position};
                reading.stamp = std::max(reading.stamp, best[p]->stamp);
            }
        }
        const auto [value, magnitude] = composite.Evaluate(parts);
        reading.value = value;
        reading.magnitude = magnitude;
        if (composite.GetKind() == InputComposite::Kind::OneModifier) {
            reading.control = best[1] ? best[1]->control : nullptr;
            keepMagnitude = parts[1].position;
        } else {
            std::uint64_t latest = 0;
            for (const auto& b : best) {
                if (b && b->magnitude > 0.0f && b->stamp >= latest) {
                    latest = b->stamp;
                    reading.control = b->control;
                }
            }
        }
    }
    if (!binding.processors.empty()) {
        for (const InputProcessor& p : binding.processors) {
            reading.value = p.Apply(reading.value);
        }
        if (!keepMagnitude) {
            reading.magnitude = reading.value.Magnitude();
        }
    }
    return reading;
}

void InputAction::Enable() {
    if (enabled_) {
        return;
    }
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    driver_.reset();
    value_ = zero_;
    activeControl_ = nullptr;
    pressed_ = false;
    const bool checkInitial = description_.type == InputActionType::Value || description_.initialStateCheck;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        BindingState& state = states_[i];
        const Reading raw = ReadBinding(i);
        // Without the initial check, a control already held counts only once it changes.
        state.raw = checkInitial ? ZeroLike(raw) : raw;
        state.armed = checkInitial || raw.magnitude == 0.0f;
        state.effective = ZeroLike(raw);
        state.pressDown = false;
    }
}

void InputAction::Disable() {
    if (!enabled_) {
        return;
    }
    enabled_ = false;
    const bool inProgress = IsInProgress();
    const InputValue zero = InputValue::ZeroLike(value_);
    driver_.reset();
    value_ = zero;
    activeControl_ = nullptr;
    pressed_ = false;
    for (BindingState& state : states_) {
        state.pressDown = false;
    }
    if (inProgress) {
        phase_ = InputActionPhase::Canceled;
        const InputActionContext context(*this, InputActionPhase::Canceled, zero, nullptr, time_);
        canceled.Emit(context);
    }
    if (!enabled_) {
        phase_ = InputActionPhase::Disabled;
    }
}

void InputAction::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    performedThisFrame_ = false;
}

void InputAction::Evaluate(double time) {
    if (!enabled_) {
        return;
    }
    time_ = time;
    std::vector<Reading> readings(states_.size());
    std::vector<bool> changed(states_.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        BindingState& state = states_[i];
        const Reading raw = ReadBinding(i);
        if (!(raw.value == state.raw.value)) {
            state.armed = true;
        }
        state.raw = raw;
        const Reading effective = state.armed ? raw : ZeroLike(raw);
        changed[i] = !(effective.value == state.effective.value);
        state.effective = effective;
        readings[i] = effective;
    }
    UpdatePressed(readings);
    if (hasInteractions_) {
        RunPress(readings, time);
    } else {
        RunDefault(readings, changed, time);
    }
}

void InputAction::UpdatePressed(const std::vector<Reading>& readings) {
    float actuation = 0.0f;
    for (const Reading& r : readings) {
        actuation = std::max(actuation, r.magnitude);
    }
    if (!pressed_ && actuation >= kPressPoint) {
        pressed_ = true;
        pressedThisFrame_ = true;
    } else if (pressed_ && actuation < kReleasePoint) {
        pressed_ = false;
        releasedThisFrame_ = true;
    }
}

namespace {

// The binding that drives a value or button: the most actuated, the one used last among equals.
template <class Reading> std::optional<std::size_t> Strongest(const std::vector<Reading>& readings) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (!best || readings[i].magnitude > readings[*best].magnitude ||
            (readings[i].magnitude == readings[*best].magnitude &&
             readings[i].stamp > readings[*best].stamp)) {
            best = i;
        }
    }
    return best;
}

} // namespace

void InputAction::RunDefault(const std::vector<Reading>& readings, const std::vector<bool>& changed,
                             double time) {
    if (description_.type == InputActionType::PassThrough) {
        for (std::size_t i = 0; i < readings.size(); ++i) {
            if (!changed[i]) {
                continue;
            }
            value_ = readings[i].value;
            activeControl_ = readings[i].control;
            if (!Emit(InputActionPhase::Performed, readings[i], time)) {
                return;
            }
        }
        return;
    }
    const auto best = Strongest(readings);
    const Reading r = best ? readings[*best] : Zero();
    const InputValue previous = value_;
    value_ = r.value;
    activeControl_ = r.magnitude > 0.0f ? r.control : nullptr;
    if (description_.type == InputActionType::Value) {
        if (r.magnitude > 0.0f) {
            if (phase_ == InputActionPhase::Waiting) {
                if (Emit(InputActionPhase::Started, r, time)) {
                    Emit(InputActionPhase::Performed, r, time);
                }
            } else if (!(r.value == previous)) {
                Emit(InputActionPhase::Performed, r, time);
            }
        } else if (IsInProgress()) {
            Emit(InputActionPhase::Canceled, r, time);
        }
        return;
    }
    // Button.
    if (phase_ == InputActionPhase::Waiting && r.magnitude > 0.0f &&
        !Emit(InputActionPhase::Started, r, time)) {
        return;
    }
    if (phase_ == InputActionPhase::Started && r.magnitude >= kPressPoint) {
        if (!Emit(InputActionPhase::Performed, r, time)) {
            return;
        }
    } else if (phase_ == InputActionPhase::Performed && r.magnitude > 0.0f && r.magnitude < kReleasePoint) {
        phase_ = InputActionPhase::Started; // half released: pressing again performs again
    }
    if (IsInProgress() && r.magnitude == 0.0f) {
        Emit(InputActionPhase::Canceled, r, time);
    }
}

void InputAction::RunPress(const std::vector<Reading>& readings, double time) {
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const InputBinding& binding = description_.bindings[i];
        if (!binding.press) {
            continue;
        }
        const PressInteraction& press = *binding.press;
        BindingState& state = states_[i];
        const Reading& r = readings[i];
        if (!state.pressDown && r.magnitude >= press.pressPoint) {
            state.pressDown = true;
            if (driver_ && *driver_ != i) {
                continue;
            }
            driver_ = i;
            value_ = r.value;
            activeControl_ = r.control;
            if (!Emit(InputActionPhase::Started, r, time)) {
                return;
            }
            if (press.behavior != PressBehavior::ReleaseOnly && !Emit(InputActionPhase::Performed, r, time)) {
                return;
            }
        } else if (state.pressDown && r.magnitude < press.ReleasePoint()) {
            state.pressDown = false;
            if (driver_ != i) {
                continue;
            }
            driver_.reset();
            value_ = r.value;
            activeControl_ = nullptr;
            switch (press.behavior) {
            case PressBehavior::PressOnly:
                if (!Emit(InputActionPhase::Canceled, r, time)) {
                    return;
                }
                break;
            case PressBehavior::ReleaseOnly:
                if (!Emit(InputActionPhase::Performed, r, time)) {
                    return;
                }
                phase_ = InputActionPhase::Waiting;
                break;
            case PressBehavior::PressAndRelease:
                if (!Emit(InputActionPhase::Performed, r, time) ||
                    !Emit(InputActionPhase::Canceled, r, time)) {
                    return;
                }
                break;
            }
        } else if (driver_ == i) {
            value_ = r.value;
            activeControl_ = r.control;
        }
    }
    if (!driver_) {
        const auto best = Strongest(readings);
        value_ = best ? readings[*best].value : zero_;
        activeControl_ = nullptr;
    }
}

bool InputAction::Emit(InputActionPhase phase, const Reading& reading, double time) {
    phase_ = phase;
    if (phase == InputActionPhase::Performed) {
        performedThisFrame_ = true;
    }
    const InputActionContext context(*this, phase, reading.value, reading.control, time);
    switch (phase) {
    case InputActionPhase::Started:
        started.Emit(context);
        break;
    case InputActionPhase::Performed:
        performed.Emit(context);
        break;
    case InputActionPhase::Canceled:
        canceled.Emit(context);
        break;
    default:
        break;
    }
    if (!enabled_) {
        return false;
    }
    if (phase_ == InputActionPhase::Canceled) {
        phase_ = InputActionPhase::Waiting;
    }
    return true;
}

} // namespace engine

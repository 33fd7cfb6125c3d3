#pragma once

#include "engine/input/InputCall.h"
#include "engine/input/InputValue.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A binding made of parts, each bound to controls of its own:
//   2DVector (also "Dpad"), parts up, down, left, right: a vector from four buttons. Parameter
//     mode: DigitalNormalized (0, the default: each part on or off past the press point, the
//     result of length 1, so diagonals are not faster), Digital (1: the same, not normalised),
//     Analog (2: each part's actuation as it is).
//   1DAxis (also "Axis"), parts negative, positive: a number, maxValue × positive + minValue ×
//     negative (parameters minValue=-1, maxValue=1).
//   OneModifier (also "ButtonWithOneModifier"), parts modifier, binding (or button): the binding's
//     value while the modifier is held, zero otherwise.
class InputComposite {
public:
    enum class Kind { Vector2, Axis, OneModifier };
    enum class Vector2Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };

    // What one part reads: the strongest of its controls.
    struct PartReading {
        InputValue value;
        float magnitude = 0.0f;
        // The part reads a screen position (which counts as fully actuated under a modifier).
        bool position = false;
    };

    static std::optional<InputComposite> Create(const InputCall& call, std::string& error);

    Kind GetKind() const { return kind_; }
    Vector2Mode Mode() const { return mode_; }
    // The part's index by its lower-case name, or nothing when the composite has no such part.
    std::optional<std::size_t> PartIndex(std::string_view lowerName) const;
    std::size_t PartCount() const;
    std::string_view PartName(std::size_t index) const;
    bool PartRequired(std::size_t index) const { return kind_ == Kind::OneModifier && index < 2; }

    // Combines the parts, indexed as PartIndex gives them, into the composite's value and how far
    // it is actuated.
    std::pair<InputValue, float> Evaluate(std::span<const PartReading> parts) const;

private:
    explicit InputComposite(Kind kind) : kind_(kind) {}

    Kind kind_;
    Vector2Mode mode_ = Vector2Mode::DigitalNormalized;
    float minValue_ = -1.0f;
    float maxValue_ = 1.0f;
};

} // namespace engine

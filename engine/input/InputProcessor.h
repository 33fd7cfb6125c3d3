#pragma once

#include "engine/input/InputCall.h"
#include "engine/input/InputValue.h"

#include <optional>
#include <string>

namespace engine {

// A step applied to a binding's value before the action sees it. Known processors (names without
// case, parameters optional):
//   Invert                          negates a number or a vector
//   InvertVector2(invertX=1, invertY=1)
//   Scale(factor=1)                 scales a number or a vector
//   ScaleVector2(x=1, y=1)
//   NormalizeVector2                a vector of length 1 (zero stays zero)
//   Clamp(min=0, max=1)             clamps a number
//   AxisDeadzone(min=0.125, max=0.925)   a number below min reads 0, above max 1, rescaled between
//   StickDeadzone(min=0.125, max=0.925)  the same on a vector's length, direction kept
class InputProcessor {
public:
    static std::optional<InputProcessor> Create(const InputCall& call, std::string& error);

    InputValue Apply(InputValue value) const;

private:
    enum class Kind {
        Invert,
        InvertVector2,
        Scale,
        ScaleVector2,
        NormalizeVector2,
        Clamp,
        AxisDeadzone,
        StickDeadzone
    };

    InputProcessor(Kind kind, float a, float b) : kind_(kind), a_(a), b_(b) {}

    Kind kind_;
    float a_;
    float b_;
};

} // namespace engine

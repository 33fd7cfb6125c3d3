#pragma once

#include "engine/math/Vector.h"

#include <cmath>
#include <type_traits>

namespace engine {

// The value of a control, a binding or an action: a number (kept in `vector.x`) or a 2D vector.
struct InputValue {
    // Half way down: where a button, or anything read as one, counts as pressed.
    static constexpr float kDefaultPressPoint = 0.5f;

    Vector2 vector;
    bool isVector = false;

    static constexpr InputValue Scalar(float value) { return {{value, 0.0f}, false}; }
    static constexpr InputValue Vector(Vector2 value) { return {value, true}; }
    // Zero of the same kind as `like`.
    static constexpr InputValue ZeroLike(const InputValue& like) { return {{}, like.isVector}; }

    // How far the control is actuated: the length of a vector, the size of a number.
    float Magnitude() const { return isVector ? vector.Magnitude() : std::fabs(vector.x); }

    // A number reads as the vector (x, 0); a vector reads as a number by its length; anything
    // reads as a bool by whether it is pressed (past the default press point).
    template <class T> T As() const {
        if constexpr (std::is_same_v<T, Vector2>) {
            return vector;
        } else if constexpr (std::is_same_v<T, float>) {
            return isVector ? vector.Magnitude() : vector.x;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Magnitude() >= kDefaultPressPoint;
        } else {
            static_assert(sizeof(T) == 0, "input values read as float, bool or Vector2");
        }
    }

    constexpr bool operator==(const InputValue&) const = default;
};

} // namespace engine

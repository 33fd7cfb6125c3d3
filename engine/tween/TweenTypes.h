#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <concepts>
#include <functional>

namespace engine {

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,     // from the start value again
    Yoyo,        // backwards in time, then forwards, and so on (so an OutQuad loop returns as an InQuad)
    Incremental, // from where the last loop ended: every loop adds (end - start) once more
};

// How an angle tween (degrees about the screen normal) reaches its end angle.
enum class RotateMode {
    Fast, // the shortest way round: at most 180 degrees, whatever multiple of 360 the end is given as
    FastBeyond360, // exactly from the start angle to the end angle: 0 to 720 turns twice
};

// Identifies what a tween animates, so that every tween of an object can be killed at once. Usually
// the animated object's address; never dereferenced.
using TweenTargetKey = const void*;

// The value types a tween interpolates.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Color> || std::same_as<T, Quaternion>;

template <typename T>
concept TweenPosition = std::same_as<T, Vector2> || std::same_as<T, Vector3>;

using TweenCallback = std::function<void()>;

} // namespace engine

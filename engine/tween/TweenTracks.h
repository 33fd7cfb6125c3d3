#pragma once

// Internal to the tween library: the animated value of one tween and how it is interpolated.

#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <variant>

namespace engine::tween_detail {

// Getter and setter of the animated property. `from` fixes the start value instead of reading it.
template <typename T> struct ValueTrack {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    bool fixedStart = false;
};

// An angle in degrees about the screen normal, set as a float so that turns beyond 360 survive.
struct AngleTrack {
    ValueTrack<float> value;
    RotateMode mode = RotateMode::Fast;
};

// A position that moves from start to end while hopping `jumps` times `power` units up (+y).
template <typename T> struct JumpTrack {
    ValueTrack<T> value;
    float power = 0.0f;
    int jumps = 1;
};

using Track = std::variant<std::monostate, ValueTrack<float>, ValueTrack<Vector2>, ValueTrack<Vector3>,
                           ValueTrack<Color>, ValueTrack<Quaternion>, AngleTrack, JumpTrack<Vector2>,
                           JumpTrack<Vector3>>;

// Reads the start value (unless fixed) and turns a relative end into an absolute one. Calls the
// getter, which is user code.
void StartTrack(Track& track, bool relative);

// Sets the property to the value at eased progress `e` of loop `loopOffset` (the number of
// Incremental loops already done; 0 otherwise). Calls the setter, which is user code.
void ApplyTrack(const Track& track, float e, std::int64_t loopOffset);

} // namespace engine::tween_detail

#pragma once

#include <optional>
#include <string_view>

namespace engine {

class AnimationCurve;

// Easing functions: map the linear progress t of a tween loop (0 to 1) to the progress of its value.
// Every ease gives 0 at t = 0 and 1 at t = 1, except the Flash family with an even flash count (see
// below). The numbering is stable: configs may store an ease as its number.
enum class Ease {
    Unset = 0, // the tween manager's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value moves back and forth between start and end, once per flash: flash 1 goes start to
    // end, flash 2 end to start, and so on, each flash taking an equal share of the loop. An odd
    // count therefore ends on the end value, an even count back on the start value. Each flash moves
    // linearly (Flash), accelerating (InFlash), decelerating (OutFlash) or both (InOutFlash), with
    // quadratic curves. The flash count is the ease's overshoot parameter (rounded, at least 1;
    // default 3). The period parameter, clamped to [0, 1], is the decay: the swing away from the
    // final value is scaled by (1 - decay * t), so with 0 every flash is full and with 1 the flashes
    // die down linearly onto the final value.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;

// Overshoot of the Back eases (about 10% past the end) when none is given.
inline constexpr float kDefaultBackOvershoot = 1.70158f;
// Elastic defaults: amplitude 1 (smaller amplitudes read as 1) and a period of 0.3 of the loop
// (0.45 for InOutElastic); a period of 0 or less means the default.
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kDefaultInOutElasticPeriod = 0.45f;
inline constexpr int kDefaultFlashCount = 3;

// The ease at progress t with its default parameters.
float EvaluateEase(Ease ease, float t);
// `overshootOrAmplitude` is the Back overshoot, the Elastic amplitude or the Flash count; `period`
// is the Elastic period or the Flash decay. Other eases ignore both.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);
// A curve used as an ease: t from 0 to 1 runs over the curve's keys from first to last.
float EvaluateEase(const AnimationCurve& curve, float t);

// Name as written in configs ("InOutSine"), and back. Parsing is case-sensitive.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine

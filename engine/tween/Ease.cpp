#include "engine/tween/Ease.h"

#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

constexpr std::array<std::string_view, kEaseCount> kEaseNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

float OutBounce(float t) {
    // Four parabolic arcs of shrinking height, landing on 1 at t = 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float ElasticPeriod(float period, float fallback) {
    return period > 0.0f ? period : fallback;
}

// Exponentially decaying sine that settles on 1; `a` is at least 1 so asin stays defined.
float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float a = std::max(amplitude, 1.0f);
    const float s = period / kTwoPi * std::asin(1.0f / a);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float InElastic(float t, float amplitude, float period) {
    return 1.0f - OutElastic(1.0f - t, amplitude, period);
}

float InOutElastic(float t, float amplitude, float period) {
    if (t < 0.5f) {
        return 0.5f * InElastic(2.0f * t, amplitude, period);
    }
    return 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, amplitude, period);
}

float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    const float s2 = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
}

float FlashStroke(Ease family, float f) {
    switch (family) {
    case Ease::InFlash:
        return f * f;
    case Ease::OutFlash:
        return 1.0f - (1.0f - f) * (1.0f - f);
    case Ease::InOutFlash:
        return f < 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
    default:
        return f;
    }
}

float FlashEase(Ease family, float t, float count, float decayParam) {
    const int flashes = std::max(1, static_cast<int>(std::lround(count)));
    const float decay = std::clamp(decayParam, 0.0f, 1.0f);
    const float tc = std::clamp(t, 0.0f, 1.0f);
    const float u = tc * static_cast<float>(flashes);
    const int k = std::min(static_cast<int>(std::floor(u)), flashes - 1);
    const float f = u - static_cast<float>(k);
    const float stroke = FlashStroke(family, f);
    const float wave = k % 2 == 0 ? stroke : 1.0f - stroke;
    const float final = flashes % 2 == 1 ? 1.0f : 0.0f;
    return final + (wave - final) * (1.0f - decay * tc);
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    if (t < 0.5f) {
        return 0.5f * Power(2.0f * t, n);
    }
    return 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return EvaluateEase(ease, t, kDefaultBackOvershoot, 0.0f);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return EvaluateEase(ease, t, static_cast<float>(kDefaultFlashCount), 0.0f);
    default:
        return EvaluateEase(ease, t, kDefaultElasticAmplitude, 0.0f);
    }
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) {
            return 0.0f;
        }
        if (t >= 1.0f) {
            return 1.0f;
        }
        return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
    case Ease::InCirc:
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
        if (t < 0.5f) {
            return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
        }
        return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) + 1.0f);
    case Ease::InElastic:
        return InElastic(t, overshootOrAmplitude, ElasticPeriod(period, kDefaultElasticPeriod));
    case Ease::OutElastic:
        return OutElastic(t, overshootOrAmplitude, ElasticPeriod(period, kDefaultElasticPeriod));
    case Ease::InOutElastic:
        return InOutElastic(t, overshootOrAmplitude, ElasticPeriod(period, kDefaultInOutElasticPeriod));
    case Ease::InBack:
        return InBack(t, overshootOrAmplitude);
    case Ease::OutBack:
        return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack:
        return InOutBack(t, overshootOrAmplitude);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FlashEase(ease, t, overshootOrAmplitude, period);
    }
    return t;
}

float EvaluateEase(const AnimationCurve& curve, float t) {
    const float start = curve.StartTime();
    return curve.Evaluate(start + (curve.EndTime() - start) * t);
}

std::string_view EaseName(Ease ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kEaseNames[static_cast<std::size_t>(index)]
                                            : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    const auto it = std::find(kEaseNames.begin(), kEaseNames.end(), name);
    if (it == kEaseNames.end()) {
        return std::nullopt;
    }
    return static_cast<Ease>(it - kEaseNames.begin());
}

} // namespace engine

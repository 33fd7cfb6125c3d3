#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, kTolerance);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, kTolerance);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Expected values come from the closed forms: e.g. InSine(t) = 1 - cos(t pi / 2), InExpo(t) = 2^(10(t - 1)),
// InBack(t) = t^2 ((s + 1) t - s) with s = 1.70158, the bounce arcs 7.5625 (t - c)^2 + h.
class TweenEaseKnownValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseKnownValues, MatchesClosedForm) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, kTolerance) << EaseName(c.ease) << " at " << c.t;
}

const float kHalfSqrt2 = std::numbers::sqrt2_v<float> / 2.0f;
const float kHalfSqrt3 = std::sqrt(3.0f) / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Table, TweenEaseKnownValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::Unset, 0.3f, 0.3f},
        EaseCase{Ease::InSine, 0.5f, 1.0f - kHalfSqrt2}, EaseCase{Ease::OutSine, 0.5f, kHalfSqrt2},
        EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InOutSine, 0.25f, 0.5f - kHalfSqrt2 / 2.0f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.25f, 0.578125f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InOutCubic, 0.5f, 0.5f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InOutQuart, 0.25f, 0.03125f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.75f, 0.984375f},
        EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InOutExpo, 0.5f, 0.5f},
        EaseCase{Ease::InCirc, 0.5f, 1.0f - kHalfSqrt3}, EaseCase{Ease::OutCirc, 0.5f, kHalfSqrt3},
        EaseCase{Ease::InOutCirc, 0.5f, 0.5f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 0.25f, 0.47265625f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::OutBounce, 0.8f, 0.94f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        // Amplitude 1, period 0.3: 2^-5 * sin(0.425 * 2 pi / 0.3) = 2^-5 * 0.5.
        EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{Ease::InOutElastic, 0.5f, 0.5f},
        // Three flashes by default: start, end at 1/3, start at 2/3, end.
        EaseCase{Ease::Flash, 1.0f / 6.0f, 0.5f}, EaseCase{Ease::Flash, 1.0f / 3.0f, 1.0f},
        EaseCase{Ease::Flash, 0.5f, 0.5f}, EaseCase{Ease::Flash, 2.0f / 3.0f, 0.0f},
        EaseCase{Ease::InFlash, 1.0f / 6.0f, 0.25f}, EaseCase{Ease::OutFlash, 1.0f / 6.0f, 0.75f}));

TEST(TweenEase, BackOvershootParameterShapesTheCurve) {
    // With no overshoot InBack is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, kTolerance);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f, 0.0f), EvaluateEase(Ease::InBack, 0.3f));
}

TEST(TweenEase, ElasticParametersFallBackToDefaults) {
    // A period of 0 means the default; an amplitude below 1 reads as 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.37f, 0.5f, 0.0f), EvaluateEase(Ease::OutElastic, 0.37f),
                kTolerance);
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.37f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.37f));
}

TEST(TweenEase, FlashCountDecidesWhereItEnds) {
    // An even count ends on the start value.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f, 0.0f), 1.0f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2.0f, 0.0f), 0.0f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 1.0f, 4.0f, 0.0f), 0.0f, kTolerance);
    // One flash is a single move.
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 0.5f, 1.0f, 0.0f), 0.25f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 0.0f, 0.0f), 1.0f, kTolerance) << "counts below 1 read as 1";
}

TEST(TweenEase, FlashDecaySettlesOnTheFinalValue) {
    // Three flashes, full decay: the dip back to the start at 2/3 only reaches 1 - (1 - 2/3).
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f, 3.0f, 1.0f), 2.0f / 3.0f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 3.0f, 1.0f), 1.0f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.0f, 3.0f, 1.0f), 0.0f, kTolerance);
    // Decay is clamped to [0, 1].
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f, 3.0f, 5.0f), 2.0f / 3.0f, kTolerance);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f, 3.0f, -1.0f), 0.0f, kTolerance);
}

TEST(TweenEase, CurveEaseRunsOverTheCurvesKeys) {
    // A straight line over times 0..2: halfway through the ease is halfway along the curve.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_NEAR(EvaluateEase(line, 0.5f), 0.5f, kTolerance);
    EXPECT_NEAR(EvaluateEase(line, 1.0f), 1.0f, kTolerance);
}

TEST(TweenEase, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(ParseEase("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(ParseEase("inoutsine"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
    EXPECT_EQ(EaseName(static_cast<Ease>(kEaseCount)), "");
}

TEST(TweenEase, NumberingIsStable) {
    // Configs store eases as numbers.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InOutSine), 4);
    EXPECT_EQ(static_cast<int>(Ease::OutCubic), 9);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

} // namespace

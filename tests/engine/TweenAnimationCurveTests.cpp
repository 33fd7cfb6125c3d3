#include "engine/math/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-5f;
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve single({{1.0f, 3.0f, 5.0f, 5.0f}});
    EXPECT_EQ(single.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(single.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(single.Evaluate(10.0f), 3.0f);
}

TEST(AnimationCurve, ClampsOutsideItsKeys) {
    const AnimationCurve curve({{0.0f, 2.0f, 0.0f, 4.0f}, {1.0f, 7.0f, -3.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(-0.5f), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 7.0f);
}

struct HermiteCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class AnimationCurveHermite : public ::testing::TestWithParam<HermiteCase> {};

TEST_P(AnimationCurveHermite, Evaluates) {
    const HermiteCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, kTolerance) << c.name;
}

// Expected values from the Hermite basis: h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2,
// h11 = s^3 - s^2, with tangents scaled by the segment's length.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationCurveHermite,
    ::testing::Values(
        HermiteCase{"line with matching slopes stays straight", AnimationCurve::Linear(0, 0, 1, 2), 0.25f,
                    0.5f},
        HermiteCase{"flat ends, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        HermiteCase{"flat ends, quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        HermiteCase{"flat ends over a longer span", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
        HermiteCase{"out tangent lifts the start", AnimationCurve({{0, 0, 0, 2}, {1, 0, 0, 0}}), 0.5f, 0.25f},
        HermiteCase{"in tangent shapes the end", AnimationCurve({{0, 0, 0, 0}, {1, 0, 2, 0}}), 0.5f, -0.25f},
        HermiteCase{"tangents scale with segment length", AnimationCurve({{0, 0, 0, 1}, {2, 0, 0, 0}}), 1.0f,
                    0.25f},
        HermiteCase{"picks the right segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 5, 0, 0}}),
                    1.5f, 3.125f},
        HermiteCase{"infinite out tangent holds", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}}), 0.99f,
                    1.0f},
        HermiteCase{"infinite in tangent holds", AnimationCurve({{0, 1, 0, 0}, {1, 5, -kInf, 0}}), 0.5f,
                    1.0f}));

TEST(AnimationCurve, KeysAreSortedByTime) {
    AnimationCurve curve({{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    curve.AddKey({0.5f, 5.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
}

TEST(AnimationCurve, ReadsJsonArray) {
    const auto curve = AnimationCurve::Parse(R"([
        {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
        {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}
    ])");
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(curve->Keys().size(), 2u);
    EXPECT_NEAR(curve->Evaluate(0.25f), 0.15625f, kTolerance);
}

TEST(AnimationCurve, ReadsObjectWithKeysAndDefaultsMissingTangents) {
    const auto curve = AnimationCurve::Parse(R"({"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 4,
        "inTangent": "-Infinity"}]})");
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(curve->Keys()[0].outTangent, 0.0f);
    EXPECT_EQ(curve->Keys()[1].inTangent, -kInf);
    EXPECT_EQ(curve->Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurve, RejectsMalformedJson) {
    EXPECT_FALSE(AnimationCurve::Parse("not json").has_value());
    EXPECT_FALSE(AnimationCurve::Parse("42").has_value());
    EXPECT_FALSE(AnimationCurve::Parse(R"({"frames": []})").has_value());
    EXPECT_FALSE(AnimationCurve::Parse(R"([{"time": 0}])").has_value()) << "a key needs its value";
    EXPECT_FALSE(AnimationCurve::Parse(R"([{"time": "soon", "value": 1}])").has_value());
    EXPECT_FALSE(AnimationCurve::Parse(R"([{"time": 0, "value": 1, "inTangent": "steep"}])").has_value());
    EXPECT_FALSE(AnimationCurve::Parse(R"([1, 2])").has_value());
}

TEST(AnimationCurve, JsonRoundTrip) {
    const AnimationCurve curve(
        {{0.0f, 1.0f, 0.0f, kInf}, {0.5f, -2.0f, 1.5f, -1.5f}, {2.0f, 3.0f, 0.25f, 0.0f}});
    const auto back = AnimationCurve::FromJson(curve.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, curve);
}

} // namespace

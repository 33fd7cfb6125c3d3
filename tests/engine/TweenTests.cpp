#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTargetGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    TweenManager tweens;
    float value = 0.0f;
    std::vector<std::string> log;

    Tween Float(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Plays `seconds` in frames of `step` on both clocks.
    void Run(float seconds, float step = 0.25f) { RunClocks(seconds, step, step); }
    void RunClocks(float seconds, float scaledStep, float unscaledStep) {
        const float step = scaledStep > 0.0f ? scaledStep : unscaledStep;
        const long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) {
            tweens.Tick(scaledStep, unscaledStep);
        }
    }

    TweenCallback Note(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text); };
    }
};

TEST_F(TweenTest, InterpolatesFromTheValueAtItsStart) {
    value = 2.0f;
    const Tween t = Float(10.0f, 2.0f);
    value = 6.0f; // changed after creation but before the first tick: the tween starts from here
    Run(1.0f);
    EXPECT_NEAR(value, 8.0f, kTolerance);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(t.IsDone());
    Run(1.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive()) << "auto-killed at completion";
}

TEST_F(TweenTest, NothingHappensBeforeTheFirstTick) {
    value = 3.0f;
    const Tween t = Float(10.0f, 1.0f).OnStart(Note("start"));
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.75f, kTolerance);

    tweens.SetDefaultEase(Ease::InQuad);
    float other = 0.0f;
    const Tween t = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(other, 0.25f, kTolerance);
    t.Kill();
}

TEST_F(TweenTest, DelayHoldsTheValueAndDelaysOnStart) {
    value = 1.0f;
    const Tween t = Float(2.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
    Run(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.Elapsed(), 0.0f);
    // The frame that ends the delay moves the tween by what is left of it.
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(value, 1.25f, kTolerance);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Run(0.5f);
    EXPECT_EQ(log.size(), 1u) << "OnStart fires once";
    EXPECT_NEAR(t.Delay(), 0.5f, kTolerance);
}

struct LoopCase {
    LoopType type;
    int loops;
    Ease ease;
    float time;
    float expected;
    int completedLoops;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
    const LoopCase& c = GetParam();
    const Tween t = Float(1.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).SetAutoKill(false);
    Run(c.time);
    EXPECT_NEAR(value, c.expected, kTolerance);
    EXPECT_EQ(t.CompletedLoops(), c.completedLoops);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, 3, Ease::Linear, 0.5f, 0.5f, 0},
                      LoopCase{LoopType::Restart, 3, Ease::Linear, 1.25f, 0.25f, 1},
                      LoopCase{LoopType::Restart, 3, Ease::Linear, 2.75f, 0.75f, 2},
                      LoopCase{LoopType::Restart, 3, Ease::Linear, 3.0f, 1.0f, 3},
                      LoopCase{LoopType::Restart, 3, Ease::Linear, 5.0f, 1.0f, 3},
                      LoopCase{LoopType::Yoyo, 3, Ease::Linear, 1.25f, 0.75f, 1},
                      LoopCase{LoopType::Yoyo, 3, Ease::Linear, 2.25f, 0.25f, 2},
                      LoopCase{LoopType::Yoyo, 3, Ease::Linear, 3.0f, 1.0f, 3},
                      LoopCase{LoopType::Yoyo, 2, Ease::Linear, 2.0f, 0.0f, 2},
                      // The way back is the way there played backwards: OutQuad at 0.75 on the return.
                      LoopCase{LoopType::Yoyo, 2, Ease::OutQuad, 1.25f, 0.9375f, 1},
                      LoopCase{LoopType::Incremental, 3, Ease::Linear, 1.25f, 1.25f, 1},
                      LoopCase{LoopType::Incremental, 3, Ease::Linear, 2.5f, 2.5f, 2},
                      LoopCase{LoopType::Incremental, 3, Ease::Linear, 3.0f, 3.0f, 3},
                      LoopCase{LoopType::Incremental, -1, Ease::InQuad, 10.5f, 10.25f, 10},
                      LoopCase{LoopType::Restart, 0, Ease::Linear, 1.0f, 1.0f, 1}));

TEST_F(TweenTest, LoopCallbacksFireOncePerLoopAndInOrder) {
    Float(1.0f, 1.0f)
        .SetLoops(3)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // One big frame crossing every loop fires every loop end.
    tweens.Tick(10.0f, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, DurationAndElapsedWithLoops) {
    const Tween t = Float(1.0f, 0.5f).SetLoops(3).SetDelay(0.2f);
    EXPECT_NEAR(t.Duration(), 1.5f, kTolerance) << "the delay is not part of the duration";
    EXPECT_NEAR(t.Duration(false), 0.5f, kTolerance);
    Run(0.2f, 0.2f);
    Run(0.75f);
    EXPECT_NEAR(t.Elapsed(), 0.75f, kTolerance);
    EXPECT_NEAR(t.Elapsed(false), 0.25f, kTolerance);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, kTolerance);
    EXPECT_NEAR(t.ElapsedPercentage(false), 0.5f, kTolerance);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(t.Loops(), 3);
}

TEST_F(TweenTest, EndlessLoopsHaveInfiniteDuration) {
    const Tween t = Float(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_EQ(t.Duration(false), 1.0f);
    EXPECT_EQ(t.Loops(), -1);
    Run(100.5f, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 100);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, kTolerance) << "share of the current loop";
    // GotoPercentage of an endless tween is a share of one loop.
    t.GotoPercentage(0.25f, true);
    EXPECT_NEAR(t.Elapsed(), 0.25f, kTolerance);
    // Completing it finishes the current loop and stops there.
    t.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStands) {
    float scaled = 0.0f;
    const Tween unscaledTween = Float(1.0f, 1.0f).SetUpdate(true);
    const Tween scaledTween = tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
                                  .OnStart(Note("scaled start"));
    RunClocks(0.5f, 0.0f, 0.25f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(log.empty()) << "a frozen tween has not even started";
    EXPECT_TRUE(scaledTween.IsPlaying());
    // Scaled time runs while real time stands: the reverse.
    RunClocks(0.5f, 0.25f, 0.0f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_GT(scaled, 0.0f);
    EXPECT_TRUE(unscaledTween.IsActive());
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueWhereItIs) {
    const Tween t = Float(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Run(0.5f);
    t.Kill();
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsDone());
    // A dead handle does nothing.
    t.Kill(true);
    t.Play();
    t.Restart();
    t.Goto(0.2f, true);
    Run(1.0f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(t.Duration(), 0.0f);
}

TEST_F(TweenTest, KillWithCompleteRunsOnCompleteThenOnKill) {
    const Tween t = Float(1.0f, 1.0f)
                        .SetLoops(2)
                        .OnStepComplete(Note("step"))
                        .OnComplete(Note("complete"))
                        .OnKill(Note("kill"));
    Run(0.5f);
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillingANewTweenWithCompleteReadsItsStartFirst) {
    value = 4.0f;
    const Tween t = Float(1.0f, 1.0f).SetRelative().OnStart(Note("start"));
    t.Kill(true);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
}

TEST_F(TweenTest, CompleteWithoutAutoKillKeepsTheTweenForRestart) {
    const Tween t = Float(1.0f, 1.0f).SetAutoKill(false).SetDelay(1.0f).OnComplete(Note("complete"));
    t.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_EQ(log.size(), 1u) << "completing twice completes once";

    t.Restart(false);
    EXPECT_EQ(value, 0.0f) << "restart puts the start value back";
    EXPECT_FALSE(t.IsComplete());
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    t.Restart(); // with its delay again
    Run(0.75f);
    EXPECT_EQ(value, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.25f, kTolerance);
}

TEST_F(TweenTest, PauseAndPlay) {
    const Tween t = Float(1.0f, 1.0f);
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(1.0f);
    EXPECT_NEAR(value, 0.25f, kTolerance);
    t.Play();
    Run(0.25f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
}

TEST_F(TweenTest, GotoMovesOnTheFullTimelineAndPausesUnlessAskedToPlay) {
    const Tween t = Float(1.0f, 2.0f).SetLoops(2).OnStart(Note("start")).OnStepComplete(Note("step"));
    t.GotoPercentage(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step"}));
    EXPECT_NEAR(t.Elapsed(), 3.0f, kTolerance);
    EXPECT_NEAR(value, 0.5f, kTolerance) << "second loop, halfway";
    EXPECT_FALSE(t.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    t.Goto(1.0f, true);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_EQ(log.size(), 2u) << "moving backward fires no loop end";
    Run(0.5f);
    EXPECT_NEAR(value, 0.75f, kTolerance);
    EXPECT_TRUE(t.IsPlaying());
    // Landing on the end completes.
    t.GotoPercentage(2.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StartingPartWayFromPercentageThenPlaying) {
    // Start at 40% and play: the update callback sees the full position grow from there.
    std::vector<float> positions;
    Tween t = Float(10.0f, 1.0f);
    t.GotoPercentage(0.4f, true);
    t.OnUpdate([&] { positions.push_back(t.Elapsed()); });
    Run(0.5f);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0], 0.65f, kTolerance);
    EXPECT_NEAR(positions[1], 0.9f, kTolerance);
    EXPECT_NEAR(value, 9.0f, kTolerance);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstTick) {
    const Tween t = Float(7.0f, 0.0f).SetLoops(3).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    EXPECT_EQ(t.Duration(), 0.0f);
    tweens.Tick(0.01f, 0.01f);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    value = 5.0f;
    Float(3.0f, 1.0f).SetRelative();
    Run(1.0f);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, CurveEase) {
    Float(1.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Run(0.25f);
    EXPECT_NEAR(value, 0.15625f, kTolerance);
    // An ease set afterwards replaces the curve.
    float other = 0.0f;
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
        .SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(other, 0.25f, kTolerance);
}

TEST_F(TweenTest, EaseParametersReachTheEase) {
    Float(1.0f, 1.0f).SetEase(Ease::InBack, 0.0f, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.125f, kTolerance);
}

TEST_F(TweenTest, ValueTypes) {
    Vector2 v2;
    Vector3 v3{1.0f, 1.0f, 1.0f};
    Color color = Color::Black();
    Quaternion rotation = Quaternion::Identity();
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3.0f, 5.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color::White().WithAlpha(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
            Quaternion::Euler(0.0f, 0.0f, 90.0f), 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(v2.x, 2.0f, kTolerance);
    EXPECT_NEAR(v2.y, -1.0f, kTolerance);
    EXPECT_NEAR(v3.x, 2.0f, kTolerance);
    EXPECT_NEAR(v3.y, 3.0f, kTolerance);
    EXPECT_NEAR(v3.z, 0.0f, kTolerance);
    EXPECT_NEAR(color.r, 0.5f, kTolerance);
    EXPECT_NEAR(color.a, 0.5f, kTolerance);
    EXPECT_NEAR(rotation.EulerAngles().z, 45.0f, 1e-2f);
}

TEST_F(TweenTest, FromToNeedsNoGetter) {
    std::vector<float> seen;
    tweens.FromTo([&](float v) { seen.push_back(v); }, 2.0f, 1.0f, 0.5f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 1.0f}));
}

TEST_F(TweenTest, IncrementalQuaternionKeepsTurning) {
    Quaternion rotation = Quaternion::Identity();
    tweens
        .To([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
            Quaternion::Euler(0.0f, 0.0f, 90.0f), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Run(2.5f);
    EXPECT_NEAR(rotation.EulerAngles().z, 225.0f, 1e-2f);
}

struct AngleCase {
    float start;
    float end;
    RotateMode mode;
    bool relative;
    float halfway;
    float final;
};

class TweenAngles : public TweenTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TweenAngles, TurnsTheExpectedWay) {
    const AngleCase& c = GetParam();
    value = c.start;
    Tween t = tweens.ToAngle([this] { return value; }, [this](float v) { value = v; }, c.end, 1.0f, c.mode)
                  .SetEase(Ease::Linear);
    if (c.relative) {
        t.SetRelative();
    }
    Run(0.5f);
    EXPECT_NEAR(value, c.halfway, kTolerance);
    Run(0.5f);
    EXPECT_NEAR(value, c.final, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenAngles,
    ::testing::Values(AngleCase{350.0f, 10.0f, RotateMode::Fast, false, 360.0f, 370.0f},
                      AngleCase{10.0f, 350.0f, RotateMode::Fast, false, 0.0f, -10.0f},
                      AngleCase{0.0f, 720.0f, RotateMode::Fast, false, 0.0f, 0.0f},
                      AngleCase{0.0f, 720.0f, RotateMode::FastBeyond360, false, 360.0f, 720.0f},
                      AngleCase{90.0f, 360.0f, RotateMode::FastBeyond360, true, 270.0f, 450.0f},
                      AngleCase{0.0f, 90.0f, RotateMode::Fast, false, 45.0f, 90.0f}));

TEST_F(TweenTest, EndlessSpinRestartsEachTurn) {
    value = 0.0f;
    tweens
        .ToAngle([this] { return value; }, [this](float v) { value = v; }, 360.0f, 1.0f,
                 RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Run(0.25f);
    EXPECT_NEAR(value, 90.0f, kTolerance);
    Run(1.0f);
    EXPECT_NEAR(value, 90.0f, kTolerance);
}

TEST_F(TweenTest, JumpHopsAlongTheWay) {
    Vector3 position{0.0f, 0.0f, 2.0f};
    const auto get = [&] { return position; };
    const auto set = [&](Vector3 v) { position = v; };
    tweens.Jump(get, set, Vector3{4.0f, 0.0f, 2.0f}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(position.x, 1.0f, kTolerance);
    EXPECT_NEAR(position.y, 1.5f, kTolerance) << "4 t (1 - t) of the power";
    EXPECT_NEAR(position.z, 2.0f, kTolerance);
    Run(0.25f);
    EXPECT_NEAR(position.x, 2.0f, kTolerance);
    EXPECT_NEAR(position.y, 2.0f, kTolerance);
    Run(0.5f);
    EXPECT_NEAR(position.x, 4.0f, kTolerance);
    EXPECT_NEAR(position.y, 0.0f, kTolerance);
}

TEST_F(TweenTest, JumpInPlaceWithSeveralHops) {
    Vector2 position{1.0f, 1.0f};
    tweens
        .Jump([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2{1.0f, 1.0f}, 0.8f, 2, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(position.y, 1.8f, kTolerance) << "top of the first hop";
    Run(0.25f);
    EXPECT_NEAR(position.y, 1.0f, kTolerance) << "landed between hops";
    Run(0.125f, 0.125f);
    EXPECT_NEAR(position.y, 1.0f + 0.8f * 0.75f, kTolerance);
    EXPECT_NEAR(position.x, 1.0f, kTolerance);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    const Tween timer = tweens.DelayedCall(0.5f, [&] { ++calls; });
    Run(0.25f);
    EXPECT_EQ(calls, 0);
    Run(0.25f);
    EXPECT_EQ(calls, 1);
    Run(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(TweenTest, UnscaledDelayedCallRunsWhilePausedAndKillCancelsIt) {
    int real = 0;
    int game = 0;
    tweens.DelayedCall(
        0.5f, [&] { ++real; }, true);
    const Tween cancelled = tweens.DelayedCall(
        0.5f, [&] { ++game; }, true);
    const Tween gameTimer = tweens.DelayedCall(0.5f, [&] { ++game; });
    cancelled.Kill();
    RunClocks(1.0f, 0.0f, 0.25f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(gameTimer.IsActive());
}

TEST_F(TweenTest, KillAllByTarget) {
    int a = 0;
    int b = 0;
    float other = 0.0f;
    float third = 0.0f;
    Float(1.0f, 1.0f).SetTarget(&a).OnKill(Note("a1"));
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetTarget(&a)
        .SetEase(Ease::Linear);
    const Tween kept =
        tweens.To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 1.0f).SetTarget(&b);
    Run(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.KillAll(&a), 2);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    EXPECT_EQ(kept.Target(), &b);
    Run(0.25f);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_NEAR(other, 0.5f, kTolerance);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(tweens.KillAll(&a), 0);
    EXPECT_EQ(tweens.KillAll(nullptr), 0) << "untargeted tweens are not a target";

    EXPECT_EQ(tweens.KillAll(&b, true), 1);
    EXPECT_EQ(third, 1.0f);
}

TEST_F(TweenTest, KillAllEverything) {
    Float(1.0f, 1.0f).OnComplete(Note("complete"));
    tweens.CreateSequence().Append(Float(2.0f, 1.0f));
    tweens.DelayedCall(1.0f, Note("timer"));
    EXPECT_EQ(tweens.ActiveTweens(), 3u);
    EXPECT_EQ(tweens.ActiveSequences(), 1u);
    EXPECT_EQ(tweens.KillAll(), 3);
    EXPECT_EQ(tweens.ActiveTweens(), 0u);
    EXPECT_EQ(tweens.ActiveSequences(), 0u);
    Run(2.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, TargetGuardKillsItsTargetsTweensWhenDestroyed) {
    struct Sprite {
        float alpha = 1.0f;
    };
    auto sprite = std::make_unique<Sprite>();
    auto guard = std::make_unique<TweenTargetGuard>(tweens, sprite.get());
    Sprite* raw = sprite.get();
    tweens.To([raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 0.0f, 1.0f).SetTarget(raw);
    Run(0.5f);
    guard.reset();
    sprite.reset(); // a setter call after this would be a use-after-free
    Run(1.0f);
    EXPECT_EQ(tweens.ActiveTweens(), 0u);
}

TEST_F(TweenTest, TargetGuardMayOutliveItsManager) {
    auto manager = std::make_unique<TweenManager>();
    int target = 0;
    TweenTargetGuard first(*manager, &target);
    TweenTargetGuard moved(std::move(first));
    EXPECT_EQ(first.Target(), nullptr);
    EXPECT_EQ(moved.Target(), &target);
    manager.reset();
    moved.KillTweens();
}

TEST_F(TweenTest, CallbackKillingItsOwnTween) {
    Tween t = Float(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    int updates = 0;
    t.OnUpdate([&] {
        if (++updates == 2) {
            t.Kill();
        }
    });
    Run(2.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(value, 0.5f, kTolerance);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, CallbackKillingOthersDuringATick) {
    float early = 0.0f;
    float late = 0.0f;
    const Tween earlier = tweens.To([&] { return early; }, [&](float v) { early = v; }, 1.0f, 1.0f);
    Tween killer = Float(1.0f, 0.25f);
    const Tween later = tweens.To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f);
    killer.OnComplete([&] {
        earlier.Kill();
        later.Kill();
    });
    tweens.Tick(0.25f, 0.25f);
    EXPECT_GT(early, 0.0f) << "moved before the killer completed";
    EXPECT_EQ(late, 0.0f) << "killed before its turn in the same tick";
    EXPECT_FALSE(earlier.IsActive());
    EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenTest, CallbackKillingEverythingDuringATick) {
    Float(1.0f, 1.0f).OnUpdate([this] { tweens.KillAll(); });
    float other = 0.0f;
    const Tween second = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    tweens.CreateSequence().Append(tweens.DelayedCall(0.1f, Note("timer")));
    Run(1.0f);
    EXPECT_EQ(other, 0.0f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(tweens.ActiveTweens(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CallbacksCreatingTweensDuringATick) {
    // Growth of the pool in the middle of a tick must not disturb the tween whose callback is running.
    tweens.SetCapacity(1, 0);
    std::vector<float> values(300, 0.0f);
    std::vector<Tween> created;
    Float(1.0f, 0.5f).OnComplete([&] {
        for (float& v : values) {
            created.push_back(
                tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear));
        }
        log.push_back("spawned");
    });
    Run(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"spawned"});
    EXPECT_EQ(values.front(), 0.0f) << "created during the tick, first moved on the next";
    Run(0.25f);
    for (const float v : values) {
        EXPECT_NEAR(v, 0.5f, kTolerance);
    }
    EXPECT_GE(tweens.Capacity(), 300u);
}

TEST_F(TweenTest, CallbackReplacingItselfAndChainingANewTween) {
    Tween t = Float(1.0f, 1.0f);
    const std::string label = "first";
    t.OnUpdate([&, label] {
        t.OnUpdate(Note("second"));
        log.push_back(label); // the running callback's captures must outlive its replacement
    });
    t.OnKill([this] { Float(5.0f, 1.0f).OnStart(Note("next")); });
    Run(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second", "second"}));
    Run(0.5f);
    EXPECT_EQ(log.back(), "next");
    EXPECT_NEAR(value, 3.0f, kTolerance);
}

TEST_F(TweenTest, CallbackOrderOnCompletion) {
    Float(1.0f, 0.5f)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenInItsOldSlot) {
    const Tween first = Float(1.0f, 1.0f);
    first.Kill();
    tweens.Tick(0.0f, 0.0f); // let the slot be recycled
    float other = 0.0f;
    const Tween second = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    first.Kill();
    first.Pause();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(second == Tween(second));
}

TEST_F(TweenTest, CapacityGrowsPastTheInitialSizeAndIsReused) {
    tweens.SetCapacity(4, 2);
    EXPECT_GE(tweens.Capacity(), 6u);
    std::vector<float> values(1000, 0.0f);
    for (float& v : values) {
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
    }
    EXPECT_EQ(tweens.ActiveTweens(), 1000u);
    const std::size_t grown = tweens.Capacity();
    EXPECT_GE(grown, 1000u);
    Run(0.5f);
    for (const float v : values) {
        EXPECT_EQ(v, 1.0f);
    }
    EXPECT_EQ(tweens.ActiveTweens(), 0u);
    // A second wave of the same size fits in the slots of the first.
    for (float& v : values) {
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 2.0f, 0.5f);
    }
    EXPECT_EQ(tweens.Capacity(), grown);
    Run(0.5f);
    EXPECT_EQ(values.back(), 2.0f);
}

TEST(TweenManagerLifetime, HandlesOutliveTheirManagerAndNoCallbackRuns) {
    Tween t;
    Sequence s;
    int calls = 0;
    {
        TweenManager manager;
        float v = 0.0f;
        t = manager.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
                .OnKill([&] { ++calls; })
                .OnComplete([&] { ++calls; });
        s = manager.CreateSequence().Append(manager.DelayedCall(1.0f, [&] { ++calls; }));
        manager.Tick(0.5f, 0.5f);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    t.Kill(true);
    s.Complete();
    s.Append(t);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Tween().IsActive());
    EXPECT_TRUE(Tween().IsDone());
}

TEST(TweenManagerLifetime, CallbackMayDestroyTheManager) {
    auto manager = std::make_unique<TweenManager>();
    float v = 0.0f;
    int calls = 0;
    manager->To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).OnComplete([&] {
        manager.reset();
    });
    manager->DelayedCall(0.5f, [&] { ++calls; });
    manager->Tick(1.0f, 1.0f);
    EXPECT_FALSE(manager);
    EXPECT_EQ(calls, 0) << "the rest of the tick stops with the manager";
}

} // namespace

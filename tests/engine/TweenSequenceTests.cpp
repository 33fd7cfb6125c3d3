#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

class SequenceTest : public ::testing::Test {
protected:
    TweenManager tweens;
    std::array<float, 6> values{};
    std::vector<std::string> log;
    int frame = 0;

    // A linear tween of values[slot] from its current value to `end`.
    Tween Value(int slot, float end, float duration) {
        float& v = values[static_cast<std::size_t>(slot)];
        return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    float At(int slot) const { return values[static_cast<std::size_t>(slot)]; }

    void Run(float seconds, float step = 0.25f) { RunClocks(seconds, step, step); }
    void RunClocks(float seconds, float scaledStep, float unscaledStep) {
        const float step = scaledStep > 0.0f ? scaledStep : unscaledStep;
        const long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) {
            ++frame;
            tweens.Tick(scaledStep, unscaledStep);
        }
    }

    TweenCallback Note(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text); };
    }
    // Notes the text with the frame it fired in.
    TweenCallback NoteFrame(std::string text) {
        return [this, text = std::move(text)] { log.push_back(text + "@" + std::to_string(frame)); };
    }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceChildrenOnTheTimeline) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f))        // [0, 1]
                           .Join(Value(1, 1.0f, 0.5f))          // [0, 0.5]
                           .Append(Value(2, 1.0f, 0.5f))        // [1, 1.5]
                           .Insert(0.25f, Value(3, 1.0f, 0.5f)) // [0.25, 0.75]
                           .Join(Value(4, 1.0f, 0.25f));        // with the insert: [0.25, 0.5]
    EXPECT_NEAR(s.Duration(), 1.5f, kTolerance);
    Run(0.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_NEAR(At(1), 1.0f, kTolerance);
    EXPECT_NEAR(At(2), 0.0f, kTolerance);
    EXPECT_NEAR(At(3), 0.5f, kTolerance);
    EXPECT_NEAR(At(4), 1.0f, kTolerance);
    Run(0.75f);
    EXPECT_NEAR(At(0), 1.0f, kTolerance);
    EXPECT_NEAR(At(2), 0.5f, kTolerance);
    EXPECT_NEAR(At(3), 1.0f, kTolerance);
    Run(0.25f);
    EXPECT_NEAR(At(2), 1.0f, kTolerance);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenReached) {
    // A pop: up to 45 in 0.2 s, then back to 0 in 0.7 s; the second move starts from 45.
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 45.0f, 0.2f).SetEase(Ease::InSine))
                           .Join(Value(1, 1.2f, 0.2f).SetEase(Ease::InSine))
                           .Append(Value(0, 0.0f, 0.7f).SetEase(Ease::OutCubic))
                           .Join(Value(1, 1.0f, 0.7f).SetEase(Ease::OutCubic));
    tweens.Tick(0.2f, 0.2f);
    EXPECT_NEAR(At(0), 45.0f, kTolerance);
    EXPECT_NEAR(At(1), 1.2f, kTolerance);
    tweens.Tick(0.35f, 0.35f);
    EXPECT_NEAR(At(0), 45.0f * 0.125f, 1e-3f);
    EXPECT_NEAR(At(1), 1.2f - 0.2f * 0.875f, 1e-3f);
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(At(0), 0.0f);
    EXPECT_EQ(At(1), 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependAndIntervalsShiftTheTimeline) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f).OnStart(NoteFrame("a")))
                           .PrependInterval(0.5f)
                           .Prepend(Value(1, 1.0f, 0.5f))
                           .AppendInterval(1.0f);
    // b [0, 0.5], pause, a [1, 2], pause until 3.
    EXPECT_NEAR(s.Duration(), 3.0f, kTolerance);
    Run(0.25f);
    EXPECT_NEAR(At(1), 0.5f, kTolerance);
    EXPECT_TRUE(log.empty()) << "a is not reached yet";
    Run(1.25f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(log, std::vector<std::string>{"a@4"});
    Run(1.0f);
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_TRUE(s.IsActive()) << "the trailing interval is part of the sequence";
    Run(0.5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderAndOnce) {
    tweens.CreateSequence()
        .AppendCallback(NoteFrame("c0"))
        .Append(Value(0, 1.0f, 1.0f))
        .AppendCallback(NoteFrame("c1"))
        .InsertCallback(0.5f, NoteFrame("c0.5"))
        .PrependCallback(NoteFrame("p0"))
        .Append(Value(1, 1.0f, 1.0f))
        .AppendCallback(NoteFrame("end"))
        .OnComplete(NoteFrame("complete"));
    Run(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"p0@1", "c0@1", "c0.5@2", "c1@4", "end@8", "complete@8"}));
}

TEST_F(SequenceTest, OneBigFrameFiresEverythingInOrder) {
    tweens.CreateSequence()
        .Append(Value(0, 1.0f, 1.0f).OnStart(Note("a start")).OnComplete(Note("a complete")))
        .AppendCallback(Note("between"))
        .Append(Value(1, 1.0f, 1.0f).OnStart(Note("b start")).OnComplete(Note("b complete")))
        .InsertCallback(0.5f, Note("half"))
        .OnComplete(Note("complete"));
    tweens.Tick(5.0f, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a complete", "half", "between", "b start",
                                             "b complete", "complete"}));
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_EQ(At(1), 1.0f);
}

TEST_F(SequenceTest, CallbackOnlySequenceCompletesOnItsFirstTick) {
    const Sequence s = tweens.CreateSequence()
                           .AppendCallback(Note("one"))
                           .AppendCallback(Note("two"))
                           .OnComplete(Note("done"));
    EXPECT_EQ(s.Duration(), 0.0f);
    tweens.Tick(0.01f, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    tweens.CreateSequence()
        .PrependCallback(Note("loop start"))
        .Append(Value(0, 1.0f, 1.0f).OnStart(Note("a start")).OnComplete(Note("a complete")))
        .AppendCallback(Note("loop end"))
        .SetLoops(3)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Run(1.25f);
    EXPECT_NEAR(At(0), 0.25f, kTolerance);
    EXPECT_EQ(log, (std::vector<std::string>{"loop start", "a start", "a complete", "loop end", "step",
                                             "loop start"}));
    log.clear();
    Run(1.75f);
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "loop end", "step", "loop start", "a complete",
                                             "loop end", "step", "complete"}));
}

TEST_F(SequenceTest, RestartLoopPutsLaterChildrenBackToTheirStart) {
    tweens.CreateSequence().Append(Value(0, 1.0f, 1.0f)).Append(Value(1, 1.0f, 1.0f)).SetLoops(2);
    Run(2.0f);
    EXPECT_EQ(At(1), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(At(1), 0.0f) << "not reached yet in this loop";
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f))
                           .InsertCallback(0.25f, Note("quarter"))
                           .SetLoops(2, LoopType::Yoyo);
    Run(1.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(log.size(), 1u);
    Run(0.25f);
    EXPECT_NEAR(At(0), 0.25f, kTolerance);
    EXPECT_EQ(log.size(), 2u) << "passed again on the way back";
    Run(0.25f);
    EXPECT_EQ(At(0), 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessPulseReturnsToItsStartEachLoop) {
    values[0] = 0.2f;
    tweens.CreateSequence()
        .Append(Value(0, 1.0f, 1.0f))
        .Append(Value(0, 0.2f, 1.0f))
        .SetLoops(-1)
        .SetUpdate(true);
    RunClocks(0.5f, 0.0f, 0.25f);
    EXPECT_NEAR(At(0), 0.6f, kTolerance);
    RunClocks(1.0f, 0.0f, 0.25f);
    EXPECT_NEAR(At(0), 0.6f, kTolerance);
    RunClocks(1.0f, 0.0f, 0.25f);
    EXPECT_NEAR(At(0), 0.6f, kTolerance) << "second loop, on the way up again";
    RunClocks(8.0f, 0.0f, 0.25f);
    EXPECT_NEAR(At(0), 0.6f, kTolerance);
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimeline) {
    tweens.CreateSequence().Append(Value(0, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    Run(0.5f);
    EXPECT_NEAR(At(0), 0.25f, kTolerance);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsChildren) {
    const Tween a = Value(0, 1.0f, 1.0f).OnKill(Note("a kill")).OnComplete(Note("a complete"));
    const Tween b = Value(1, 1.0f, 1.0f).OnKill(Note("b kill"));
    const Sequence s = tweens.CreateSequence().Append(a).Append(b).OnKill(Note("sequence kill"));
    EXPECT_TRUE(a.IsNested());
    Run(0.5f);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(b.IsComplete());
    s.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b kill", "sequence kill"}));
    Run(2.0f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(At(1), 0.0f);
}

TEST_F(SequenceTest, KillingWithCompleteFinishesEveryChild) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f).OnComplete(Note("a complete")))
                           .AppendCallback(Note("between"))
                           .Append(Value(1, 2.0f, 1.0f))
                           .OnComplete(Note("complete"))
                           .OnKill(Note("kill"));
    Run(0.5f);
    s.Kill(true);
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_EQ(At(1), 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "between", "complete", "kill"}));
}

TEST_F(SequenceTest, ControlsOfANestedTweenAreIgnored) {
    const Tween a = Value(0, 1.0f, 1.0f).SetUpdate(true);
    Sequence s = tweens.CreateSequence().Append(a);
    a.Pause();
    a.Complete();
    a.Goto(0.9f);
    // The child's own update mode is ignored: the sequence plays on game time.
    RunClocks(0.5f, 0.0f, 0.25f);
    EXPECT_EQ(At(0), 0.0f);
    Run(0.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    s.Pause();
    EXPECT_FALSE(a.IsPlaying());
    s.SetUpdate(true).Play();
    RunClocks(0.25f, 0.0f, 0.25f);
    EXPECT_NEAR(At(0), 0.75f, kTolerance);
}

TEST_F(SequenceTest, NestedSequences) {
    const Sequence inner = tweens.CreateSequence().Append(Value(1, 1.0f, 0.5f)).Append(Value(2, 1.0f, 0.5f));
    tweens.CreateSequence()
        .Append(Value(0, 1.0f, 0.5f))
        .Append(inner)
        .AppendCallback(NoteFrame("done"))
        .OnComplete(NoteFrame("complete"));
    Run(0.75f);
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_NEAR(At(1), 0.5f, kTolerance);
    EXPECT_EQ(At(2), 0.0f);
    Run(0.5f);
    EXPECT_EQ(At(1), 1.0f);
    EXPECT_NEAR(At(2), 0.5f, kTolerance);
    Run(0.25f);
    EXPECT_EQ(At(2), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done@6", "complete@6"}));
}

TEST_F(SequenceTest, ChildDelayBecomesAnOffsetAndEndlessChildrenPlayOnce) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f).SetDelay(0.5f))
                           .Append(Value(1, 1.0f, 0.5f).SetLoops(-1));
    EXPECT_NEAR(s.Duration(), 2.0f, kTolerance);
    Run(1.0f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    Run(1.0f);
    EXPECT_EQ(At(1), 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, WhatCannotBeNestedIsIgnored) {
    TweenManager other;
    float foreign = 0.0f;
    const Tween started = Value(0, 1.0f, 1.0f);
    Run(0.25f);
    Sequence first = tweens.CreateSequence();
    const Tween shared = Value(1, 1.0f, 1.0f);
    first.Append(shared);
    Sequence s = tweens.CreateSequence();
    s.Append(started)   // already playing
        .Append(shared) // in another sequence
        .Append(s)      // itself
        .Append(
            other.To([&] { return foreign; }, [&](float v) { foreign = v; }, 1.0f, 1.0f)); // other manager
    EXPECT_EQ(s.Duration(), 0.0f);
    EXPECT_FALSE(started.IsNested());

    // Nothing can be added once the sequence has started.
    Sequence running = tweens.CreateSequence().Append(Value(2, 1.0f, 1.0f));
    Run(0.25f);
    running.Append(Value(3, 1.0f, 1.0f)).AppendInterval(2.0f).AppendCallback(Note("late"));
    EXPECT_EQ(running.Duration(), 1.0f);
    Run(2.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsIt) {
    Sequence s = tweens.CreateSequence();
    s.Append(Value(0, 1.0f, 1.0f))
        .InsertCallback(0.5f, [&] { s.Kill(); })
        .InsertCallback(0.5f, Note("after kill"))
        .Append(Value(1, 1.0f, 1.0f))
        .OnKill(Note("kill"))
        .OnComplete(Note("complete"));
    tweens.Tick(5.0f, 5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_EQ(At(1), 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackCreatingASequenceDuringATick) {
    tweens.CreateSequence().AppendInterval(0.25f).AppendCallback(
        [this] { tweens.CreateSequence().Append(Value(0, 1.0f, 0.5f)).AppendCallback(Note("inner done")); });
    Run(0.25f);
    EXPECT_EQ(At(0), 0.0f);
    Run(0.5f);
    EXPECT_EQ(At(0), 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"inner done"});
}

TEST_F(SequenceTest, KillAllByTargetReachesIntoSequences) {
    int dying = 0;
    int living = 0;
    const Tween a = Value(0, 1.0f, 1.0f).SetTarget(&dying).OnKill(Note("a kill"));
    const Sequence s = tweens.CreateSequence().Append(a).Join(Value(1, 1.0f, 1.0f).SetTarget(&living));
    Run(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&dying));
    EXPECT_EQ(tweens.KillAll(&dying), 1);
    EXPECT_FALSE(tweens.IsTweening(&dying));
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(s.IsActive());
    Run(0.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance) << "the dead target's setter never runs again";
    EXPECT_EQ(At(1), 1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"a kill"});
}

TEST_F(SequenceTest, KillAllByTargetWithCompleteFinishesNestedTween) {
    int target = 0;
    tweens.CreateSequence().Append(Value(0, 1.0f, 1.0f)).Append(Value(1, 3.0f, 1.0f).SetTarget(&target));
    EXPECT_EQ(tweens.KillAll(&target, true), 1);
    EXPECT_EQ(At(1), 3.0f);
}

TEST_F(SequenceTest, SequenceAsATween) {
    Sequence s = tweens.CreateSequence().Append(Value(0, 1.0f, 1.0f)).SetLoops(-1);
    const Tween asTween = s;
    EXPECT_TRUE(asTween == Tween(s));
    EXPECT_TRUE(std::isinf(asTween.Duration()));
    asTween.GotoPercentage(0.5f, true);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    Run(1.0f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(s.CompletedLoops(), 1);
}

TEST_F(SequenceTest, GotoBackwardsRewindsChildrenSilently) {
    const Sequence s = tweens.CreateSequence()
                           .Append(Value(0, 1.0f, 1.0f).OnComplete(Note("a complete")))
                           .Append(Value(1, 1.0f, 1.0f).OnStart(Note("b start")))
                           .InsertCallback(1.5f, Note("callback"))
                           .SetAutoKill(false);
    s.Goto(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "b start", "callback"}));
    EXPECT_NEAR(At(1), 0.5f, kTolerance);
    log.clear();
    s.Goto(0.5f);
    EXPECT_NEAR(At(0), 0.5f, kTolerance);
    EXPECT_EQ(At(1), 0.0f);
    EXPECT_TRUE(log.empty());
    s.Goto(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "callback"}));
    EXPECT_TRUE(s.IsComplete());
    log.clear();
    s.Restart();
    EXPECT_EQ(At(0), 0.0f);
    Run(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "callback"}));
}

TEST_F(SequenceTest, CompleteFiresTheRestOnce) {
    const Sequence s = tweens.CreateSequence()
                           .AppendCallback(Note("start"))
                           .Append(Value(0, 1.0f, 1.0f))
                           .AppendCallback(Note("end"))
                           .OnComplete(Note("complete"));
    Run(0.5f);
    s.Complete();
    s.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

} // namespace

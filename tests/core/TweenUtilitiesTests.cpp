#include "core/utilities/TweenUtilities.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexium;

namespace {

class TweenUtilitiesTest : public ::testing::Test {
protected:
    // A linear tween of value_ from 0 to 10.
    engine::Tween MakeTween(float duration = 1.0f, int loops = 1) {
        engine::Tween tween = manager_.FromTo<float>([this](float v) { value_ = v; }, 0.0f, 10.0f, duration);
        tween.SetEase(engine::Ease::Linear).SetLoops(loops);
        return tween;
    }
    void Tick(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            manager_.Tick(seconds, seconds);
        }
    }
    std::function<void(float)> Record() {
        return [this](float share) { calls_.push_back(share); };
    }

    engine::TweenManager manager_;
    float value_ = -1.0f;
    std::vector<float> calls_;
};

TEST_F(TweenUtilitiesTest, NoTweenGivesNoTweenAndNoCall) {
    const engine::Tween none;
    EXPECT_FALSE(TweenUtilities::StartTweenFromPercentage(none, 0.5f).IsActive());
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        EXPECT_FALSE(TweenUtilities::PlayTweenBeforePercentage(none, share, Record(), true).IsActive());
    }
    EXPECT_TRUE(calls_.empty());
}

TEST_F(TweenUtilitiesTest, WholeShareCallsBackAtOnceAndLeavesTheTweenAlone) {
    for (const float share : {1.0f, 3.0f}) {
        calls_.clear();
        int ownUpdates = 0;
        engine::Tween tween = MakeTween();
        tween.OnUpdate([&ownUpdates] { ++ownUpdates; });

        const engine::Tween returned =
            TweenUtilities::PlayTweenBeforePercentage(tween, share, Record(), true);
        EXPECT_EQ(returned, tween);
        EXPECT_EQ(calls_, std::vector<float>{1.0f});

        Tick(0.25f);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(ownUpdates, 1); // its own update callback is still in place
        EXPECT_EQ(calls_.size(), 1u);
        tween.Kill();
    }
}

struct ShareCase {
    const char* name;
    float share;
    bool autoKill;
    int loops;
    float tick;
    int ticks;
    std::vector<float> calls;
    bool aliveAfter;
};

TEST_F(TweenUtilitiesTest, CallsBackOnceThePositionReachesTheShare) {
    const std::vector<ShareCase> cases = {
        {"half, killed", 0.5f, true, 1, 0.25f, 4, {0.5f}, false},
        {"half, kept", 0.5f, false, 1, 0.25f, 3, {0.5f, 0.75f}, true},
        {"half, kept to the end", 0.5f, false, 1, 0.25f, 4, {0.5f, 0.75f, 1.0f}, false},
        {"nothing yet", 0.8f, true, 1, 0.25f, 3, {}, true},
        {"zero share, first update", 0.0f, true, 1, 0.25f, 2, {0.25f}, false},
        {"below zero counts as zero", -2.0f, false, 1, 0.25f, 2, {0.25f, 0.5f}, true},
        // The update that reaches the end of the tween counts as all of it.
        {"share inside the last frame", 0.9f, true, 1, 0.5f, 2, {1.0f}, false},
        {"share inside the last frame, kept", 0.9f, false, 1, 0.5f, 2, {1.0f}, false},
        // Two loops: the share is of both together.
        {"half of two loops", 0.5f, false, 2, 0.5f, 4, {0.5f, 0.75f, 1.0f}, false},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls_.clear();
        engine::Tween tween = MakeTween(1.0f, c.loops);
        TweenUtilities::PlayTweenBeforePercentage(tween, c.share, Record(), c.autoKill);

        Tick(c.tick, c.ticks);

        EXPECT_EQ(calls_, c.calls);
        EXPECT_EQ(tween.IsActive(), c.aliveAfter);
        tween.Kill();
    }
}

TEST_F(TweenUtilitiesTest, AutoKillStopsTheTweenWhereItWas) {
    bool completed = false;
    engine::Tween tween = MakeTween();
    tween.OnComplete([&completed] { completed = true; });
    TweenUtilities::PlayTweenBeforePercentage(tween, 0.5f, Record(), true);

    Tick(0.25f, 4);

    EXPECT_FLOAT_EQ(value_, 5.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenUtilitiesTest, EndlessTweenCallsBackInTheLatePartOfEveryLoop) {
    engine::Tween tween = MakeTween(1.0f, -1);
    TweenUtilities::PlayTweenBeforePercentage(tween, 0.5f, Record(), false);

    // Positions 0.25, 0.5, ..., 2.0; a loop's end (1.0, 2.0) is the start of the next loop.
    Tick(0.25f, 8);

    EXPECT_EQ(calls_, (std::vector<float>{0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
}

TEST_F(TweenUtilitiesTest, EndlessTweenWithAutoKillCallsBackOnce) {
    engine::Tween tween = MakeTween(1.0f, -1);
    TweenUtilities::PlayTweenBeforePercentage(tween, 0.75f, Record(), true);

    Tick(0.25f, 8);

    EXPECT_EQ(calls_, std::vector<float>{0.75f});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenUtilitiesTest, ReplacesTheTweensOwnUpdateCallback) {
    int ownUpdates = 0;
    engine::Tween tween = MakeTween();
    tween.OnUpdate([&ownUpdates] { ++ownUpdates; });
    TweenUtilities::PlayTweenBeforePercentage(tween, 0.5f, Record(), false);

    Tick(0.25f, 2);

    EXPECT_EQ(ownUpdates, 0);
    EXPECT_EQ(calls_, std::vector<float>{0.5f});
    tween.Kill();
}

struct StartCase {
    const char* name;
    float share;
    int loops;
    float value;
};

TEST_F(TweenUtilitiesTest, StartTweenFromPercentageMovesToTheShareOfTheFullDuration) {
    const std::vector<StartCase> cases = {
        {"half", 0.5f, 1, 5.0f},
        {"start", 0.0f, 1, 0.0f},
        {"below zero", -1.0f, 1, 0.0f},
        {"three quarters of two loops", 0.75f, 2, 5.0f},
        {"a quarter of two loops", 0.25f, 2, 5.0f},
        {"above one", 2.0f, 1, 10.0f},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Tween tween = MakeTween(1.0f, c.loops);
        const engine::Tween returned = TweenUtilities::StartTweenFromPercentage(tween, c.share);
        EXPECT_EQ(returned, tween);
        EXPECT_FLOAT_EQ(value_, c.value);
        tween.Kill();
    }
}

TEST_F(TweenUtilitiesTest, StartedTweenPlaysOnFromThere) {
    engine::Tween tween = MakeTween();
    TweenUtilities::StartTweenFromPercentage(tween, 0.5f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(value_, 7.5f);
    tween.Kill();
}

TEST_F(TweenUtilitiesTest, PausedTweenStaysPaused) {
    engine::Tween tween = MakeTween();
    tween.Pause();
    TweenUtilities::StartTweenFromPercentage(tween, 0.5f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(value_, 5.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
}

TEST_F(TweenUtilitiesTest, StartPartWayThenStopBeforeAShare) {
    // A wheel stage: start at 20 %, play until 60 %, which kills it and reports where it stopped.
    engine::Tween tween = MakeTween(2.0f);
    TweenUtilities::StartTweenFromPercentage(tween, 0.2f);
    TweenUtilities::PlayTweenBeforePercentage(tween, 0.6f, Record(), true);

    Tick(0.2f, 5);

    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_NEAR(calls_[0], 0.6f, 1e-5f);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace

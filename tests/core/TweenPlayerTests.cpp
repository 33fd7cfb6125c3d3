// The tween players: their saved values, forward and backward plays, callbacks, and what disabling
// and killing leave behind.

#include "core/tweens/CustomTweenExtensions.h"
#include "core/tweens/FadeAnimationPlayer.h"
#include "core/tweens/MoveAnimationPlayer.h"
#include "core/tweens/RectMoveAnimationPlayer.h"
#include "core/tweens/ScaleAnimationPlayer.h"
#include "core/tweens/TweenUnit.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Eighths of a second: every duration below is a whole number of frames.
constexpr double kFrame = 0.125;

TweenUnit Unit(float duration, engine::Ease ease,
               TweenTargetRelationType relation = TweenTargetRelationType::To, int loops = 1,
               float delay = 0.0f) {
    return TweenUnit(duration, delay, ease, relation, loops, engine::LoopType::Restart);
}

class TweenPlayerTest : public ::testing::Test {
protected:
    // An object whose scale player is set up before it wakes, placed at `scale`.
    ScaleAnimationPlayer& ScalePlayer(engine::Vector3 scale, ScaleTargetTweenUnit unit) {
        engine::GameObject& object = world_.CreateGameObject("Scaled");
        object.SetActive(false);
        object.GetTransform().SetLocalScale(scale);
        ScaleAnimationPlayer& player = object.AddComponent<ScaleAnimationPlayer>();
        player.SetTweenTarget(object);
        player.SetTargetTweenUnit(unit);
        object.SetActive(true);
        return player;
    }
    engine::Vector3 ScaleOf(const ScaleAnimationPlayer& player) const {
        return player.GetTransform().LocalScale();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal_.push_back(what); };
    }
    void Frames(int count) { world_.StepFrames(count, kFrame); }

    engine::World world_;
    std::vector<std::string> journal_;
};

TEST(TweenUnitTest, DurationCountsDelayAndLoopsAndEndlessIsInfinite) {
    EXPECT_FLOAT_EQ(
        Unit(0.5f, engine::Ease::Linear, TweenTargetRelationType::To, 3, 0.2f).FullTweenDuration(), 1.7f);
    EXPECT_EQ(Unit(0.5f, engine::Ease::Linear, TweenTargetRelationType::To, -1).FullTweenDuration(),
              std::numeric_limits<float>::infinity());
}

TEST(TweenUnitTest, LoopTypeMattersOnlyForTwoLoopsOrEndless) {
    const struct {
        int loops;
        engine::LoopType expected;
    } cases[] = {{0, engine::LoopType::Restart},
                 {1, engine::LoopType::Restart},
                 {2, engine::LoopType::Yoyo},
                 {-1, engine::LoopType::Yoyo}};
    for (const auto& c : cases) {
        const TweenUnit unit(1.0f, 0.0f, engine::Ease::Linear, TweenTargetRelationType::To, c.loops,
                             engine::LoopType::Yoyo);
        EXPECT_EQ(unit.TweenLoopType(), c.expected) << "loops " << c.loops;
    }
}

TEST(CustomTweenExtensionsTest, OppositeEaseSwapsInAndOutAndKeepsTheRest) {
    using engine::Ease;
    const struct {
        Ease from;
        Ease to;
    } cases[] = {{Ease::InBack, Ease::OutBack},   {Ease::OutBack, Ease::InBack},
                 {Ease::InSine, Ease::OutSine},   {Ease::OutBounce, Ease::InBounce},
                 {Ease::InFlash, Ease::OutFlash}, {Ease::InOutSine, Ease::InOutSine},
                 {Ease::Flash, Ease::Flash},      {Ease::Linear, Ease::Linear},
                 {Ease::Unset, Ease::Unset}};
    for (const auto& c : cases) {
        EXPECT_EQ(CustomTweenExtensions::FindOppositeEase(c.from), c.to) << engine::EaseName(c.from);
    }
}

TEST(CustomTweenExtensionsTest, RelationOfAPlay) {
    using R = TweenTargetRelationType;
    EXPECT_EQ(CustomTweenExtensions::FindAnimTargetRelation(R::To, true), R::From);
    EXPECT_EQ(CustomTweenExtensions::FindAnimTargetRelation(R::From, true), R::To);
    EXPECT_EQ(CustomTweenExtensions::FindAnimTargetRelation(R::To, false), R::To);
    EXPECT_EQ(CustomTweenExtensions::FindAnimTargetRelation(R::From, false), R::From);
    EXPECT_EQ(CustomTweenExtensions::GetTargetRelationTypeOpposite(R::From), R::To);
    EXPECT_EQ(CustomTweenExtensions::GetTargetRelationTypeOpposite(R::To), R::From);
}

TEST_F(TweenPlayerTest, FromPlayerJumpsToItsTargetAndPlaysBackToWhereItWasPlaced) {
    ScaleAnimationPlayer& player = ScalePlayer(
        {2.0f, 2.0f, 2.0f},
        ScaleTargetTweenUnit(Unit(0.5f, engine::Ease::Linear, TweenTargetRelationType::From), 0.0f));
    Frames(1); // starts: the values are saved
    EXPECT_FLOAT_EQ(ScaleOf(player).x, 0.0f);

    player.Animate(true, Note("grown"), false);
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleOf(player).x, 2.0f);
    EXPECT_EQ(journal_, std::vector<std::string>{"grown"});

    player.Animate(false, Note("shrunk"), false);
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleOf(player).y, 0.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"grown", "shrunk"}));
}

TEST_F(TweenPlayerTest, BackwardPlayUsesTheMirroredEase) {
    ScaleAnimationPlayer& player =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(1.0f, engine::Ease::InQuad), 2.0f));
    player.Animate(true, nullptr, false);
    Frames(10);
    ASSERT_FLOAT_EQ(ScaleOf(player).x, 2.0f);

    player.Animate(false, nullptr, false);
    Frames(4); // half of its second
    // OutQuad at one half has covered three quarters of the way back (InQuad would be one quarter).
    EXPECT_NEAR(ScaleOf(player).x, 2.0f - engine::EvaluateEase(engine::Ease::OutQuad, 0.5f), 1e-4f);
}

TEST_F(TweenPlayerTest, ANewPlayWithoutResetDropsTheOlderCallbackAndLeavesItsTweenRunning) {
    ScaleAnimationPlayer& player =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(1.0f, engine::Ease::Linear), 3.0f));
    player.Animate(true, Note("first"), false);
    Frames(3);
    player.Animate(false, Note("second"), false);
    Frames(20);
    // The older tween still drives the scale to 3 while the newer one pulls it back to 1; the newer
    // started later and so ends later: the object ends where it began.
    EXPECT_FLOAT_EQ(ScaleOf(player).x, 1.0f);
    EXPECT_EQ(journal_, std::vector<std::string>{"second"});
}

TEST_F(TweenPlayerTest, KillWithoutCompletingKeepsTheCallbackForALaterKill) {
    ScaleAnimationPlayer& player =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(1.0f, engine::Ease::Linear), 3.0f));
    player.Animate(true, Note("done"), false);
    Frames(3);
    player.KillPlayer(false);
    const float stoppedAt = ScaleOf(player).x;
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleOf(player).x, stoppedAt);
    EXPECT_TRUE(journal_.empty());

    player.KillPlayer(true);
    EXPECT_EQ(journal_, std::vector<std::string>{"done"});
    player.KillPlayer(true);
    EXPECT_EQ(journal_.size(), 1u);
}

TEST_F(TweenPlayerTest, DisablingRestoresTheInitialValueWhileTheTweenGoesOn) {
    ScaleAnimationPlayer& player =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(1.0f, engine::Ease::Linear), 3.0f));
    player.Animate(true, Note("done"), false);
    Frames(4);
    player.SetEnabled(false);
    EXPECT_FLOAT_EQ(ScaleOf(player).x, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(ScaleOf(player).x, 3.0f);
    EXPECT_TRUE(journal_.empty()); // the waiting stopped with the component
}

TEST_F(TweenPlayerTest, RealTimePlayerRunsWhileGameTimeStandsStill) {
    ScaleAnimationPlayer& scaled =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(0.5f, engine::Ease::Linear), 2.0f));
    ScaleAnimationPlayer& unscaled =
        ScalePlayer({1.0f, 1.0f, 1.0f}, ScaleTargetTweenUnit(Unit(0.5f, engine::Ease::Linear), 2.0f));
    unscaled.SetIgnoreTimeScale(true);
    world_.Time().SetTimeScale(0.0f);
    scaled.Animate(true, Note("scaled"), false);
    unscaled.Animate(true, Note("unscaled"), false);
    Frames(8);
    EXPECT_FLOAT_EQ(ScaleOf(scaled).x, 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(unscaled).x, 2.0f);
    EXPECT_EQ(journal_, std::vector<std::string>{"unscaled"});
}

TEST_F(TweenPlayerTest, FadeAndAnchoredMovePlayersSaveAndPlayTheirOwnProperty) {
    engine::GameObject& canvas = world_.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine::CreateUiObject(world_, "Panel", &canvas.GetTransform());
    panel.SetActive(false);
    engine::Image& image = panel.AddComponent<engine::Image>();
    image.SetColor({1.0f, 0.0f, 0.0f, 0.25f});
    engine::RectTransform& rect = engine::EnsureRectTransform(panel);
    rect.SetAnchoredPosition({10.0f, 20.0f});
    FadeAnimationPlayer& fade = panel.AddComponent<FadeAnimationPlayer>();
    fade.SetTweenTarget(image);
    fade.SetTargetTweenUnit(PercentTargetTweenUnit(Unit(0.5f, engine::Ease::Linear), 1.0f));
    RectMoveAnimationPlayer& move = panel.AddComponent<RectMoveAnimationPlayer>();
    move.SetTweenTarget(rect);
    move.SetTargetTweenUnit(AnchoredMoveTargetTweenUnit(
        Unit(0.5f, engine::Ease::Linear, TweenTargetRelationType::From), {-100.0f, 0.0f}));
    panel.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fade.InitialFadePercent(), 0.25f);
    EXPECT_FLOAT_EQ(fade.EndValueFadePercent(), 1.0f);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{-100.0f, 0.0f}));

    fade.Animate(true, nullptr, false);
    move.Animate(true, nullptr, false);
    Frames(6);
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 1.0f);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{10.0f, 20.0f}));
}

TEST_F(TweenPlayerTest, LocalMoveTargetIsTakenIntoTheWorldWhenTheTweenIsMade) {
    engine::GameObject& parent = world_.CreateGameObject("Parent");
    parent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    engine::GameObject& object = world_.CreateGameObject("Moved", &parent.GetTransform());
    object.SetActive(false);
    MoveAnimationPlayer& player = object.AddComponent<MoveAnimationPlayer>();
    player.SetTweenTarget(object);
    player.SetTargetTweenUnit(
        MoveTargetTweenUnit(Unit(0.5f, engine::Ease::Linear), true, {0.0f, 10.0f, 0.0f}));
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(player.InitialPosition(), engine::Vector3::Zero());

    player.Animate(true, nullptr, false);
    // The parent moves after the tween was made: the tween keeps the world place it was given.
    parent.GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
    Frames(6);
    EXPECT_EQ(object.GetTransform().Position(), (engine::Vector3{100.0f, 10.0f, 0.0f}));
}

} // namespace

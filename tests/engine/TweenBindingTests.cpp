#include "engine/tween/TweenBindings.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TweenBindings, MoveReachesTheEndAndUnscaledRunsWhileTimeStandsStill) {
    World world;
    Transform& t = world.CreateGameObject("mover").GetTransform();
    TweenMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    SpriteRenderer& s = world.CreateGameObject("sprite").AddComponent<SpriteRenderer>();
    TweenFade(s, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    world.Time().SetTimeScale(0.0f);
    world.StepSeconds(0.5, 0.05);
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
    EXPECT_NEAR(s.GetColor().a, 0.5f, 0.06f);
    world.Time().SetTimeScale(1.0f);
    world.StepSeconds(1.1, 0.05);
    EXPECT_FLOAT_EQ(t.Position().x, 10.0f);
    EXPECT_FLOAT_EQ(s.GetColor().a, 0.0f);
}

TEST(TweenBindings, DestroyedTargetIsNeverTouchedAndKillByTargetStops) {
    World world;
    GameObject& go = world.CreateGameObject("doomed");
    TweenMove(go.GetTransform(), {5, 5, 0}, 1.0f);
    world.Step(0.1);
    world.Destroy(go);
    world.StepSeconds(1.0, 0.1); // the setter runs against a dead object: ASan would catch a touch

    Transform& t = world.CreateGameObject("kept").GetTransform();
    TweenScale(t, 3.0f, 1.0f);
    EXPECT_EQ(world.Tweens().KillAll(&t), 1);
    world.StepSeconds(1.0, 0.1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

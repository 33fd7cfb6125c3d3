#include "engine/core/World.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;
} // namespace

TEST(RenderLegacyAnimation, OnceClipEndsAndLoopClipKeepsPlaying) {
    World world;
    world.AddSystem<AnimationSystem>();
    GameObject& go = world.CreateGameObject("charge");
    auto& once = go.AddComponent<LegacyAnimation>("Charge", 0.5f, AnimationWrapMode::Once);
    auto& loop = go.AddComponent<LegacyAnimation>("Glow", 0.5f, AnimationWrapMode::Loop);
    std::vector<std::string> finished;
    const Connection c = once.Finished().Connect([&](std::string_view clip) { finished.emplace_back(clip); });

    EXPECT_TRUE(once.IsPlaying("Charge")) << "plays on enable";
    world.StepSeconds(0.4, kFrame);
    EXPECT_TRUE(once.IsPlaying());
    world.StepSeconds(0.2, kFrame);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(finished, (std::vector<std::string>{"Charge"}));
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_LT(loop.Time(), 0.5f);

    // Disabling stops it; enabling plays it again from the start.
    loop.SetEnabled(false);
    EXPECT_FALSE(loop.IsPlaying());
    loop.SetEnabled(true);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FLOAT_EQ(loop.Time(), 0.0f);
}

TEST(RenderLegacyAnimation, WithoutPlayAutomaticallyWaitsForPlay) {
    World world;
    world.AddSystem<AnimationSystem>();
    GameObject& go = world.CreateGameObject("a");
    go.SetActive(false);
    auto& anim = go.AddComponent<LegacyAnimation>("Bounce", 1.0f);
    anim.SetPlayAutomatically(false);
    go.SetActive(true);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FALSE(anim.Play("Missing"));
    EXPECT_TRUE(anim.Play());
    world.StepSeconds(0.5, kFrame);
    EXPECT_NEAR(anim.NormalizedTime(), 0.5f, 0.02f);
}

TEST(RenderParticleSystem, EmitAddsParticlesThatDieAfterTheirLifetime) {
    World world;
    world.AddSystem<AnimationSystem>();
    GameObject& go = world.CreateGameObject("casing");
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.SetPlayOnAwake(false);
    ps.SetStartLifetime(0.5f);
    ps.SetMaxParticles(3);
    go.SetActive(true);

    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
    ps.Emit(1);
    EXPECT_EQ(ps.ParticleCount(), 1);
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying()) << "emitting by hand does not start the effect";
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 3) << "capped";
    world.StepSeconds(0.6, kFrame);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(RenderParticleSystem, OneShotStopsEmittingAfterItsDurationAndEndsWithItsLastParticle) {
    World world;
    world.AddSystem<AnimationSystem>();
    GameObject& go = world.CreateGameObject("smoke");
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.SetLoop(false);
    ps.SetDuration(1.0f);
    ps.SetEmissionRate(10.0f);
    ps.SetBurstCount(4);
    ps.SetStartLifetime(0.5f);
    go.SetActive(true); // plays on awake

    EXPECT_TRUE(ps.IsPlaying());
    world.Step(kFrame);
    EXPECT_EQ(ps.ParticleCount(), 4) << "the burst";
    world.StepSeconds(0.9, kFrame);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_NEAR(ps.ParticleCount(), 5, 1) << "the last half second at 10 per second";
    world.StepSeconds(0.2, kFrame);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "until its particles have died";
    world.StepSeconds(0.5, kFrame);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsStopped());
}

TEST(RenderParticleSystem, StopKeepsOrClearsParticlesAndPlayRestarts) {
    World world;
    world.AddSystem<AnimationSystem>();
    auto& ps = world.CreateGameObject("laser").AddComponent<ParticleSystem>();
    world.StepSeconds(1.0, kFrame);
    const int live = ps.ParticleCount();
    EXPECT_GT(live, 0);

    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    world.StepSeconds(0.5, kFrame);
    EXPECT_EQ(ps.ParticleCount(), live) << "no new ones; the old ones live 5 s";

    ps.Play();
    EXPECT_FLOAT_EQ(ps.Time(), 0.0f);
    ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(RenderParticleSystem, UnscaledEffectPlaysWhileTheGameIsPaused) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        World world;
        world.AddSystem<AnimationSystem>();
        world.Time().SetTimeScale(0.0f);
        auto& ps = world.CreateGameObject("case").AddComponent<ParticleSystem>();
        ps.SetUseUnscaledTime(unscaled);
        world.StepSeconds(1.0, kFrame);
        EXPECT_EQ(ps.ParticleCount() > 0, unscaled);
    }
}

TEST(RenderTrailRenderer, LaysPointsAsItMovesAndForgetsOldOnes) {
    World world;
    world.AddSystem<AnimationSystem>();
    GameObject& go = world.CreateGameObject("rocket");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.SetTime(0.2f);
    trail.SetMinVertexDistance(0.5f);
    for (int i = 0; i < 6; ++i) {
        go.GetTransform().SetPosition({static_cast<float>(i), 0.0f});
        world.Step(kFrame);
    }
    EXPECT_EQ(trail.PositionCount(), 6);
    EXPECT_EQ(trail.Points().back().position, Vector3(5.0f, 0.0f));
    world.Step(kFrame); // still: no new point
    EXPECT_EQ(trail.PositionCount(), 6);
    world.StepSeconds(0.25, kFrame);
    EXPECT_EQ(trail.PositionCount(), 0);

    trail.SetEmitting(false);
    go.GetTransform().SetPosition({9.0f, 0.0f});
    world.Step(kFrame);
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(true);
    world.Step(kFrame);
    EXPECT_EQ(trail.PositionCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST(RenderSpriteRenderer, MaterialValuesBelongToTheMaterialInUse) {
    World world;
    auto& sprite = world.CreateGameObject("part").AddComponent<SpriteRenderer>("enemy_body");
    EXPECT_FLOAT_EQ(sprite.GetMaterialFloat("Intensity"), 0.0f);
    sprite.SetMaterialFloat("Intensity", 0.85f);
    EXPECT_FLOAT_EQ(sprite.GetMaterialFloat(MaterialProperties::PropertyToId("Intensity")), 0.85f);
    sprite.SetMaterialColor("_Color", Color::Red());
    EXPECT_EQ(sprite.GetMaterialColor("_Color"), Color::Red());

    sprite.SetMaterial("Fire");
    EXPECT_FALSE(sprite.Material().HasFloat("Intensity"));
    EXPECT_FLOAT_EQ(sprite.GetMaterialFloat("_Fade", 2.0f), 2.0f);

    EXPECT_TRUE(sprite.IsVisible());
    sprite.SetSprite("");
    EXPECT_FALSE(sprite.IsVisible());
}

// How status effects look on an enemy: the white flash of a hit frame by frame, the row of effect
// icons and how it closes up, which material look is shown as effects come and go, a headshot
// burst that plays on after its enemy is gone, the venom that bubbles off a poisoned enemy, and an
// enemy back from its pool without leftovers.

#include "enemies/EffectsTestWorld.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/PubSubService.h"
#include "enemies/effects/controls/FreezeEffectControl.h"
#include "enemies/effects/controls/HeadshotEffectControl.h"
#include "enemies/effects/controls/ToxicVenomEffectAnimation.h"
#include "enemies/effects/shaders/BlinkOnHitShaderEffect.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EffectsTestWorld;

namespace {

class StatusEffectVisual : public EffectsTestWorld {
protected:
    EnemyController& Still() {
        return Spawn(Template(EnemyType::Bluo, [](EnemyTemplate& t) {
            EnemyStatsSO stats = *t.stats;
            stats.maxHP = 100000;
            stats.moveSpeed = 0.0f;
            t.stats = std::make_shared<const EnemyStatsSO>(stats);
        }));
    }
    static float Intensity(EnemyController& enemy) {
        return Picture(enemy).GetMaterialFloat(BlinkOnHitShaderEffect::Intensity, -1.0f);
    }
    // The x offsets of the row's icons from the row's centre, in order.
    static std::vector<float> RowOffsets(EnemyController& enemy) {
        const float center = enemy.GetTransform().Find("Effects/EffectsRow")->Position().x;
        std::vector<float> offsets;
        for (const EffectControlBase* const effect : Visual(enemy).OrderedEffects()) {
            offsets.push_back(effect->GetTransform().Position().x - center);
        }
        return offsets;
    }
    static std::string Material(EnemyController& enemy) { return Picture(enemy).MaterialName(); }
};

TEST_F(StatusEffectVisual, AHitFlashesWhiteUpAndDownAFrameAStepAndAHitMidwayStartsItAgain) {
    EnemyController& enemy = Still();
    ASSERT_FLOAT_EQ(Intensity(enemy), 0.0f);
    const std::vector<float> expected = {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.85f, 0.70f,
                                         0.55f, 0.40f, 0.25f, 0.10f, 0.0f,  0.0f,  0.0f};
    enemy.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    std::vector<float> seen{Intensity(enemy)};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        Step();
        seen.push_back(Intensity(enemy));
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "frame " << i;
    }

    // Three frames in, a second hit restarts the rise.
    enemy.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    Step();
    Step();
    enemy.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    EXPECT_NEAR(Intensity(enemy), 0.15f, 1e-4f);
}

TEST_F(StatusEffectVisual, RowIconsLineUpCentredOverTheEnemyAndCloseUpWhenOneGoes) {
    EXPECT_NEAR(EnemyEffectsControlVisual::CalculateOrderedElementsLength(3), 1.32f, 1e-5f);
    EXPECT_FLOAT_EQ(EnemyEffectsControlVisual::CalculateOrderedElementsLength(0), 0.0f);

    EnemyController& enemy = Still();
    Effects(enemy).AddEffect(EffectType::BoneBreakerSlow, 0.1f, 5.0f);
    Effects(enemy).AddEffect(EffectType::Freeze, 0.1f, 1.0f);
    Effects(enemy).AddEffect(EffectType::ReloadTaserStun, 0.0f, 5.0f);
    Step();
    std::vector<float> row = RowOffsets(enemy);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_NEAR(row[0], -0.47f, 1e-4f);
    EXPECT_NEAR(row[1], 0.0f, 1e-4f);
    EXPECT_NEAR(row[2], 0.47f, 1e-4f);

    // The freeze in the middle ends: the others close up, centred.
    StepFor(1.1);
    row = RowOffsets(enemy);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_NEAR(row[0], -0.235f, 1e-4f);
    EXPECT_NEAR(row[1], 0.235f, 1e-4f);
    EXPECT_EQ(Visual(enemy).ShownEffect(EffectType::Freeze), nullptr);

    // The icons move with the enemy.
    enemy.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    row = RowOffsets(enemy);
    EXPECT_NEAR(row[0], -0.235f, 1e-4f);

    // Sent again, an effect keeps its one icon.
    Apply(enemy, EffectType::BoneBreakerSlow, 0.1f, 5.0f);
    EXPECT_EQ(RowOffsets(enemy).size(), 2u);
}

TEST_F(StatusEffectVisual, TheLastMaterialLookAppliedShowsAndItsEndBringsBackTheEnemysOwn) {
    const std::string fire = effectService->GetShaderEffectMaterial(EffectType::Flaming);
    const std::string ice = effectService->GetShaderEffectMaterial(EffectType::Freeze);
    const std::string own = effectService->GetShaderEffectMaterial(EffectType::None);
    ASSERT_NE(fire, ice);

    // Burn, then freeze, then the burn ends first: the ice stays until the freeze ends.
    EnemyController& first = Still();
    Apply(first, EffectType::Flaming, 0.0f, 1.0f);
    EXPECT_EQ(Material(first), fire);
    EXPECT_NEAR(Picture(first).GetMaterialFloat("_Fade"), 2.0f, 0.1f) << "the look fades in from 2";
    Apply(first, EffectType::Freeze, 0.2f, 2.0f);
    EXPECT_EQ(Material(first), ice);
    StepFor(1.2);
    EXPECT_EQ(Material(first), ice);
    EXPECT_NEAR(Picture(first).GetMaterialFloat("_Fade"), 1.0f, 1e-4f);
    StepFor(1.0);
    EXPECT_EQ(Material(first), own);
    EXPECT_FLOAT_EQ(Intensity(first), 0.0f);

    // Freeze, then burn, then the freeze ends first: the fire stays until the burn ends.
    EnemyController& second = Still();
    Apply(second, EffectType::Freeze, 0.2f, 1.0f);
    Apply(second, EffectType::Flaming, 0.0f, 2.0f);
    StepFor(1.2);
    EXPECT_EQ(Material(second), fire);
    // A hit while burning does not flash; after the burn it does.
    second.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    Step();
    EXPECT_LE(Intensity(second), 0.0f);
    StepFor(1.0);
    EXPECT_EQ(Material(second), own);
    second.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    EXPECT_NEAR(Intensity(second), 0.15f, 1e-4f);
}

TEST_F(StatusEffectVisual, AHeadshotBurstPlaysItsFullTimeAfterItsEnemyIsGoneThenGoesBackToItsPool) {
    EnemyController& enemy = Still();
    enemy.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    const PoolTemplateRef burstTemplate = (*effectService)[EffectType::Headshot];
    ASSERT_TRUE(burstTemplate);
    Apply(enemy, EffectType::Headshot, std::numeric_limits<float>::infinity(), 0.0f);
    ASSERT_FALSE(enemy.GetGameObject().ActiveSelf()) << "killed and pooled";

    std::vector<HeadshotEffectControl*> bursts;
    for (HeadshotEffectControl* const burst : world.FindObjectsOfType<HeadshotEffectControl>()) {
        bursts.push_back(burst);
    }
    ASSERT_EQ(bursts.size(), 1u);
    HeadshotEffectControl& burst = *bursts[0];
    EXPECT_TRUE(burst.GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(burst.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(burst.GetTransform().Parent(), nullptr) << "left in the world";

    // Real time counts: a stopped game does not hold it.
    world.Time().SetTimeScale(0.0f);
    const double played = burst.AnimDuration();
    StepFor(played - 0.1);
    EXPECT_TRUE(burst.GetGameObject().ActiveInHierarchy());
    StepFor(0.15);
    EXPECT_FALSE(burst.GetGameObject().ActiveSelf());
    EXPECT_EQ(PoolingService::IdleCount(burstTemplate), 1u);
}

TEST_F(StatusEffectVisual, APoisonedEnemyBubblesWithVenomThatMovesWithItAndGoesWithItsEffect) {
    EnemyController& enemy = Still();
    Apply(enemy, EffectType::ToxicVenom, 1.0f, 1.2f);
    auto* const venom =
        dynamic_cast<ToxicVenomEffectAnimation*>(Visual(enemy).ShownEffect(EffectType::ToxicVenom));
    ASSERT_NE(venom, nullptr);
    const engine::ParticleSystem* const bubbles = venom->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->IsPlaying());
    StepFor(0.5);
    EXPECT_GT(bubbles->ParticleCount(), 0);
    EXPECT_TRUE(Visual(enemy).OrderedEffects().empty()) << "round the enemy, not in the icon row";
    enemy.GetTransform().SetPosition({3.0f, -2.0f, 0.0f});
    EXPECT_NEAR(venom->GetTransform().Position().x, 3.0f, 0.5f) << "it moves with its enemy";

    StepFor(0.9);
    EXPECT_EQ(Visual(enemy).ShownEffect(EffectType::ToxicVenom), nullptr);
    EXPECT_FALSE(venom->GetGameObject().ActiveSelf()) << "back in its pool when the poison ends";
}

TEST_F(StatusEffectVisual, AnEnemyBackFromItsPoolShowsNoLeftoversAndItsOwnLookAndTheRunsEndEmptiesThePools) {
    EnemyController& enemy = Still();
    Apply(enemy, EffectType::Freeze, 0.5f, 10.0f);
    Apply(enemy, EffectType::BoneBreakerSlow, 0.1f, 10.0f);
    enemy.AttachedEnemyDamageable()->OnGotProjectileDamage.Invoke();
    FreezeEffectControl* const ice =
        dynamic_cast<FreezeEffectControl*>(Visual(enemy).ShownEffect(EffectType::Freeze));
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->IsPulsing());
    const PoolTemplateRef iceTemplate = (*effectService)[EffectType::Freeze];

    enemy.ReturnEnemyToPool();
    EXPECT_FALSE(ice->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ice->IsPulsing());
    EXPECT_EQ(PoolingService::IdleCount(iceTemplate), 1u);

    enemy.GetGameObject().SetActive(true);
    enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    enemy.InitializeEnemy(nullptr);
    Step();
    EXPECT_TRUE(Visual(enemy).OrderedEffects().empty());
    EXPECT_EQ(Visual(enemy).ShownEffect(EffectType::Freeze), nullptr);
    EXPECT_EQ(Material(enemy), effectService->GetShaderEffectMaterial(EffectType::None));
    EXPECT_FLOAT_EQ(Intensity(enemy), 0.0f);

    // A new freeze takes the pooled icon again; at the run's end the idle ones are destroyed.
    Apply(enemy, EffectType::Freeze, 0.5f, 0.1f);
    EXPECT_EQ(Visual(enemy).ShownEffect(EffectType::Freeze), ice);
    StepFor(0.2);
    EXPECT_EQ(PoolingService::IdleCount(iceTemplate), 1u);
    PubSubService::Publish(GameplaySessionFinishedEvent());
    Step();
    EXPECT_EQ(PoolingService::IdleCount(iceTemplate), 0u);
}

} // namespace

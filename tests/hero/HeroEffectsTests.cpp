// The hero's side effects: the damage flash, the level-up effect, the range ring's pulse, the revive
// blast, the standing-still bonus, the tutorial tooltip and the "Dodge" text.

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/DamageAnimatorController.h"
#include "hero/HeroModelVisualEffects.h"
#include "hero/HeroReviveEvent.h"
#include "hero/HeroReviveService.h"
#include "hero/HeroSpotAttackControl.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"
#include "hero/HeroTestWorld.h"
#include "weapons/HeroRangePulse.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexium;
using hero_test::HeroTestWorld;
using hero_test::PlainStats;

namespace {

// Checks the effects by what shows on the scene objects and by the state of their components,
// stepping the world to just before and just after the moments that matter. Hero() creates the
// hero on first use, so a test can first put a hero with other stats into hero_. A test that
// raises an event without having used the hero yet calls Hero() beforehand, so that the hero's
// components are there to react.
class HeroEffectsTest : public HeroTestWorld {
protected:
    HeroController& Hero() {
        if (hero_ == nullptr) {
            hero_ = &CreateHero();
            Advance(0.02);
        }
        return *hero_;
    }
    engine::GameObject& Child(const char* path) { return Hero().GetTransform().Find(path)->GetGameObject(); }
    engine::SpriteRenderer& Model() { return *Child("Model").GetComponent<engine::SpriteRenderer>(); }
    DamageAnimatorController& Flash() { return *Hero().GetComponent<DamageAnimatorController>(); }
    HeroSpotAttackControl& Spot() { return *Hero().GetComponent<HeroSpotAttackControl>(); }
    HeroRangePulse& Ring() { return *Hero().ShootRange(); }
    // Real time runs with game time here; steps of one physics step.
    void RealTime(double seconds) { Advance(seconds); }

    HeroController* hero_ = nullptr;
};

TEST_F(HeroEffectsTest, TheFlashLastsPointThreeSixSecondsOfRealTimeAfterTheLastHit) {
    HeroDamageable& damageable = *Hero().AttachedHeroDamageable();
    const engine::Animator& animator = *Child("Model/DamageFlash").GetComponent<engine::Animator>();
    EXPECT_FALSE(animator.Enabled());
    damageable.TakeOuterDamage(5, "", WorldTextType::HeroDamaged);
    EXPECT_TRUE(Flash().IsFlashing());
    EXPECT_TRUE(animator.Enabled());
    EXPECT_NE(Model().GetColor(), engine::Color::White()) << "the model is tinted";
    RealTime(0.2);
    damageable.TakeOuterDamage(5, "", WorldTextType::HeroDamaged);
    RealTime(0.3);
    EXPECT_TRUE(Flash().IsFlashing()) << "0.5 s after the first hit, 0.3 s after the second";
    // Comes to 0.38 seconds after the second hit, just past 0.36. Counted from the first hit, the
    // flash would have ended before the check above, so a new hit restarts the time.
    RealTime(0.08);
    EXPECT_FALSE(Flash().IsFlashing());
    EXPECT_FALSE(animator.Enabled());
    EXPECT_EQ(Model().GetColor(), engine::Color::White()) << "the look is restored";

    // Real time: a stopped game does not hold the flash.
    damageable.TakeOuterDamage(5, "", WorldTextType::HeroDamaged);
    World().Time().SetTimeScale(0.0f);
    World().StepSeconds(0.4, 0.02);
    EXPECT_FALSE(Flash().IsFlashing());
}

TEST_F(HeroEffectsTest, EachLevelUpShowsTheEffectForHalfASecondAndTheFirstWaitToEndHidesIt) {
    Hero();
    engine::GameObject& effect = Child("LevelUpEffect");
    EXPECT_FALSE(effect.ActiveSelf());
    levelUp->RaisedEvent(1);
    EXPECT_TRUE(effect.ActiveSelf());
    RealTime(0.3);
    levelUp->RaisedEvent(2);
    // Now 0.52 seconds after the first level-up, but only 0.22 after the second: a second level-up
    // does not extend the effect.
    RealTime(0.22);
    EXPECT_FALSE(effect.ActiveSelf()) << "the first wait ended";

    // Real time: the level-up's pick stops the run, and the effect still goes.
    RealTime(0.3);
    // The wait of the second level-up ends 0.5 seconds after it, at 0.8. This one comes at 0.82;
    // any earlier than 0.8, and that old wait would hide the effect before the check at 0.48.
    levelUp->RaisedEvent(3);
    World().Time().SetTimeScale(0.0f);
    World().StepSeconds(0.48, 0.02);
    EXPECT_TRUE(effect.ActiveSelf());
    World().StepSeconds(0.04, 0.02);
    EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(HeroEffectsTest, TheRingPulsesToItsNewSizeGrowingThenFadingItsGlowInGameTime) {
    HeroRangePulse& ring = Ring();
    engine::SpriteRenderer& glow = *Child("ShootArea/Glow").GetComponent<engine::SpriteRenderer>();
    const float start = ring.GetTransform().LocalScale().x;
    ring.SetRange(start + 0.005f);
    EXPECT_FALSE(ring.IsPulsing()) << "a change below 0.01 changes nothing";
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, start);

    ring.SetRange(start + 2.0f);
    // Almost half of the grow phase of 0.9 seconds. The limits do not fix the exact curve, but
    // they rule out a jump to the end and a ring that has hardly moved.
    Advance(0.44);
    const float midway = ring.GetTransform().LocalScale().x;
    EXPECT_GT(midway, start + 0.5f);
    EXPECT_LT(midway, start + 2.0f);
    EXPECT_GT(glow.GetColor().a, 0.3f);
    Advance(0.48);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, start + 2.0f) << "the grow phase lasts 0.9 s";
    EXPECT_NEAR(glow.GetColor().a, 1.0f, 0.05f);
    // The glow fades once the growing ends. It is still near 1 at 0.92 seconds, near a half at
    // 1.42 and gone at 1.94, which fits a fade of about one second.
    Advance(0.5);
    EXPECT_NEAR(glow.GetColor().a, 0.5f, 0.06f);
    Advance(0.52);
    EXPECT_FALSE(ring.IsPulsing());
    EXPECT_FLOAT_EQ(glow.GetColor().a, 0.0f);

    // A pulse started during another goes from where the ring is.
    ring.SetRange(start);
    Advance(0.3);
    const float part = ring.GetTransform().LocalScale().x;
    // The ring is still on its way down from start + 2 to start. Finishing the old pulse at once
    // would put it at start, below part, and skipping to the new target would put it far above;
    // after 0.04 seconds it may only have moved a little.
    ring.SetRange(start + 4.0f);
    Advance(0.04);
    EXPECT_GT(ring.GetTransform().LocalScale().x, part - 0.01f);
    EXPECT_LT(ring.GetTransform().LocalScale().x, part + 0.6f);

    // Game time: a stopped game holds the pulse.
    const float held = ring.GetTransform().LocalScale().x;
    World().Time().SetTimeScale(0.0f);
    World().StepSeconds(0.5, 0.02);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, held);
}

TEST_F(HeroEffectsTest, TheReviveBlastKillsTheOrdinaryEnemiesAroundTheHeroButNotElitesOrBosses) {
    engine::GameObject& services = World().CreateGameObject("Revive");
    HeroReviveService& blast = services.AddComponent<HeroReviveService>();
    // The service is initialised and the hero created before the event is published, since the
    // enemies are checked right after it, without a step.
    blast.InitializeService();
    Hero();
    std::vector<EnemyDamageable*> ordinary;
    for (const engine::Vector2 at :
         {engine::Vector2{1.0f, 0.0f}, engine::Vector2{-1.0f, 0.5f}, engine::Vector2{0.0f, -1.5f}}) {
        ordinary.push_back(&SpawnEnemy(at, 1, EnemyDamageType::Melee, 100.0f));
    }
    // The elite and the boss stand about 1.41 units away, inside the two units of the blast, so it
    // is their kind that spares them and not the distance.
    const EnemyDamageable& elite = SpawnEnemy({1.0f, 1.0f}, 1, EnemyDamageType::Melee, 100.0f, false, true);
    const EnemyDamageable& boss = SpawnEnemy({-1.0f, -1.0f}, 1, EnemyDamageType::Melee, 100.0f, true);
    const EnemyDamageable& far = SpawnEnemy({4.0f, 0.0f}, 1, EnemyDamageType::Melee, 100.0f);
    Advance(0.1);

    PubSubService::Publish(HeroReviveEvent{});
    for (const EnemyDamageable* const enemy : ordinary) {
        EXPECT_TRUE(enemy->IsDead());
    }
    EXPECT_FALSE(elite.IsDead());
    EXPECT_FALSE(boss.IsDead());
    EXPECT_FALSE(far.IsDead()) << "beyond the two units";
}

TEST_F(HeroEffectsTest, StandingStillHalfASecondSwitchesTheBonusOnAndOneCheckOfMovingSwitchesItOff) {
    HeroMovementController& movement = *Hero().MovementController();
    int announcements = 0;
    PubSubService::RegisterListener<HeroSpotEffectStateChangedEvent>(token,
                                                                     [&announcements] { ++announcements; });
    Weapon& weapon = *Hero().MainHandWeapon();
    const float normal = weapon.IntervalBetweenRounds();
    // Moving first clears the count, so the half second runs from the stop just below.
    movement.SetIsMoving(true);
    Advance(0.2);
    movement.SetIsMoving(false);
    Advance(0.44);
    EXPECT_FALSE(Spot().Activated()) << "0.45 s still";
    // Now 0.54 seconds still. The bonus has to switch on between the check at 0.44 and this one,
    // and it cuts the interval between rounds to 0.8 of its normal length.
    Advance(0.1);
    EXPECT_TRUE(Spot().Activated());
    EXPECT_EQ(announcements, 1);
    EXPECT_FLOAT_EQ(weapon.IntervalBetweenRounds(), normal * 0.8f);

    movement.SetIsMoving(true);
    Advance(0.12);
    EXPECT_FALSE(Spot().Activated());
    EXPECT_FLOAT_EQ(weapon.IntervalBetweenRounds(), normal);
    movement.SetIsMoving(false);
    Advance(0.42);
    EXPECT_FALSE(Spot().Activated()) << "the count starts again";
    // Each check resumes on the first frame at or past its tenth of a second.
    Advance(0.2);
    EXPECT_TRUE(Spot().Activated());

    // Game time: standing still while the run is stopped counts for nothing.
    movement.SetIsMoving(true);
    Advance(0.12);
    // If the bonus were still on, the checks after the stop would prove nothing, so the test ends
    // here.
    ASSERT_FALSE(Spot().Activated());
    movement.SetIsMoving(false);
    World().Time().SetTimeScale(0.0f);
    // Two seconds would be four times the needed wait. Once time runs again, 0.44 seconds are
    // still not enough, so nothing was saved up during the stop.
    World().StepSeconds(2.0, 0.02);
    EXPECT_FALSE(Spot().Activated());
    World().Time().SetTimeScale(1.0f);
    Advance(0.44);
    EXPECT_FALSE(Spot().Activated());
    Advance(0.2);
    EXPECT_TRUE(Spot().Activated());
}

TEST_F(HeroEffectsTest, TheBonusReachesBothWeaponsAndItsChecksStartAgainAfterARevive) {
    Hero().EquipAdditionalWeapon(5);
    Advance(0.62);
    ASSERT_TRUE(Spot().Activated());
    // Each weapon is compared with the interval from its own config, so the bonus must reach both
    // and be applied once: twice would give a factor of 0.64.
    for (const engine::Ref<Weapon>& weapon : Hero().WeaponsContainer().GetAllWeapons()) {
        EXPECT_FLOAT_EQ(weapon->IntervalBetweenRounds(),
                        weapon->WeaponData()->IntervalBetweenRounds() * 0.8f);
    }

    HeroDamageable& damageable = *Hero().AttachedHeroDamageable();
    damageable.TakeOuterDamage(100000, "", WorldTextType::HeroDamaged);
    ASSERT_TRUE(damageable.IsDead());
    Advance(0.2);
    EXPECT_FALSE(Spot().IsChecking()) << "the checks end with the death";
    EXPECT_TRUE(Spot().Activated()) << "the bonus keeps its state";
    // The bonus is still on from before the death. The revive only starts the checks again, and
    // the first one that finds the hero moving ends it.
    PubSubService::Publish(HeroReviveEvent{});
    EXPECT_TRUE(Spot().IsChecking()) << "a revived hero is checked again";
    Hero().MovementController()->SetIsMoving(true);
    Advance(0.12);
    EXPECT_FALSE(Spot().Activated());
}

TEST_F(HeroEffectsTest, TheTooltipShowsWhenTheTutorialAsksAndGoesAtTheNextLevelUp) {
    Hero();
    engine::GameObject& tooltip = Child("Tooltip");
    EXPECT_FALSE(tooltip.ActiveSelf());
    startTutorial->RaiseEvent(0);
    EXPECT_TRUE(tooltip.ActiveSelf());
    levelUp->RaisedEvent(1);
    EXPECT_FALSE(tooltip.ActiveSelf());
}

TEST_F(HeroEffectsTest, DodgeShowsOnlyWhenTheDodgeKeptOffAHitThatWouldHaveLanded) {
    // Set directly, so that Hero() finds this hero with its dodge chance of 100 and does not
    // create one with the default stats.
    hero_ = &CreateHero(PlainStats(100.0f));
    Advance(0.02);
    // Touching the hero, but not ready to attack for a long while: a hundred rolls, nothing dodged.
    SpawnEnemy({0.3f, 0.0f}, 10, EnemyDamageType::Melee, 1000.0f);
    Advance(2.0);
    EXPECT_EQ(Texts("Dodge"), 0);
    EXPECT_EQ(Hero().AttachedHeroDamageable()->HP().Value(), 100);

    // Ready after 0.3 seconds, so it strikes within the second that follows. The number of dodges
    // is left open; there must be at least one, and no health may be lost.
    SpawnEnemy({-0.3f, 0.0f}, 10, EnemyDamageType::Melee, 0.3f);
    Advance(1.0);
    EXPECT_GT(Texts("Dodge"), 0) << "a ready enemy's hit is dodged";
    EXPECT_EQ(Hero().AttachedHeroDamageable()->HP().Value(), 100);
}

} // namespace

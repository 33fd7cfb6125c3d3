// The bars over the hero: health and shield drains, reload fills, one reload bar per weapon, and the
// pulse of the standing-still bonus.

#include "core/events/PubSubService.h"
#include "hero/ChangeShieldEvent.h"
#include "hero/HPBarController.h"
#include "hero/HeroCdBar.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"
#include "hero/HeroTestWorld.h"

#include <gtest/gtest.h>

using namespace vexium;
using hero_test::HeroTestWorld;

namespace {

// Drives the bars over a hero and reads the result back from the scene: a test causes a hit, a
// shield event or a reload, steps the world, and compares the x scale of the bar's Fill object,
// where 1 is a full bar. The constructor creates the hero and runs 0.02 seconds before the test
// body, so each test starts from bars that are set up. hero_ is a plain pointer into the test
// world and is not deleted here.
class HeroBarsTest : public HeroTestWorld {
protected:
    HeroBarsTest() {
        hero_ = &CreateHero();
        Advance(0.02);
    }
    float FillX(const char* path) {
        return hero_->GetTransform().Find(path)->GetGameObject().GetTransform().LocalScale().x;
    }
    HeroCdBar& CdBar(int index) {
        return *hero_->GetTransform()
                    .Find(index == 0 ? "HealthBar/CdBar0" : "HealthBar/CdBar1")
                    ->GetGameObject()
                    .GetComponent<HeroCdBar>();
    }
    HeroDamageable& Damageable() { return *hero_->AttachedHeroDamageable(); }

    HeroController* hero_ = nullptr;
};

TEST_F(HeroBarsTest, HalfTheHealthDrainsInHalfASecondOfGameTimeAndAHealJumpsUpAtOnce) {
    EXPECT_FLOAT_EQ(FillX("HealthBar/HpBar/Fill"), 1.0f);
    Damageable().TakeOuterDamage(50, "", WorldTextType::HeroDamaged);
    // Half the bar over 0.5 seconds gives 1 - 0.24 = 0.76 here. The tolerance of 0.021 lets the
    // result be one step of 0.02 early or late.
    Advance(0.24);
    EXPECT_NEAR(FillX("HealthBar/HpBar/Fill"), 0.76f, 0.021f);
    World().Time().SetTimeScale(0.0f);
    World().StepSeconds(1.0, 0.02);
    EXPECT_NEAR(FillX("HealthBar/HpBar/Fill"), 0.76f, 0.021f) << "the drain waits while time stands still";
    World().Time().SetTimeScale(1.0f);
    Advance(0.3);
    EXPECT_NEAR(FillX("HealthBar/HpBar/Fill"), 0.5f, 0.021f) << "it stops at the target, within a step";

    Damageable().TakeOuterDamage(30, "", WorldTextType::HeroDamaged);
    Advance(0.1);
    // The drain toward 0.2 (50 - 30 = 20 health) is still running here. The new value has to
    // replace it, or the bar would sink again during the half second that follows.
    Damageable().HP().SetValue(90);
    EXPECT_FLOAT_EQ(FillX("HealthBar/HpBar/Fill"), 0.9f) << "a heal during a drain shows at once";
    Advance(0.5);
    EXPECT_FLOAT_EQ(FillX("HealthBar/HpBar/Fill"), 0.9f);
}

TEST_F(HeroBarsTest, TheShieldBarFollowsTheShieldEvents) {
    EXPECT_FLOAT_EQ(FillX("HealthBar/ShieldBar/Fill"), 0.0f);
    // A rising shield shows without a step of the world; the fall to 10 of 20 below takes time.
    PubSubService::Publish(ChangeShieldEvent(20, 20));
    EXPECT_FLOAT_EQ(FillX("HealthBar/ShieldBar/Fill"), 1.0f);
    PubSubService::Publish(ChangeShieldEvent(10, 20));
    Advance(0.6);
    EXPECT_NEAR(FillX("HealthBar/ShieldBar/Fill"), 0.5f, 0.021f);
}

TEST_F(HeroBarsTest, AReloadFillsItsBarOverItsDurationAndAReloadOfZeroShowsItFull) {
    weaponChannels.wpCooldown->RaiseEvent(1.0f, 0);
    Advance(0.5);
    EXPECT_NEAR(FillX("HealthBar/CdBar0/Fill"), 0.5f, 0.04f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(FillX("HealthBar/CdBar0/Fill"), 1.0f);
    // This reload is only about a tenth done when the zero duration arrives, so the full bar comes
    // from that event.
    weaponChannels.wpCooldown->RaiseEvent(2.0f, 0);
    Advance(0.2);
    weaponChannels.wpCooldown->RaiseEvent(0.0f, 0);
    EXPECT_FLOAT_EQ(FillX("HealthBar/CdBar0/Fill"), 1.0f) << "a cancelled reload shows a full bar";
    weaponChannels.wpCooldown->RaiseEvent(1.0f, 7);
    Advance(0.1); // an index without a bar changes nothing
}

TEST_F(HeroBarsTest, ThereIsOneReloadBarPerHeldWeapon) {
    EXPECT_TRUE(CdBar(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(CdBar(1).GetGameObject().ActiveSelf()) << "the first equip showed one bar";
    hero_->EquipAdditionalWeapon(5);
    EXPECT_TRUE(CdBar(1).GetGameObject().ActiveSelf());
}

TEST_F(HeroBarsTest, TheStandingStillBonusMakesTheShownReloadBarsPulse) {
    PubSubService::Publish(HeroSpotEffectStateChangedEvent(true));
    EXPECT_TRUE(CdBar(0).IsAnimating());
    EXPECT_FALSE(CdBar(1).IsAnimating()) << "a hidden bar stays still";
    Advance(0.25);
    EXPECT_NE(CdBar(0).BarSpriteRenderer()->GetColor(), engine::Color::White());
    // White must be back as soon as the bonus ends, with no step in between.
    PubSubService::Publish(HeroSpotEffectStateChangedEvent(false));
    EXPECT_FALSE(CdBar(0).IsAnimating());
    EXPECT_EQ(CdBar(0).BarSpriteRenderer()->GetColor(), engine::Color::White());
}

} // namespace

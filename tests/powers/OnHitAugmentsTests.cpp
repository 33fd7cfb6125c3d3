// The augments that may put a status effect on the enemy a hero hit strikes: which enemies each
// spares, the effect and its value each sends, and the burn's split into ticks.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "powers/bonebreaker/BoneBreakerAugmentControl.h"
#include "powers/firedamage/FireDamageAugmentControl.h"
#include "powers/headshot/HeadshotAugmentControl.h"
#include "powers/icerounds/IceRoundsAugmentControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Fixture for augments built without a hero. A test adds an augment with Augment, gives it a
// config, then calls Start. Hit publishes the hit event itself, so no projectile has to fly, and
// Effect reads what the struck enemy then carries.
class OnHitAugments : public hero_test::HeroTestWorld {
protected:
    template <class Control> Control& Augment() {
        Control& control = World().CreateGameObject("Augment").AddComponent<Control>();
        return control;
    }
    // The config must be set before this call, since the augment takes its values from it. Level 1
    // picks the first unit, and the tests' lists hold just one, whose chance of 1 makes each hit
    // proc without luck.
    template <class Control> static void Start(Control& control) {
        control.InitializeAugment();
        control.UpdateAugment(1, false);
        control.ActivateAugment();
    }
    EnemyDamageable& Enemy(bool isBoss = false, bool isMiniBoss = false, bool isElite = false) {
        EnemyDamageable& enemy = SpawnEnemy({5.0f, 0.0f}, 0, EnemyDamageType::Melee, 1000.0f);
        enemy.SetTemplateFlags(isBoss, isMiniBoss, isElite);
        return enemy;
    }
    // A hit, and the frame in which the effects it sent start.
    void Hit(EnemyDamageable& enemy) {
        PubSubService::Publish(GotProjectileDamageEvent(enemy));
        Advance(0.02);
    }
    // Null means that no effect of this type is active, so the tests use one lookup both for an
    // effect's presence and for its value and time.
    static const ActiveEffectCell* Effect(const EnemyDamageable& enemy, EffectType type) {
        return enemy.EffectsControl()->ActiveEffect(type);
    }
};

TEST(FireDamageTicks, TheBurnIsSplitIntoRoundedTicksAndAToShortBurnIsRefused) {
    struct Case {
        float duration;
        float damageAmount;
        int tickDamage;
    };
    // A tick lasts 0.2 s and both roundings take a half to the even number. 50 over 3 s is 15
    // ticks of 3.33, so 3; 7.5 gives 0.5, so 0; 52.5 gives 3.5, so 4. For 0.3 s the 1.5 ticks
    // become 2, so 10 splits into 5 and 5; for 0.11 s the 0.55 becomes one tick with all 4.
    for (const Case c : {Case{3.0f, 50.0f, 3}, Case{3.0f, 7.5f, 0}, Case{3.0f, 52.5f, 4},
                         Case{0.3f, 10.0f, 5}, Case{0.11f, 4.0f, 4}}) {
        EXPECT_EQ(FireDamageConfigSo::TickDamage(c.duration, c.damageAmount), c.tickDamage)
            << c.damageAmount << " over " << c.duration << " s";
    }
    // Just the duration varies between the files, so a throw can be put down to it; the load at
    // 0.11 s shows that the rest of the file is accepted.
    const auto file = [](float duration) {
        return nlohmann::json{
            {"duration", duration},
            {"fireDamageAugmentUnits", {{{"weaponDamageModifier", 1.0}, {"fireDamageChance", 1.0}}}}};
    };
    // 0.1 s is half a tick, which rounds to the even 0: there would be no tick to divide the
    // damage by. 0.11 s is just enough for one.
    EXPECT_THROW(FireDamageConfigSo::FromJson(file(0.1f)), std::exception);
    EXPECT_THROW(FireDamageConfigSo::FromJson(file(0.0f)), std::exception);
    EXPECT_FLOAT_EQ(FireDamageConfigSo::FromJson(file(0.11f)).Duration(), 0.11f);
}

TEST_F(OnHitAugments, HeadshotKillsAnOrdinaryEnemyAndSparesBossesMiniBossesElitesAndTheProtected) {
    HeadshotAugmentControl& headshot = Augment<HeadshotAugmentControl>();
    headshot.SetHeadshotAugmentConfig(
        std::make_shared<const HeadshotAugmentConfigSo>(std::vector<float>{1.0f}));
    Start(headshot);
    struct Case {
        bool isBoss;
        bool isMiniBoss;
        bool isElite;
        bool isProtected;
        bool dies;
    };
    // Each spared case sets exactly one flag, so a failure names the rule that broke. The first
    // case, with none set, shows that the same hit does kill.
    for (const Case c : {Case{false, false, false, false, true}, Case{true, false, false, false, false},
                         Case{false, true, false, false, false}, Case{false, false, true, false, false},
                         Case{false, false, false, true, false}}) {
        EnemyDamageable& enemy = Enemy(c.isBoss, c.isMiniBoss, c.isElite);
        enemy.SetUnavailableToKillByEvents(c.isProtected);
        Hit(enemy);
        Advance(0.02);
        // A killed enemy may show it by its dead state or by an object already switched off, so
        // either counts as dying.
        EXPECT_EQ(enemy.IsDead() || !enemy.GetGameObject().ActiveSelf(), c.dies)
            << "boss " << c.isBoss << ", mini-boss " << c.isMiniBoss << ", elite " << c.isElite
            << ", protected " << c.isProtected;
    }
}

TEST_F(OnHitAugments, IceRoundsFreezesBossesOnlyWhenItsTuningSaysSo) {
    // Each pass builds its own augment and fresh enemies, so no freeze from the first pass can be
    // mistaken for one of the second.
    for (const bool bossesApply : {false, true}) {
        IceRoundsAugmentControl& ice = Augment<IceRoundsAugmentControl>();
        // The unit's 1.5 is the freeze time read back below, and its 1.0 makes the proc certain.
        ice.SetIceRoundsAugmentConfig(std::make_shared<const IceRoundsAugmentConfigSo>(
            bossesApply, std::vector<IceRoundsConfigUnit>{{1.5f, 1.0f}}));
        Start(ice);
        EnemyDamageable& ordinary = Enemy();
        EnemyDamageable& boss = Enemy(true);
        EnemyDamageable& miniBoss = Enemy(false, true);
        Hit(ordinary);
        Hit(boss);
        Hit(miniBoss);
        ASSERT_NE(Effect(ordinary, EffectType::Freeze), nullptr);
        // Three hits of 0.02 s each have passed by now, so up to 0.06 s of the freeze may be gone;
        // the margin of 0.1 covers that.
        EXPECT_NEAR(Effect(ordinary, EffectType::Freeze)->timeRemain, 1.5f, 0.1f);
        EXPECT_EQ(Effect(boss, EffectType::Freeze) != nullptr, bossesApply);
        // Mini-bosses have no setting of their own here: the flag for bosses decides for them too.
        EXPECT_EQ(Effect(miniBoss, EffectType::Freeze) != nullptr, bossesApply);
        // Without this the augment of the first pass would still hear the hits of the second, and
        // the result would no longer rest on one config.
        ice.DeactivateAugment();
    }
}

TEST_F(OnHitAugments, FireAndBoneBreakerStrikeBossesTooAndADeactivatedAugmentNoLonger) {
    FireDamageAugmentControl& fire = Augment<FireDamageAugmentControl>();
    // The unit's 0.5 is the share of the weapon damage that becomes the burn, spread over the 3 s
    // given first.
    fire.SetFireDamageConfig(
        std::make_shared<const FireDamageConfigSo>(3.0f, std::vector<FireDamageAugmentUnit>{{0.5f, 1.0f}}));
    Start(fire);
    BoneBreakerAugmentControl& bones = Augment<BoneBreakerAugmentControl>();
    bones.SetBreakerConfig(
        std::make_shared<const BoneBreakerConfigSo>(1.0f, std::vector<BoneBreakerConfigUnit>{{0.4f, 1.0f}}));
    Start(bones);

    // Both augments are active at once, so this one hit has to start two separate effects on the
    // same boss.
    EnemyDamageable& boss = Enemy(true);
    Hit(boss);
    // Without a hero the augment's damage is the default 60: a burn of 30 in 15 ticks of 2.
    EXPECT_FLOAT_EQ(fire.DamageAmount(), 30.0f);
    const ActiveEffectCell* const burn = Effect(boss, EffectType::Flaming);
    ASSERT_NE(burn, nullptr);
    // The effect carries the damage of one tick, not of the whole burn: 30 / 15 = 2.
    EXPECT_FLOAT_EQ(burn->value, 2.0f);
    const ActiveEffectCell* const slow = Effect(boss, EffectType::BoneBreakerSlow);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->value, 0.4f);
    EXPECT_NEAR(slow->timeRemain, 1.0f, 0.1f);

    fire.DeactivateAugment();
    bones.DeactivateAugment();
    // A new enemy is needed, because the boss may still carry the 3 s burn from the first hit,
    // which would hide whether the second sent anything.
    EnemyDamageable& later = Enemy();
    Hit(later);
    EXPECT_EQ(Effect(later, EffectType::Flaming), nullptr);
    EXPECT_EQ(Effect(later, EffectType::BoneBreakerSlow), nullptr);
}

} // namespace

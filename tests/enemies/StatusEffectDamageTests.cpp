// What the status effects do to an enemy's health: the burn's ticks (a refresh keeps its first
// damage), the one-time hit and the headshot's lethal one, the venom's pulses, and a pooled enemy
// that comes back clean.

#include "enemies/EffectsTestWorld.h"

#include "core/events/PubSubService.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/events/ApplyToxicVenomEffectEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EffectsTestWorld;

namespace {

constexpr double kFrame = 0.02;

class StatusEffectDamage : public EffectsTestWorld {
protected:
    StatusEffectDamage() {
        channels.eventWorldText->event.AddListener(
            token, [this](const void*, const EventWorldTextConfig& text) {
                stamped.push_back({world.Time().Time(), text.Type, text.Value});
            });
        channels.enemyDied->event.AddListener(token, [this](const void*, const EventEnemyDiedConfig& died) {
            deathReasons.push_back(died.EnemyDeathReasonType);
        });
    }

    // A still Bluo with plenty of health.
    EnemyController& Target(int maxHP = 1000) {
        return Spawn(Template(EnemyType::Bluo, [maxHP](EnemyTemplate& t) {
            EnemyStatsSO stats = *t.stats;
            stats.maxHP = maxHP;
            stats.moveSpeed = 0.0f;
            t.stats = std::make_shared<const EnemyStatsSO>(stats);
        }));
    }
    struct StampedText {
        double at;
        WorldTextType type;
        std::string value;
    };
    std::vector<double> TimesOf(WorldTextType type) const {
        std::vector<double> times;
        for (const StampedText& text : stamped) {
            if (text.type == type) {
                times.push_back(text.at);
            }
        }
        return times;
    }

    std::vector<StampedText> stamped;
    std::vector<EnemyDeathReasonType> deathReasons;
};

TEST_F(StatusEffectDamage, ABurnTicksWithinASecondOfItsStartThenEveryFifthOfASecondUntilItEnds) {
    EnemyController& enemy = Target();
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    StepFor(0.5);
    const double sent = world.Time().Time();
    Apply(enemy, EffectType::Flaming, 2.6f, 2.0f);
    StepFor(3.0);

    const std::vector<double> ticks = TimesOf(WorldTextType::Burn);
    // A wait ends on the first frame at or past its time, so a tick may come a frame late.
    ASSERT_GE(ticks.size(), 7u);
    // The tick routine rests a second at a time while nothing burns, from the enemy's life's start.
    EXPECT_GE(ticks.front(), 1.0 - 1e-6);
    EXPECT_LE(ticks.front(), 1.0 + kFrame + 1e-6);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], 0.2 - 1e-6) << "tick " << i;
        EXPECT_LE(ticks[i] - ticks[i - 1], 0.2 + kFrame + 1e-6) << "tick " << i;
    }
    // No tick after the burn's two seconds.
    EXPECT_LE(ticks.back(), sent + 0.02 + 2.0 + 0.02);
    // Each tick takes the truncated damage, shown as such.
    EXPECT_EQ(damageable.HP().Value(), 1000 - 2 * static_cast<int>(ticks.size()));
    for (const StampedText& text : stamped) {
        if (text.type == WorldTextType::Burn) {
            EXPECT_EQ(text.value, "-2");
        }
    }
}

TEST_F(StatusEffectDamage, ARefreshedBurnLastsFromItsLastSendingAtItsFirstDamageAndItsKillIsByFire) {
    EnemyController& enemy = Target(1000);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Apply(enemy, EffectType::Flaming, 3.0f, 1.5f);
    StepFor(1.0);
    const double refreshed = world.Time().Time();
    Apply(enemy, EffectType::Flaming, 9.0f, 1.5f);
    EXPECT_FLOAT_EQ(damageable.ContinuousEffectsControl().ContinuousDamageValue(), 3.0f);
    StepFor(2.0);
    const std::vector<double> ticks = TimesOf(WorldTextType::Burn);
    ASSERT_FALSE(ticks.empty());
    EXPECT_GT(ticks.back(), refreshed + 1.2) << "the second sending's time counts";
    EXPECT_EQ(damageable.HP().Value(), 1000 - 3 * static_cast<int>(ticks.size()));
    EXPECT_FLOAT_EQ(damageable.ContinuousEffectsControl().ContinuousDamageValue(), 0.0f);

    // Burnt to death: the kill is the fire's.
    EnemyController& weak = Target(5);
    Apply(weak, EffectType::Flaming, 3.0f, 5.0f);
    StepFor(1.5);
    EXPECT_TRUE(weak.AttachedEnemyDamageable()->IsDead());
    ASSERT_EQ(deathReasons.size(), 1u);
    EXPECT_EQ(deathReasons[0], EnemyDeathReasonType::FireDamage);
}

TEST_F(StatusEffectDamage, AOneTimeHitLandsOnceAtItsStartAndAHeadshotKillsWithoutANumber) {
    EnemyController& enemy = Target(100);
    Apply(enemy, EffectType::Headshot, 12.9f, 0.0f);
    StepFor(0.5);
    EXPECT_EQ(enemy.AttachedEnemyDamageable()->HP().Value(), 88);

    stamped.clear();
    EnemyController& victim = Target(1000000);
    Effects(victim).AddEffect(EffectType::Headshot, std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_FALSE(victim.AttachedEnemyDamageable()->IsDead()) << "it waits for the next update";
    Step();
    EXPECT_TRUE(victim.AttachedEnemyDamageable()->IsDead());
    EXPECT_EQ(victim.AttachedEnemyDamageable()->HP().Value(), 0);
    EXPECT_FALSE(victim.GetGameObject().ActiveSelf()) << "back in its pool";
    for (const StampedText& text : stamped) {
        EXPECT_NE(text.type, WorldTextType::EnemyHit) << text.value;
    }

    EnemyController& guarded = Target(50);
    guarded.AttachedEnemyDamageable()->IgnoreDamage(true);
    Apply(guarded, EffectType::Headshot, std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_FALSE(guarded.AttachedEnemyDamageable()->IsDead());
    EXPECT_EQ(guarded.AttachedEnemyDamageable()->HP().Value(), 50);
    ASSERT_FALSE(stamped.empty());
    EXPECT_EQ(stamped.back().value, "Invincible");
    // The effect is held for one more update, then it is over.
    EXPECT_EQ(Effects(guarded).ActiveEffectCount(), 1u);
    Step();
    EXPECT_EQ(Effects(guarded).ActiveEffectCount(), 0u);
}

TEST_F(StatusEffectDamage, VenomPulsesEveryHalfSecondWhileItLastsAndLeavesItsDeathReason) {
    std::vector<double> pulses;
    ListenerToken venom;
    PubSubService::RegisterListener<ApplyToxicVenomEffectEvent>(
        venom, [this, &pulses](const ApplyToxicVenomEffectEvent&) { pulses.push_back(world.Time().Time()); });
    EnemyController& enemy = Target();
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Apply(enemy, EffectType::ToxicVenom, 4.0f, 1.2f);
    const double started = world.Time().Time();
    EXPECT_TRUE(damageable.IsPoisoned());
    StepFor(2.0);
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_NEAR(pulses[0] - started, 0.5, kFrame + 1e-6);
    EXPECT_NEAR(pulses[1] - started, 1.0, 2.0 * kFrame + 1e-6);
    EXPECT_FALSE(damageable.IsPoisoned());
    EXPECT_EQ(damageable.GetEnemyDeathReasonType(), EnemyDeathReasonType::ToxicVenom);
    EXPECT_EQ(damageable.HP().Value(), 1000) << "the venom's damage is the augment's, around the enemy";
}

TEST_F(StatusEffectDamage, AnEnemyReleasedWhileBurningAndPoisonedComesBackClean) {
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    EnemyController& enemy = Spawn(bluo);
    Apply(enemy, EffectType::Flaming, 2.0f, 10.0f);
    Apply(enemy, EffectType::ToxicVenom, 1.0f, 10.0f);
    StepFor(1.2);
    enemy.ReturnEnemyToPool();
    Step();

    // The pool hands the same object out again.
    enemy.GetGameObject().SetActive(true);
    enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    enemy.InitializeEnemy(nullptr);
    stamped.clear();
    StepFor(2.0);
    EXPECT_TRUE(TimesOf(WorldTextType::Burn).empty());
    EXPECT_FALSE(enemy.AttachedEnemyDamageable()->IsPoisoned());
    EXPECT_FLOAT_EQ(enemy.AttachedEnemyDamageable()->ContinuousEffectsControl().ContinuousDamageValue(),
                    0.0f);
    EXPECT_EQ(Effects(enemy).ActiveEffectCount(), 0u);
}

} // namespace

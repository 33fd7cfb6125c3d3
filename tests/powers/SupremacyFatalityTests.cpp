// Supremacy with the hero of a run: the strike's damage and its roundings, the real-time delay from a
// bolt to its effect, the strikes a new attack cuts short, the enemies that die or come back before
// their bolt lands, and the attack loop on the hero's weapon range.

#include "hero/HeroTestWorld.h"

#include "core/pooling/PoolingService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "powers/supremacy/SupremacyFatalityConfigSo.h"
#include "powers/supremacy/SupremacyFatalityControl.h"
#include "powers/supremacy/SupremacyFatalityEffectsControl.h"
#include "powers/supremacy/SupremacyFatalityTemplate.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Follows Supremacy's strikes from bolt to effect in a running world. The control works out the
// damage and the enemies in range, and a SupremacyFatalityEffectsControl on the same object shows
// a bolt for each, then takes the health and adds the slow a moment later. Most tests hand enemies
// and damage straight to ApplySupremacyEffect; the last one activates the control and lets its own
// loop attack.
class Supremacy : public hero_test::HeroTestWorld {
protected:
    Supremacy() { PoolingService::InitializePoolingService(World(), {}); }

    // The fatality as it spawns, on its own object; strikes come a second apart unless told.
    SupremacyFatalityControl& Fatality(SupremacyFatalityConfigSo::Values values = StrikeEverySecond()) {
        engine::GameObject& object = World().Instantiate(
            SupremacyFatalityTemplate(std::make_shared<const SupremacyFatalityConfigSo>(values)), {},
            engine::Quaternion::Identity());
        SupremacyFatalityControl& control = *object.GetComponent<SupremacyFatalityControl>();
        // The control is initialized but not activated, so the attack loop stays still and a test
        // can order the strikes itself.
        control.InitializeAugment();
        return control;
    }
    static SupremacyFatalityConfigSo::Values StrikeEverySecond() {
        SupremacyFatalityConfigSo::Values values;
        values.minSpawnDelay = 1.0f;
        values.maxSpawnDelay = 1.0f;
        return values;
    }
    static SupremacyFatalityEffectsControl& Strikes(SupremacyFatalityControl& control) {
        return *control.GetComponent<SupremacyFatalityEffectsControl>();
    }
    EnemyDamageable& Enemy(engine::Vector2 at) { return SpawnEnemy(at, 0, EnemyDamageType::Melee, 1000.0f); }
    static int Hp(const EnemyDamageable& enemy) { return enemy.HP().Value(); }
};

TEST(SupremacyStrike, TheDamageIsTheShareOfTheWeaponsCutTowardZero) {
    struct Case {
        float percent;
        int weaponDamage;
        int strike;
    };
    for (const Case c : {Case{0.2f, 60, 12}, Case{0.2f, 33, 6}, Case{0.2f, 4, 0}, Case{0.5f, 0, 0}}) {
        EXPECT_EQ(SupremacyFatalityControl::StrikeDamage(c.percent, c.weaponDamage), c.strike)
            << c.percent << " of " << c.weaponDamage;
    }
}

TEST_F(Supremacy, AStrikeLandsItsRealTimeDelayAfterItsBoltAlsoWhileTheGameIsPaused) {
    SupremacyFatalityControl& control = Fatality();
    EnemyDamageable& enemy = Enemy({1.0f, 0.0f});
    const int hp = Hp(enemy);
    Strikes(control).ApplySupremacyEffect({&enemy}, 12);
    EXPECT_EQ(Strikes(control).PendingStrikes(), 1u) << "the bolt shows at once";
    EXPECT_EQ(Hp(enemy), hp);

    World().Time().SetTimeScale(0.0f);
    // Nothing has landed after 0.2 s and the strike has after 0.3, so the delay lies between the
    // two.
    Advance(0.2);
    EXPECT_EQ(Hp(enemy), hp);
    Advance(0.1);
    EXPECT_EQ(Hp(enemy), hp - 12) << "the strike landed during the pause";
    EXPECT_EQ(Strikes(control).PendingStrikes(), 0u) << "its bolt went back";

    World().Time().SetTimeScale(1.0f);
    Advance(0.04);
    const ActiveEffectCell* const slow = enemy.EffectsControl()->ActiveEffect(EffectType::SupremacySlow);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->value, 0.6f);
    // The tolerance covers the part of the slow's 4 s that has already run.
    EXPECT_NEAR(slow->timeRemain, 4.0f, 0.1f);
}

TEST_F(Supremacy, AnEnemyTakenBackOrBackFromItsPoolBeforeItsBoltLandsIsNotStruck) {
    EnemyDamageable& gone = Enemy({1.0f, 0.0f});
    EnemyDamageable& back = Enemy({2.0f, 0.0f});
    SupremacyFatalityConfigSo::Values together = StrikeEverySecond();
    // With no gap between strikes both bolts are out by 0.1 s, before either lands, so both
    // enemies can change while aimed at.
    together.minSpawnDelay = 0.0f;
    together.maxSpawnDelay = 0.0f;
    SupremacyFatalityControl& quick = Fatality(together);
    Strikes(quick).ApplySupremacyEffect({&gone, &back}, 12);
    Advance(0.1);
    EXPECT_EQ(Strikes(quick).PendingStrikes(), 2u);

    gone.GetGameObject().SetActive(false);
    // Off and on again gives this enemy a new life, while the other stays off. Its health is read
    // after the return, as that is the value that must not drop.
    back.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(true);
    const int backHp = Hp(back);
    Advance(0.3);
    EXPECT_EQ(Hp(back), backHp) << "its new life was not the one aimed at";
    EXPECT_EQ(back.EffectsControl()->ActiveEffect(EffectType::SupremacySlow), nullptr);
    EXPECT_EQ(Strikes(quick).PendingStrikes(), 0u) << "every bolt went back all the same";
}

// Strikes come a second apart, so at 0.5 s the first has landed and the other two are still
// waiting when the new attack drops them. One starting health serves all four enemies, as they are
// spawned alike.
TEST_F(Supremacy, ANewAttackCutsShortTheStrikesOfTheLastAndTheDestroyedFatalityLeavesNothingBehind) {
    SupremacyFatalityControl& control = Fatality();
    EnemyDamageable& first = Enemy({1.0f, 0.0f});
    EnemyDamageable& skipped = Enemy({2.0f, 0.0f});
    EnemyDamageable& alsoSkipped = Enemy({3.0f, 0.0f});
    EnemyDamageable& next = Enemy({4.0f, 0.0f});
    const int hp = Hp(first);

    Strikes(control).ApplySupremacyEffect({&first, &skipped, &alsoSkipped}, 5);
    Advance(0.5);
    Strikes(control).ApplySupremacyEffect({&next}, 7);
    Advance(3.0);
    EXPECT_EQ(Hp(first), hp - 5);
    EXPECT_EQ(Hp(skipped), hp);
    EXPECT_EQ(Hp(alsoSkipped), hp);
    EXPECT_EQ(Hp(next), hp - 7);

    Strikes(control).ApplySupremacyEffect({&first, &next}, 5);
    // One bolt and not two, because the second enemy's turn comes a second later. The two seconds
    // after the destroy would be enough for both to land.
    EXPECT_EQ(Strikes(control).PendingStrikes(), 1u);
    World().Destroy(control.GetGameObject());
    Advance(2.0);
    EXPECT_EQ(Hp(first), hp - 5) << "no strike lands after the fatality is gone";
}

TEST_F(Supremacy, EveryAttackStrikesTheEnemiesWithinTheWeaponsRangeWithAShareOfItsDamage) {
    HeroController& hero = CreateHero();
    SupremacyFatalityControl& control = Fatality();
    const Weapon* const weapon = hero.WeaponsContainer().Item(0);
    ASSERT_NE(weapon, nullptr);
    const float range = control.GetHeroRange();
    EXPECT_FLOAT_EQ(range, weapon->GetWeaponRange());
    const int strike = SupremacyFatalityControl::StrikeDamage(0.2f, weapon->Damage());
    // With a strike of 0 the health checks below would hold even if no attack came.
    ASSERT_GT(strike, 0);

    EnemyDamageable& near = Enemy({range * 0.5f, 0.0f});
    EnemyDamageable& far = Enemy({range + 2.0f, 0.0f});
    const int hp = Hp(near);
    control.ActivateAugment();
    // The interval is about 3 s and a strike lands up to 0.3 s after its bolt, so 2.9 s is too
    // early for any loss and 3.3 s late enough for the first.
    Advance(2.9);
    EXPECT_EQ(Hp(near), hp) << "the first attack comes an interval after activation";
    Advance(0.4);
    EXPECT_EQ(Hp(near), hp - strike);
    EXPECT_EQ(Hp(far), hp);
    // The loop starts over at 3.3 s. The check at 6.6 s expects a single further strike, so the
    // old loop must not run on beside the new one.
    control.ActivateAugment();
    Advance(2.9);
    EXPECT_EQ(Hp(near), hp - strike) << "activating again starts the interval over";
    Advance(0.4);
    EXPECT_EQ(Hp(near), hp - 2 * strike);
    control.DeactivateAugment();
    // Longer than the interval and the strike's delay together, so a loop still running would
    // show.
    Advance(4.0);
    EXPECT_EQ(Hp(near), hp - 2 * strike);
}

} // namespace

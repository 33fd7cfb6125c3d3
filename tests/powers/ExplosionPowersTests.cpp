// ExplodingRound and ExplodingEnemy with a run's hero: the blast's damage and its rounding, who is
// struck, which deaths set a blast off, and a struck enemy that the blast kills inside its hit.

#include "powers/PowersRunWorld.h"

#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "powers/explosions/ExplodingEnemiesAugmentControl.h"
#include "powers/explosions/ExplodingRoundsAugmentControl.h"
#include "powers/explosions/ExplosionEffectsControl.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Arms a hero with one of the two explosion controls, then publishes hit and death events by hand
// and reads the health of enemies placed at chosen distances. Armed fixes the weapon damage and
// the blast's config, so a blast's damage is a known number. The constructor's listener keeps each
// death's reason in the order of the events, which lets a test tell a death by explosion from the
// one it published itself.
class ExplosionPowersRun : public powers_test::PowersRunWorld {
protected:
    ExplosionPowersRun() {
        PubSubService::RegisterListener<EnemyDiedEvent>(
            token, [this](const EnemyDiedEvent& e) { deaths.push_back(e.EnemyDeathReasonType()); });
    }

    // The control with a sure blast of a tenth of a weapon of damage 47, and its effects component.
    template <class Control> Control& Armed(AugmentType augment, float radius) {
        HeroController& hero = HeroWith(augment);
        // 47 gives a fraction to cut: a tenth of it is 4.7, and a blast deals 4.
        hero.WeaponsContainer().Item(0)->ChangeWeaponData(47, false, 0);
        Control& control = Spawned<Control>(hero, augment);
        // The table has a single unit, so level 1 is the level to ask for, and the config has to
        // be in place before UpdateAugment applies that level.
        control.SetExplosionConfig(
            std::make_shared<const ExplosionConfigSo>(radius, std::vector<ExplosionUnit>{{0.1f, 1.0f}}));
        control.UpdateAugment(1, false);
        effects = control.GetGameObject().template GetComponent<ExplosionEffectsControl>();
        return control;
    }
    static int Health(const EnemyDamageable& enemy) { return enemy.HP().Value(); }

    ExplosionEffectsControl* effects = nullptr;
    std::vector<EnemyDeathReasonType> deaths;
};

TEST_F(ExplosionPowersRun, AHitBlastsEveryEnemyInTheRadiusTheHitOneIncludedForFlooredDamage) {
    ExplodingRoundsAugmentControl& rounds = Armed<ExplodingRoundsAugmentControl>(
        AugmentType::ExplodingRound, ExplosionConfigSo::kExplodingRoundsRadius);
    EXPECT_EQ(rounds.ExplosionDamage(), 4) << "47 x 0.1 floored";

    EnemyDamageable& hit = SpawnEnemy({5.0f, 5.0f}, 0);
    // 0.6 from the hit enemy, while the next one stands 3.0 away; the radius has to fall between
    // the two for the checks below to hold.
    EnemyDamageable& near = SpawnEnemy({5.6f, 5.0f}, 0);
    EnemyDamageable& far = SpawnEnemy({8.0f, 5.0f}, 0);
    Advance(0.02);
    const int full = Health(hit);
    // The event only reports the hit and takes no health itself, so the 4 that the hit enemy loses
    // is the blast's.
    PubSubService::Publish(GotProjectileDamageEvent(hit));
    EXPECT_EQ(Health(hit), full - 4);
    EXPECT_EQ(Health(near), full - 4);
    EXPECT_EQ(Health(far), full);
    ASSERT_NE(effects, nullptr);
    // One picture for the blast, though it struck two enemies.
    EXPECT_EQ(effects->ShownEffects(), 1u);
    Advance(1.0);
    EXPECT_EQ(effects->ShownEffects(), 0u) << "the blast's picture went back to its pool";
}

TEST_F(ExplosionPowersRun, ABlastThatKillsTheStruckEnemyInsideItsHitIsOneDeathByExplosion) {
    Armed<ExplodingRoundsAugmentControl>(AugmentType::ExplodingRound, 1.0f);
    EnemyDamageable& hit = SpawnEnemy({5.0f, 5.0f}, 0);
    Advance(0.02);
    // 3 is less than the blast's 4, so the blast kills the enemy while the hit event is still
    // being handled.
    hit.HP().SetValue(3);
    PubSubService::Publish(GotProjectileDamageEvent(hit));
    // The bullet's own damage follows the event; the enemy is already dead.
    hit.TakeOuterDamage(10, "", WorldTextType::EnemyHit);
    // Exactly one entry shows that the 10 damage dealt to the dead enemy told of no second death.
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], EnemyDeathReasonType::Explosion);
}

TEST_F(ExplosionPowersRun, OnlyAnOrdinaryDeathBlastsRoundTheCorpseAndBlastsNeverChain) {
    Armed<ExplodingEnemiesAugmentControl>(AugmentType::ExplodingEnemy,
                                          ExplosionConfigSo::kExplodingEnemiesRadius);
    EnemyDamageable& corpse = SpawnEnemy({5.0f, 5.0f}, 0);
    EnemyDamageable& near = SpawnEnemy({5.3f, 5.0f}, 0);
    Advance(0.02);
    // Health enough to outlast the blasts, so the corpse never really dies and its only deaths are
    // the events published below.
    corpse.HP().SetValue(1000);
    const int full = Health(near);
    struct Case {
        EnemyDeathReasonType reason;
        int damage;
    };
    for (const Case c :
         {Case{EnemyDeathReasonType::Simple, 4}, Case{EnemyDeathReasonType::AirStrike, 0},
          Case{EnemyDeathReasonType::Explosion, 0}, Case{EnemyDeathReasonType::ToxicVenom, 0},
          Case{EnemyDeathReasonType::FireDamage, 0}, Case{EnemyDeathReasonType::ClonedBullet, 0}}) {
        // Back to full before each reason, so a loss from one case can't be counted in the next.
        near.HP().SetValue(full);
        PubSubService::Publish(EnemyDiedEvent(corpse, c.reason));
        EXPECT_EQ(Health(near), full - c.damage) << static_cast<int>(c.reason);
    }

    // A neighbour the blast kills dies by explosion and sets off no blast of its own.
    EnemyDamageable& last = SpawnEnemy({5.0f, 5.3f}, 0);
    Advance(0.02);
    // 2 is less than the blast's 4, so this neighbour dies of it. The other one stands 0.3 from
    // the corpse and would show a second blast that reached it as full - 8.
    near.HP().SetValue(2);
    last.HP().SetValue(full);
    // Drops the six deaths that the loop above published.
    deaths.clear();
    PubSubService::Publish(EnemyDiedEvent(corpse, EnemyDeathReasonType::Simple));
    ASSERT_EQ(deaths.size(), 2u) << "the corpse's own death, told by the test, and the neighbour's";
    EXPECT_EQ(std::count(deaths.begin(), deaths.end(), EnemyDeathReasonType::Explosion), 1);
    EXPECT_EQ(Health(last), full - 4) << "struck once, by the corpse's blast only";
}

} // namespace

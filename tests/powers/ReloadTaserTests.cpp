// ReloadTaser with the hero of a run: which enemies a proc picks and how far it looks, the signals
// stretched to them, the real-time delay before the stuns, the enemies that die or come back from
// their pool meanwhile, and what a disabled taser leaves behind.

#include "hero/HeroTestWorld.h"

#include "core/pooling/PoolingService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "powers/reloadtaser/ReloadTaserAugmentConfigSo.h"
#include "powers/reloadtaser/ReloadTaserAugmentControl.h"
#include "powers/reloadtaser/ReloadTaserAugmentTemplate.h"
#include "powers/reloadtaser/ReloadTaserSignalAnimation.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/CharacterReloadEvent.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Fixture that places a real taser under a hero and publishes the reload events directly, so that
// no clip has to be shot empty. The effect pools are set up first because the signals come from
// them.
class ReloadTaser : public hero_test::HeroTestWorld {
protected:
    ReloadTaser() { PoolingService::InitializePoolingService(World(), {}); }

    // The taser under the hero, at level 1 of a list whose every reload procs.
    ReloadTaserAugmentControl& Taser(HeroController& hero, float damagePercent = 0.25f, int targets = 3) {
        // Values other than the number of targets keep their defaults, among them the stun's 1.5 s
        // that a test below expects.
        ReloadTaserAugmentConfigSo::Values values;
        values.targetsAmount = targets;
        engine::GameObject& object =
            World().Instantiate(ReloadTaserAugmentTemplate(std::make_shared<const ReloadTaserAugmentConfigSo>(
                                    values, std::vector<ReloadTaserConfigUnit>{{1.0f, damagePercent}})),
                                &hero.GetTransform());
        ReloadTaserAugmentControl& control = *object.GetComponent<ReloadTaserAugmentControl>();
        control.InitializeAugment();
        // Level 1 reads the one unit of the list: a proc chance of 1 and the damage share passed
        // in.
        control.UpdateAugment(1, false);
        control.ActivateAugment();
        return control;
    }
    EnemyDamageable& Enemy(engine::Vector2 at) { return SpawnEnemy(at, 0, EnemyDamageType::Melee, 1000.0f); }
    static const ActiveEffectCell* Stun(const EnemyDamageable& enemy) {
        return enemy.EffectsControl()->ActiveEffect(EffectType::ReloadTaserStun);
    }
    static void EmptyClipReload() { PubSubService::Publish(CharacterFromEmptyReloadEvent(0)); }
};

TEST_F(ReloadTaser, AProcPicksTheNearestEnemiesWithinTheWeaponsRangeNearestFirst) {
    struct Case {
        std::vector<float> distances;
        int targetsAmount;
        std::vector<float> picked;
    };
    // From 6, 2, 5, 3, 4 three are asked for, so the far 6 and 5 drop out and the rest come back
    // sorted. With just two found there is nothing to drop, and the list returns unsorted as 4, 2.
    const Case cases[] = {
        {{6.0f, 2.0f, 5.0f, 3.0f, 4.0f}, 3, {2.0f, 3.0f, 4.0f}},
        {{4.0f, 2.0f}, 3, {4.0f, 2.0f}}, // no more than asked: the query's order is kept
        {{3.0f, 1.0f, 3.0f, 2.0f}, 3, {1.0f, 2.0f, 3.0f}},
        {{}, 3, {}},
    };
    for (const Case& c : cases) {
        std::vector<EnemyDamageable*> found;
        for (const float d : c.distances) {
            // Enemies and the point measured from share the height 10, so an enemy's x is its
            // distance and can be compared with the expected list directly.
            found.push_back(&Enemy({d, 10.0f}));
        }
        const std::vector<EnemyDamageable*> kept =
            ReloadTaserAugmentControl::NearestTargets(found, {0.0f, 10.0f}, c.targetsAmount);
        ASSERT_EQ(kept.size(), c.picked.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_FLOAT_EQ(kept[i]->GetTransform().Position().x, c.picked[i]) << i;
        }
        // Four distances mark the third case: 3, 1, 3, 2. Its last place could go to either enemy
        // at 3, and distances alone would not tell which one was kept.
        if (c.distances.size() == 4) {
            EXPECT_EQ(kept[2], found[0]) << "of two at the same distance the first found is kept";
        }
        for (EnemyDamageable* const enemy : found) {
            World().Destroy(enemy->GetGameObject());
        }
    }
}

TEST_F(ReloadTaser, TheNearestEnemiesInRangeAreSignalledAndStunnedAMomentLaterWithTheLevelsDamage) {
    HeroController& hero = CreateHero();
    const Weapon* const weapon = hero.MainHandWeapon();
    ASSERT_NE(weapon, nullptr);
    const float range = weapon->GetWeaponRange();
    ASSERT_GT(range, 5.0f) << "the five enemies fit in the range";
    ReloadTaserAugmentControl& taser = Taser(hero, 0.25f);
    // The share is rounded down to whole damage: a weapon damage of 10 would give 2, not 2.5.
    EXPECT_EQ(taser.DamageAmount(),
              static_cast<int>(std::floor(0.25f * static_cast<float>(weapon->Damage()))));

    std::vector<EnemyDamageable*> enemies;
    for (const float d : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        // Spawned in order of distance, so an index below 3 later means one of the three nearest.
        enemies.push_back(&Enemy({0.0f, d}));
    }
    EnemyDamageable& outside = Enemy({range + 1.5f, 0.0f});

    PubSubService::Publish(CharacterReloadEvent(0));
    EXPECT_EQ(taser.PendingProcs(), 0u) << "a reload with shots left does nothing";

    EmptyClipReload();
    EXPECT_EQ(taser.SignalsShown(), 3u);
    Advance(0.1);
    for (EnemyDamageable* const enemy : enemies) {
        EXPECT_EQ(Stun(*enemy), nullptr) << "not before the signal's time";
    }
    // 0.26 s after the reload in all, past the signal's time; the check at 0.1 s came before it.
    Advance(0.16);
    EXPECT_EQ(taser.SignalsShown(), 0u);
    EXPECT_EQ(taser.PendingProcs(), 0u);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const ActiveEffectCell* const stun = Stun(*enemies[i]);
        if (i < 3) {
            ASSERT_NE(stun, nullptr) << "enemy " << i;
            EXPECT_FLOAT_EQ(stun->value, static_cast<float>(taser.DamageAmount()));
            EXPECT_NEAR(stun->timeRemain, 1.5f, 0.1f);
        } else {
            EXPECT_EQ(stun, nullptr) << "enemy " << i << " is further than the three nearest";
        }
    }
    EXPECT_EQ(Stun(outside), nullptr) << "out of the weapon's range";
}

TEST_F(ReloadTaser, ASignalReachesItsEnemyAndProcsLeaveInTheOrderTheyCameAlsoWhilePaused) {
    HeroController& hero = CreateHero();
    // With one target a proc shows one signal, so the counts of signals and of pending procs must
    // fall together.
    ReloadTaserAugmentControl& taser = Taser(hero, 0.25f, 1);
    Enemy({3.0f, 0.0f});

    // Game time stands still from here on, yet Advance still passes real time, which is what the
    // delay counts.
    World().Time().SetTimeScale(0.0f);
    EmptyClipReload();
    ASSERT_EQ(taser.SignalsShown(), 1u);
    const engine::GameObject* signal = nullptr;
    // Signals hang under the pools' common parent, not under the taser, so they are looked up
    // there.
    for (const ReloadTaserSignalAnimation* shown :
         PoolingService::PoolsParent()->GetComponentsInChildren<ReloadTaserSignalAnimation>()) {
        signal = &shown->GetGameObject();
    }
    ASSERT_NE(signal, nullptr);
    EXPECT_NEAR(signal->GetTransform().LocalScale().x, 3.0f, 1e-4f) << "drawn at three times its size";
    // The signal stretches along its own downward axis, so its negated up vector must be (1, 0)
    // for an enemy straight to the right.
    const engine::Vector3 down = -signal->GetTransform().Up();
    EXPECT_NEAR(down.x, 1.0f, 1e-4f) << "pointing from the hero to the enemy";
    EXPECT_NEAR(down.y, 0.0f, 1e-4f);

    Advance(0.1);
    // The second proc starts 0.1 s after the first. At 0.22 s the first is over while the second,
    // 0.12 s old, still waits; at 0.32 s it is 0.22 s old and over too. Each proc therefore keeps
    // its own clock.
    EmptyClipReload();
    EXPECT_EQ(taser.PendingProcs(), 2u);
    EXPECT_EQ(taser.SignalsShown(), 2u);
    Advance(0.12);
    EXPECT_EQ(taser.PendingProcs(), 1u) << "the first proc ended in real time during the pause";
    EXPECT_EQ(taser.SignalsShown(), 1u);
    Advance(0.1);
    EXPECT_EQ(taser.PendingProcs(), 0u);
    EXPECT_EQ(taser.SignalsShown(), 0u);
}

TEST_F(ReloadTaser, AnEnemyGoneOrBackFromItsPoolBeforeTheStunGetsNoneAndADisabledTaserStunsNothingMore) {
    HeroController& hero = CreateHero();
    // The default of three targets takes in all three enemies below, so whoever is not stunned was
    // aimed at first.
    ReloadTaserAugmentControl& taser = Taser(hero);
    EnemyDamageable& gone = Enemy({2.0f, 0.0f});
    EnemyDamageable& back = Enemy({0.0f, 2.0f});
    EnemyDamageable& stays = Enemy({-2.0f, 0.0f});

    EmptyClipReload();
    gone.GetGameObject().SetActive(false);
    // Off and on again without a frame between: when the stun is due the object is active and
    // looks like a valid target. The taser has to notice that this is a new life.
    back.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(true);
    Advance(0.3);
    EXPECT_EQ(Stun(back), nullptr) << "its new life was not the one aimed at";
    EXPECT_NE(Stun(stays), nullptr);
    EXPECT_EQ(taser.SignalsShown(), 0u) << "every signal went back all the same";

    // With one enemy switched off, three remain in range for three places, so this one is certain
    // to be among the targets.
    EnemyDamageable& late = Enemy({0.0f, -2.0f});
    EmptyClipReload();
    ASSERT_EQ(taser.PendingProcs(), 1u);
    // The object itself is switched off, without DeactivateAugment. Procs and signals must be gone
    // at once, before another frame runs.
    taser.GetGameObject().SetActive(false);
    EXPECT_EQ(taser.PendingProcs(), 0u);
    EXPECT_EQ(taser.SignalsShown(), 0u);
    Advance(0.5);
    EXPECT_EQ(Stun(late), nullptr) << "a proc pending when the taser went away never lands";
}

} // namespace

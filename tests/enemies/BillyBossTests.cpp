/*
 * Drives one boss, Billy, through whole fights in a stepped test world and times its attacks
 * against a small set of round stats. Each test starts the fight with the hero at a chosen
 * distance, spawns the boss, then steps frames until an animation trigger, a sign, a collider or a
 * hit shows that a phase has begun. Times are compared within a few frames, because a phase change
 * can be seen only at a frame's end. The world's hit list is shared by all Billys of a test, so it
 * is cleared between lives and cases.
 */
#include "enemies/HeroHitsTestWorld.h"

#include "enemies/bosses/BillyBossController.h"
#include "enemies/bosses/BillyBossStatsSO.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vexium;
using enemy_test::BossHit;
using enemy_test::HeroHitsTestWorld;

namespace {

// The hero's distance picks the attack under test: with the trigger distance of 3, a hero at 2 is
// spun at and a hero at 6 is jumped at.
class BillyFight : public HeroHitsTestWorld {
protected:
    static BillyBossStatsSO Stats() {
        BillyBossStatsSO stats;
        stats.jumpPower = 1.0f;
        stats.jumpEase = engine::Ease::Linear;
        stats.damageRadius = 1.0f;
        stats.chargeDamage = 15;
        stats.idleTimeAfterCharge = 1.0f;
        stats.spinRadius = 1.5f;
        stats.spinDamage = 2;
        stats.spinSpeed = 4.0f;
        stats.afterAttackCooldown = 2.0f;
        stats.distanceToTriggerSpin = 3.0f;
        return stats;
    }

    // Stats are taken by value and captured by value, so the template's callback keeps its own
    // copy however late it runs.
    EnemyController& SpawnBilly(engine::Vector3 at = {}, BillyBossStatsSO stats = Stats()) {
        return Spawn(Template(EnemyType::BossBilly,
                              [stats](EnemyTemplate& t) {
                                  t.billyStats = std::make_shared<const BillyBossStatsSO>(stats);
                              }),
                     at);
    }
    static BillyBossController& Billy(EnemyController& boss) {
        return *boss.GetComponent<BillyBossController>();
    }
};

TEST_F(BillyFight, ACloseHeroIsSpunAtTheCooldownsEndAndTestedFortyOneTimesOnceEveryTwentiethOfASecond) {
    StartFight({2.0f, 0.0f});
    // Taken before the spawn, since the first attack waits out the full cooldown of 2 s counted
    // from here.
    const double spawned = Now();
    EnemyController& boss = SpawnBilly();
    engine::GameObject& sign = Part(boss, "WarningSign");
    // The hero stands still (its body is kinematic), so it stays in reach as the spin follows it.
    const double spin =
        FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Spin) > 0; }, 3.0);
    EXPECT_NEAR(spin - spawned, 2.0, Dt + 1e-6);
    EXPECT_TRUE(sign.ActiveSelf()) << "the sign warns during the wind-up";
    EXPECT_EQ(Art(boss).TriggerCount(BillyBossController::Charge), 0) << "no jump at a close hero";
    FramesFor(3.0);

    // The hits are 0.05 s apart, so 41 of them span 40 gaps, or about 2 s. With the 0.25 s before
    // the first one, they fit in the 3 s just stepped.
    ASSERT_EQ(hits.size(), 41u);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_NEAR(hits.front().time - spin, 0.25, Dt + 1e-6);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].damage, 2);
        // A gap may run late by up to one frame but never early: the next test of the spin waits
        // for the first frame at or past 0.05 s.
        EXPECT_GE(hits[i].time - hits[i - 1].time, 0.05 - 1e-6) << i;
        EXPECT_LE(hits[i].time - hits[i - 1].time, 0.05 + Dt + 1e-6) << i;
    }
}

// One jump is 0.4 s of wind-up, 1.33 s of flight, then 0.53 s and 0.1 s before the spin, so the
// spin starts about 2.36 s after the charge trigger.
TEST_F(BillyFight, AFarHeroGetsAJumpThatLandsWhereItStoodThenASpin) {
    struct Case {
        const char* what;
        // Where the hero goes once Billy has taken off.
        engine::Vector3 heroDuringJump;
        // The landing reaches 1 unit in the plane. A hero at x = 8 is 2 away from the landing at x
        // = 6 and escapes, while one straight above it is at plane distance 0 and is hit.
        bool hitOnLanding;
        // The spin reaches 1.5 units in full distance, so a height of 2 keeps the hero out of
        // reach even with Billy right below.
        bool spinHits;
    };
    StartFight({6.0f, 0.0f});
    for (const Case c : {Case{"stands still", {6.0f, 0.0f, 0.0f}, true, true},
                         // The spin chases the hero, faster than it walks.
                         Case{"steps out of the landing", {8.0f, 0.0f, 0.0f}, false, true},
                         // Only x and y count for the landing; the spin's reach is the full distance.
                         Case{"stands on a ledge above", {6.0f, 0.0f, 2.0f}, true, false}}) {
        SCOPED_TRACE(c.what);
        hits.clear();
        PlaceHero({6.0f, 0.0f});
        EnemyController& boss = SpawnBilly();
        const double charge =
            FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Charge) > 0; }, 3.0);
        ASSERT_GT(charge, 0.0);
        EXPECT_TRUE(Part(boss, "WarningSign").ActiveSelf());
        FrameUntil([&] { return !Part(boss, "WarningSign").ActiveSelf(); }, 1.0);
        EXPECT_NEAR(Now() - charge, 0.4, Dt + 1e-6);
        const engine::CircleCollider2D& body = *boss.GetComponent<engine::CircleCollider2D>();
        EXPECT_FALSE(body.Enabled()) << "Billy flies over what stands in its way";
        // The hero moves only after the wind-up has ended. The landing at x = 6 then proves that
        // the target was fixed by that moment and is not followed in flight.
        Hero().GetTransform().SetPosition(c.heroDuringJump);

        FrameUntil([&] { return body.Enabled(); }, 2.0);
        EXPECT_NEAR(Now() - charge, 0.4 + 1.33, 2 * Dt + 1e-6);
        EXPECT_NEAR(boss.GetTransform().Position().x, 6.0f, 1e-3f) << "it lands where the hero stood";
        ASSERT_EQ(!hits.empty(), c.hitOnLanding);
        if (c.hitOnLanding) {
            EXPECT_EQ(hits.front().damage, 15);
        }
        // Both attacks write to the same list, so the count at landing is kept to tell later spin
        // hits from the landing's own.
        const std::size_t landingHits = hits.size();

        const double spin =
            FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Spin) > 0; }, 1.0);
        EXPECT_NEAR(spin - charge, 0.4 + 1.33 + 0.53 + 0.1, 3 * Dt + 1e-6) << "every jump ends in a spin";
        FramesFor(2.5);
        EXPECT_EQ(hits.size() > landingHits, c.spinHits);
        // Without this the Billy of one case would go on attacking during the next and add its
        // hits to the list.
        boss.GetGameObject().SetActive(false);
    }
}

TEST_F(BillyFight, TheNextAttackComesTheRestAndTheCooldownAfterTheLastOneEnds) {
    StartFight({2.0f, 0.0f});
    EnemyController& boss = SpawnBilly();
    FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Spin) > 0; }, 3.0);
    const double walk =
        FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Walk) > 0; }, 4.0);
    ASSERT_GT(walk, 0.0);
    EXPECT_FALSE(Billy(boss).IsSpinning());
    EXPECT_FLOAT_EQ(boss.GetComponent<EnemyStatsController>()->MoveSpeed(), Billy(boss).InitialSpeed())
        << "back to its walking speed";
    // The walk trigger ends a rest of 1 s, so the rest began 1 s earlier. If the walk starts at
    // 5.3, the rest began at 4.3 and the next spin is due at 7.3.
    const double idle = walk - 1.0;
    // Trigger counts add up over the boss's life; the first spin left the count at 1, so the
    // second shows as more than 1.
    const double next =
        FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Spin) > 1; }, 4.0);
    EXPECT_NEAR(next - idle, 1.0 + 2.0, 2 * Dt + 1e-6);
}

TEST_F(BillyFight, SpinsAtItsOwnSpeedAndWalksAtTheLifesSpeedAfterwards) {
    StartFight({2.0f, 0.0f});
    EnemyController& boss = SpawnBilly();
    const float walking = boss.GetComponent<EnemyStatsController>()->MoveSpeed();
    EXPECT_FLOAT_EQ(Billy(boss).InitialSpeed(), walking);
    // The first hit marks the spin proper. Before it Billy is still winding up, and the speed
    // checked below might not be set yet.
    FrameUntil([&] { return !hits.empty(); }, 3.0);
    EXPECT_FLOAT_EQ(boss.GetComponent<EnemyStatsController>()->MoveSpeed(), 4.0f);
    EXPECT_TRUE(Movement(boss).CanMove()) << "the spin chases the hero";
}

TEST_F(BillyFight, KilledDuringAWindUpOrAJumpItStopsForGoodWithItsSignHiddenAndItsBodyBack) {
    StartFight({6.0f, 0.0f});
    // The wind-up lasts 0.4 s and the flight 1.33 s more, so 0.2 falls in the wind-up and 0.9
    // falls in mid-air.
    for (const double after : {0.2, 0.9}) {
        SCOPED_TRACE(after);
        hits.clear();
        EnemyController& boss = SpawnBilly();
        const double charge =
            FrameUntil([&] { return Art(boss).TriggerCount(BillyBossController::Charge) > 0; }, 3.0);
        FramesFor(after);
        const engine::Vector3 diedAt = boss.GetTransform().Position();
        boss.AttachedEnemyDamageable()->ApplyDeath();

        EXPECT_FALSE(Part(boss, "WarningSign").ActiveSelf());
        EXPECT_TRUE(boss.GetComponent<engine::CircleCollider2D>()->Enabled());
        // The attack flags must be back at rest on death, since the same object can be handed out
        // for another life.
        EXPECT_TRUE(Billy(boss).CanAttack());
        EXPECT_FALSE(Billy(boss).IsCharging());
        EXPECT_FALSE(Billy(boss).IsSpinning());
        // Longer than the 0.83 s of flight left after a death at 0.9 s, so a jump that went on
        // would have landed and shown up as movement or a hit.
        FramesFor(2.0);
        EXPECT_LT(engine::Vector3::Distance(boss.GetTransform().Position(), diedAt), 0.05f)
            << "a dead Billy does not fly on to its target";
        EXPECT_TRUE(hits.empty());
        EXPECT_GT(charge, 0.0);
        FramesFor(1.0);
    }
}

TEST_F(BillyFight, AMiniBossHandedOutAgainAttacksAgainAndHitsTheHeroOfItsNewLife) {
    StartFight({2.0f, 0.0f});
    const engine::Prefab prefab = Template(EnemyType::MiniBossBilly, [](EnemyTemplate& t) {
        t.billyStats = std::make_shared<const BillyBossStatsSO>(Stats());
    });
    EnemyController& first = Spawn(prefab);
    FrameUntil([&] { return !hits.empty(); }, 3.0);
    first.AttachedEnemyDamageable()->ApplyDeath();
    FramesFor(3.0);
    ASSERT_FALSE(first.GetGameObject().ActiveSelf()) << "back in its pool";

    hits.clear();
    // A second life repeats the hand-out by hand on the same object: activate it, reset its
    // damageable, then initialize the enemy. The cooldown is measured from the end of these steps.
    first.GetGameObject().SetActive(true);
    first.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    first.InitializeEnemy(nullptr);
    const double spawned = Now();
    const double hit = FrameUntil([&] { return !hits.empty(); }, 4.0);
    ASSERT_GT(hit, 0.0) << "the second life attacks";
    EXPECT_NEAR(hit - spawned, 2.0 + 0.25, 2 * Dt + 1e-6);
}

} // namespace

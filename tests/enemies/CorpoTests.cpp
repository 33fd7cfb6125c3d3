/*
 * Checks the Corpo's spin attack, from the periodic look at the hero's distance through a short
 * stop, the faster chase and the recovery to the cooldown. The fixture gives the kind round
 * numbers and parks the hero at (50, 50), so a spawn point sets the distance directly. The tests
 * then step the world and read the state from the spin controller, the movement controller, the
 * animator's trigger counts and the current move speed. Reuse from the pool is covered as well,
 * since the spin changes a speed that must not leak into the next life.
 */
#include "enemies/MovementTestWorld.h"

#include "enemies/EnemyStatsController.h"
#include "enemies/kinds/CorpoEliteController.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

// A Corpo that spins from 2 units, hits within 1.2 and cools down for 3 s, walking at 1.5 and
// spinning at 4, with the hero standing still.
class CorpoSpin : public MovementTestWorld {
protected:
    CorpoSpin() {
        InstallNavigation();
        StartRunWithHero({0.0f, 0.0f});
        PlaceHero({50.0f, 50.0f});
        corpo_ = Template(EnemyType::Corpo, [](EnemyTemplate& t) {
            // The settings and stats are shared const objects, so each is copied, changed and put
            // back as a new one instead of being edited in place.
            CorpoEliteSettings settings = *t.corpo;
            settings.spinTriggerDistance = 2.0f;
            settings.spinRange = 1.2f;
            settings.spinSpeed = 4.0f;
            settings.cooldownTimer = 3.0f;
            t.corpo = std::make_shared<const CorpoEliteSettings>(settings);
            EnemyStatsSO stats = *t.stats;
            stats.moveSpeed = 1.5f;
            t.stats = std::make_shared<const EnemyStatsSO>(stats);
        });
    }

    static CorpoEliteController& Spin(EnemyController& enemy) {
        return *enemy.GetComponent<CorpoEliteController>();
    }
    static engine::Animator& Art(EnemyController& enemy) {
        return *enemy.GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Animator>();
    }
    // The speed in force at the moment, which the spin raises and the recovery puts back, not the
    // one in the kind's stats.
    static float Speed(EnemyController& enemy) { return enemy.StatsController()->MoveSpeed(); }

    // Steps until `done` holds, for at most `seconds`; the seconds it took.
    template <class Done> double StepUntil(Done done, double seconds) {
        double elapsed = 0.0;
        while (!done() && elapsed < seconds) {
            Step();
            elapsed += 0.02;
        }
        // When the condition never holds this is about the limit, so callers check either the time
        // or the state afterwards.
        return elapsed;
    }

    engine::Prefab corpo_;
};

TEST_F(CorpoSpin, TheHeroComingNearStopsItAndATenthOfASecondLaterItSpinsAtItsSpinSpeed) {
    // 1.5 units from the hero, inside the trigger distance of 2.
    EnemyController& enemy = Spawn(corpo_, {50.0f, 51.5f, 0.0f});
    EnemyMovementController& walk = Movement(enemy);
    StepFor(0.2);
    EXPECT_FALSE(Spin(enemy).Spinning()) << "the first check comes after a quarter of a second";
    StepFor(0.1);
    ASSERT_TRUE(Spin(enemy).Spinning());
    EXPECT_FALSE(walk.CanMove());
    EXPECT_TRUE(walk.ForceMoveStop());
    EXPECT_EQ(Art(enemy).TriggerCount(CorpoEliteController::Spin), 1);
    EXPECT_FALSE(Spin(enemy).CooldownOver());

    // Halfway through the spin: chasing at the spin speed.
    StepFor(0.8);
    EXPECT_TRUE(walk.CanMove());
    EXPECT_FALSE(walk.ForceMoveStop());
    EXPECT_EQ(Speed(enemy), 4.0f);

    // The spin's 29 waits of 0.05 s each end on a whole frame, so at 50 frames a second the spin
    // takes longer than 1.45 s.
    const double spin = 0.9 + StepUntil([&walk] { return !walk.CanMove(); }, 1.5);
    // If each wait of 0.05 s is rounded up to three steps of 0.02 s, it lasts 0.06 s, and 29 of
    // them take 1.74 s, between the two limits.
    EXPECT_GE(spin, 1.45);
    EXPECT_LE(spin, 2.0);
    EXPECT_TRUE(walk.ForceMoveStop()) << "the recovery";
    const double recovery = StepUntil([&walk] { return walk.CanMove(); }, 0.5);
    // Six to eight steps.
    EXPECT_GE(recovery, 0.12);
    EXPECT_LE(recovery, 0.16);
    EXPECT_EQ(Speed(enemy), 1.5f);
    EXPECT_EQ(Art(enemy).TriggerCount(CorpoEliteController::Walk), 1);
    EXPECT_FALSE(Spin(enemy).Spinning());
}

TEST_F(CorpoSpin, AfterASpinItCannotSpinAgainUntilItsCooldownIsOverEvenWithTheHeroClose) {
    EnemyController& enemy = Spawn(corpo_, {50.0f, 51.0f, 0.0f});
    StepFor(0.3);
    ASSERT_TRUE(Spin(enemy).Spinning());
    StepUntil([&enemy] { return !Spin(enemy).Spinning(); }, 2.5);
    ASSERT_FALSE(Spin(enemy).Spinning());
    ASSERT_FALSE(Spin(enemy).CooldownOver());

    // Counted from the end of the spin, as the cooldown of 3 s is still running after these 2.9 s.
    StepFor(2.9);
    EXPECT_FALSE(Spin(enemy).Spinning()) << "the hero is close, but the cooldown runs";
    EXPECT_FALSE(Spin(enemy).CooldownOver());

    // Brings the wait to 3.3 s, which leaves room for the 3 s cooldown and one more quarter-second
    // check.
    StepFor(0.4);
    EXPECT_TRUE(Spin(enemy).Spinning()) << "the first check after the cooldown spins again";
}

TEST_F(CorpoSpin, AHeroFartherThanTheTriggerDistanceStartsNoSpin) {
    EnemyController& enemy = Spawn(corpo_, {50.0f, 52.6f, 0.0f});
    // Standing still the hero keeps out of reach for a while: the Corpo walks at 1.5 a second.
    Movement(enemy).ChangeEnemyMove(false, true);
    // Time for several distance checks at 2.6 units. If it were walking, it would cover the
    // missing 0.6 in 0.4 s and start a spin.
    StepFor(1.0);
    EXPECT_FALSE(Spin(enemy).Spinning());
}

TEST_F(CorpoSpin, ACorpoTakenBackMidSpinComesBackReadyToSpinAtItsOwnWalkingSpeed) {
    EnemyController& enemy = Spawn(corpo_, {50.0f, 51.0f, 0.0f});
    // The check at a quarter of a second and the stop of a tenth are over, so it is taken back
    // with the spin speed in force.
    StepFor(0.5);
    ASSERT_TRUE(Spin(enemy).Spinning());
    ASSERT_EQ(Speed(enemy), 4.0f);

    enemy.ReturnEnemyToPool();
    Step();
    enemy.GetGameObject().SetActive(true);
    enemy.InitializeEnemy(nullptr);

    EXPECT_TRUE(Spin(enemy).CooldownOver());
    // This is the speed it goes back to after a spin. Had it been read while the old 4 was still
    // set, the Corpo would walk at 4 from then on.
    EXPECT_EQ(Spin(enemy).InitialSpeed(), 1.5f);
    EXPECT_EQ(Speed(enemy), 1.5f);
    StepFor(0.3);
    EXPECT_TRUE(Spin(enemy).Spinning()) << "it spins again in its new life";
    StepUntil([&enemy] { return !Spin(enemy).Spinning(); }, 2.5);
    EXPECT_EQ(Speed(enemy), 1.5f) << "and walks on at its own speed, not the spin's";
}

} // namespace

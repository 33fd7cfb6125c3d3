/*
 * Drives the Bazooka boss through its charge attack: walking at the hero, winding up with a
 * turning arrow, dashing, bouncing off walls and ending by touch count, by time or by death. Some
 * tests call the dash, the arrow or the wall-touch provider directly, while others let the boss
 * start an attack itself and follow it through. The fixture counts camera shakes, which stand for
 * wall touches during a dash. Later tests return the boss to its pool and start it again, to check
 * that no state of one life leaks into the next.
 */
#include "core/channels/EventCameraShake.h"
#include "enemies/MovementTestWorld.h"
#include "enemies/bosses/BazookaAttackControl.h"
#include "enemies/bosses/BazookaChargePreparationAnimator.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/bosses/BazookaMovementController.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/ChargeAttackProcessControl.h"
#include "enemies/bosses/ChargeAttackWallTouchProvider.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

// The angle from the +x axis, counter-clockwise and between -180 and 180, which is why the table
// below writes -135 and not 225.
float Degrees(engine::Vector2 v) {
    return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
}

// The inverse of Degrees, always of unit length, so a direction made here needs no normalizing.
engine::Vector2 FromDegrees(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

TEST(BazookaBounce, LeavesAWallAsLightOffAMirrorWithAGrazingTouchTakenAsSeventyFiveDegrees) {
    // The wall's normal points left (-x); the Bazooka comes in from the left going right, at the
    // given angle from the way straight into the wall.
    struct Case {
        float incoming;
        float leaving;
    };
    // The way out is the reversed way in, turned across the normal by twice the angle of
    // incidence, with that angle capped at 75. For 30: reversed it is 210, less 60 gives 150, as a
    // mirror would. For 80: reversed it is 260, less 2 × 75 gives 110, where a plain mirror would
    // give 100. Negative angles turn the other way.
    for (const Case c : {Case{0.0f, 180.0f}, Case{30.0f, 150.0f}, Case{-45.0f, -135.0f}, Case{75.0f, 105.0f},
                         Case{80.0f, 110.0f}, Case{-89.0f, -119.0f}}) {
        SCOPED_TRACE(c.incoming);
        const engine::Vector2 next =
            ChargeAttackProcessControl::NextMoveDirection(FromDegrees(c.incoming), {-1.0f, 0.0f});
        // The result must keep unit length, since a longer or shorter direction could change the
        // speed of the dash.
        EXPECT_NEAR(next.Magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Degrees(next), c.leaving, 1e-3f);
    }
    // No normal to speak of: straight back.
    const engine::Vector2 back = ChargeAttackProcessControl::NextMoveDirection({0.0f, 1.0f}, {0.0f, 0.0f});
    EXPECT_NEAR(back.x, 0.0f, 1e-6f);
    EXPECT_NEAR(back.y, -1.0f, 1e-6f);
}

class Bazooka : public MovementTestWorld {
protected:
    // Half the inner size of the walled box round the origin.
    static constexpr float BoxHalf = 6.0f;

    // The fixed seed makes the world's random draws repeat from run to run. The camera channel is
    // set up here, before a test spawns a boss, and its listener counts into shakes.
    Bazooka() {
        world.Rng().Seed(29);
        channels.cameraShake = std::make_shared<EventCameraShake>();
        channels.cameraShake->event.AddListener(
            token, [this](const void*, const EventCameraShakeConfig&) { ++shakes; });
    }

    // A walled box round the origin, its walls tagged as the location's borders.
    void Box() {
        // With a half size of 6 the wall centres lie 6.5 out and their inner faces at 6. Each wall
        // is 2 × 6.5 + 1 = 14 long, so the walls overlap at the corners and leave no gap to slip
        // through.
        const float thick = 1.0f;
        const float reach = BoxHalf + thick / 2.0f;
        for (const auto& [at, size] :
             {std::pair{engine::Vector2{reach, 0.0f}, engine::Vector2{thick, 2 * reach + thick}},
              std::pair{engine::Vector2{-reach, 0.0f}, engine::Vector2{thick, 2 * reach + thick}},
              std::pair{engine::Vector2{0.0f, reach}, engine::Vector2{2 * reach + thick, thick}},
              std::pair{engine::Vector2{0.0f, -reach}, engine::Vector2{2 * reach + thick, thick}}}) {
            Obstacle(at, size).SetTag("LevelBorders");
        }
    }

    // The Bazooka boss as it ships, with its stats changed by `edit`.
    template <class Edit = void (*)(BazookaStatsSo&)>
    EnemyController& Boss(
        engine::Vector2 at, Edit edit = [](BazookaStatsSo&) {},
        std::shared_ptr<const LocationEnemiesParamsModifiers> modifiers = nullptr) {
        // The edit works on a copy of the template's stats, so other users of the shared stats
        // keep their values. Both stats pointers of the template are set to that copy; setting
        // just one would leave the boss reading two different sets.
        const engine::Prefab prefab = Template(EnemyType::BazookaBoss, [&edit](EnemyTemplate& t) {
            auto stats = std::make_shared<BazookaStatsSo>(*t.bazookaStats);
            edit(*stats);
            t.bazookaStats = stats;
            t.stats = stats;
        });
        return Spawn(prefab, {at.x, at.y, 0.0f}, std::move(modifiers));
    }

    static ChargeAttackProcessControl& Dash(EnemyController& boss) {
        return *boss.GetComponent<ChargeAttackProcessControl>();
    }
    static BazookaAttackControl& Attacks(EnemyController& boss) {
        return *boss.GetComponent<BazookaAttackControl>();
    }
    static BazookaChargePreparationAnimator& Aim(EnemyController& boss) {
        return *boss.GetComponent<BazookaChargePreparationAnimator>();
    }
    static engine::Rigidbody2D& Body(EnemyController& boss) {
        return *boss.GetComponent<engine::Rigidbody2D>();
    }

    // Steps until the Bazooka starts an attack, the hero backing off to stay five units to its
    // right (the middle range class both charges are filed under); false when none starts in time.
    bool UntilAttack(EnemyController& boss, double seconds = 15.0) {
        // Fifteen seconds come to about 750 steps. The hero is placed anew before every step
        // because the boss walks towards it and would otherwise close the distance. The return
        // comes on the very step the attack begins, so callers can time the wind-up from there.
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
            const engine::Vector3 at = boss.GetTransform().Position();
            PlaceHero({at.x + 5.0f, at.y});
            Step();
            if (Attacks(boss).AttackProcessActive()) {
                return true;
            }
        }
        return false;
    }

    // Counts over the whole test, from every boss in it; nothing sets it back to 0 between dashes.
    int shakes = 0;
};

// The hero stands far outside the box, so the boss meets nothing but walls. The dash is allowed
// four touches, and the fourth ends it rather than starting another leg.
TEST_F(Bazooka, ADashMovesAtTheScaledSpeedAndEndsAtItsLastTouchAfterBouncingOffTheWalls) {
    StartRunWithHero({0.0f, -40.0f});
    Box();
    EnemyController& boss = Boss({0.0f, 0.0f});
    Step();
    int completions = 0;
    const engine::Vector2 start = FromDegrees(20.0f);
    Dash(boss).ActivateCharge({start.x, start.y, 0.0f}, nullptr, 10.0f, 4, [&completions] { ++completions; });
    Step();
    // 10 × 100 × 0.02: twenty units a second.
    EXPECT_NEAR(Body(boss).Velocity().Magnitude(), 20.0f, 1e-3f);

    float lastX = start.x;
    int turns = 0;
    // Bounded at 500 steps, so a dash that fails to end shows up as a failed count below and not
    // as a hang.
    for (int i = 0; i < 500 && completions == 0; ++i) {
        Step();
        const float x = Dash(boss).TargetMoveDirection().x;
        // Counts a turn whenever the x direction changes sign; a bounce off the top or bottom wall
        // keeps the sign and adds nothing.
        turns += (x > 0.0f) != (lastX > 0.0f) ? 1 : 0;
        lastX = x;
        // The step that completes the dash is left out, because the speed is no longer held once
        // it has ended.
        if (completions == 0) {
            EXPECT_NEAR(Body(boss).Velocity().Magnitude(), 20.0f, 1e-3f) << "contacts do not slow it";
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shakes, 4) << "every touch shakes the camera, the last one too";
    EXPECT_GE(turns, 1) << "the side walls sent it back";
    EXPECT_FALSE(Dash(boss).Dashing());
    // Half a second more shows that the completion is not called a second time.
    StepFor(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Bazooka, AnotherBazookaIsAWallAndTouchesWithinATenthOfASecondAreOne) {
    StartRunWithHero({0.0f, -40.0f});
    EnemyController& boss = Boss({0.0f, 0.0f});
    // Another Bazooka stands in its way, pinned where it is.
    EnemyController& other = Boss({3.0f, 0.0f});
    Body(other).SetBodyType(engine::RigidbodyType2D::Kinematic);
    // With both movement controllers off, neither boss walks on its own and the dash alone brings
    // them together.
    other.GetComponent<BazookaMovementController>()->SetEnabled(false);
    boss.GetComponent<BazookaMovementController>()->SetEnabled(false);
    Step();
    int completions = 0;
    // By the same formula as above, speed 2 gives four units a second, so the 50 steps allowed
    // cover the three units between the two centres. The limit of 100 touches keeps the first
    // touch from ending the dash, so its turned direction can still be read.
    Dash(boss).ActivateCharge({1.0f, 0.0f, 0.0f}, nullptr, 2.0f, 100, [&completions] { ++completions; });
    for (int i = 0; i < 50 && shakes == 0; ++i) {
        Step();
    }
    ASSERT_EQ(shakes, 1) << "the other Bazooka counts as a wall";
    EXPECT_LT(Dash(boss).TargetMoveDirection().x, 0.0f) << "and sends it back";
    // Stops the dash without calling its completion, which the last check of this test relies on.
    Dash(boss).ToDefaultState();

    // Pushed against a wall at every step, it touches once every tenth of a second at most.
    ChargeAttackWallTouchProvider& provider = *boss.GetComponent<ChargeAttackWallTouchProvider>();
    boss.GetComponent<BazookaMovementController>()->SetEnabled(false);
    int touches = 0;
    ListenerToken heard;
    provider.LevelBorderEvent.AddListener(heard, [&touches](engine::Vector2) { ++touches; });
    // Fifteen steps of 0.02 are 0.3 seconds, room for about three touches at one per tenth of a
    // second. The bounds of 2 and 4 leave a step or so for where the first one falls; with no
    // quiet time every step in contact could count.
    for (int i = 0; i < 15; ++i) {
        // Set before every step, since the contact takes the speed away and the push would die
        // out.
        Body(boss).SetVelocity({5.0f, 0.0f});
        Step();
    }
    EXPECT_GE(touches, 2);
    EXPECT_LE(touches, 4);
    EXPECT_EQ(completions, 0);
}

TEST_F(Bazooka, AProviderSwitchedOffRightAfterATouchReportsTheNextTouchOnceBackOn) {
    StartRunWithHero({0.0f, -40.0f});
    EnemyController& boss = Boss({0.0f, 0.0f});
    ChargeAttackWallTouchProvider& provider = *boss.GetComponent<ChargeAttackWallTouchProvider>();
    // The near face of the obstacle is at 1.8 - 0.25 = 1.55. At three units a second the boss can
    // cover up to 3 units in the 50 steps below, enough to reach it.
    Obstacle({1.8f, 0.0f}, {0.5f, 4.0f});
    int touches = 0;
    ListenerToken heard;
    provider.LevelBorderEvent.AddListener(heard, [&touches](engine::Vector2) { ++touches; });
    boss.GetComponent<BazookaMovementController>()->SetEnabled(false);
    for (int i = 0; i < 50 && touches == 0; ++i) {
        Body(boss).SetVelocity({3.0f, 0.0f});
        Step();
    }
    ASSERT_EQ(touches, 1);
    ASSERT_TRUE(provider.IsDelay());
    // Disabling has to clear the delay itself. The two steps after switching back on last 0.04
    // seconds, less than the quiet time, so a delay that survived would swallow the second touch.
    provider.SetEnabled(false);
    EXPECT_FALSE(provider.IsDelay());
    provider.SetEnabled(true);
    Body(boss).SetVelocity({3.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(touches, 2) << "the switch-off ended the quiet time";
}

// There is no box here and the hero is far away, so the four allowed touches are not used up and
// the time limit has to end the dash. It is still on at 0.9 seconds and over by 1.1.
TEST_F(Bazooka, ADashThatNeverMeetsAWallEndsWhenItsTimeIsUp) {
    StartRunWithHero({0.0f, -400.0f});
    EnemyController& boss = Boss({0.0f, 0.0f});
    Step();
    int completions = 0;
    Dash(boss).SetMaxDashSeconds(1.0f);
    Dash(boss).ActivateCharge({1.0f, 0.0f, 0.0f}, nullptr, 1.0f, 4, [&completions] { ++completions; });
    StepFor(0.9);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Dash(boss).Dashing());
    StepFor(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Dash(boss).Dashing());
}

TEST_F(Bazooka, AChargeStandsStillToAimLendsItsDamageDashesAndWalksOnWithItsOwnDamage) {
    // The hero five units away: the middle range class both charges are filed under.
    StartRunWithHero({5.0f, 0.0f});
    Box();
    // A wind-up of one second leaves room to look at it half way, at 0.5, and just after its end,
    // at 1.1.
    EnemyController& boss = Boss({0.0f, 0.0f}, [](BazookaStatsSo& s) { s.chargePreparationTime = 1.0f; });
    BazookaDamageable& damageable = *dynamic_cast<BazookaDamageable*>(boss.AttachedEnemyDamageable());
    // Read before any attack, because during a charge the same call returns the charge's damage
    // instead.
    const int ownDamage = damageable.Damage();
    engine::GameObject* const warning = boss.GetTransform().Find("WarningSign") != nullptr
                                            ? &boss.GetTransform().Find("WarningSign")->GetGameObject()
                                            : nullptr;
    ASSERT_NE(warning, nullptr);

    // It walks at the hero until an attack starts.
    StepFor(0.2);
    EXPECT_GT(boss.GetTransform().Position().x, 0.0f);
    ASSERT_TRUE(UntilAttack(boss));
    EXPECT_TRUE(damageable.IsAttacking());
    // The boss may pick either of its two charges, so either damage value is accepted.
    EXPECT_TRUE(damageable.Damage() == 10 || damageable.Damage() == 5)
        << "a charge's own contact damage, not " << damageable.Damage();
    EXPECT_TRUE(warning->ActiveSelf());
    EXPECT_TRUE(Aim(boss).Animated());

    // Winding up it stands still, its arrow on the hero.
    const engine::Vector3 aimedFrom = boss.GetTransform().Position();
    StepFor(0.5);
    EXPECT_NEAR((boss.GetTransform().Position() - aimedFrom).Magnitude(), 0.0f, 1e-4f);
    EXPECT_GT(Aim(boss).ArrowMoveDir().x, 0.99f);

    StepFor(0.6);
    EXPECT_TRUE(Dash(boss).Dashing()) << "the arrow is grown: the dash is on";
    EXPECT_FALSE(warning->ActiveSelf());
    EXPECT_FALSE(Aim(boss).Animated());

    // The dash ends after a number of touches that depends on the charge picked, so the loop waits
    // for the attack to finish, for at most 1000 steps.
    for (int i = 0; i < 1000 && Attacks(boss).AttackProcessActive(); ++i) {
        Step();
    }
    EXPECT_FALSE(Attacks(boss).AttackProcessActive());
    EXPECT_FALSE(damageable.IsAttacking());
    EXPECT_EQ(damageable.Damage(), ownDamage);
    EXPECT_GE(shakes, 2);
}

// At 40 degrees a second, half a second turns the arrow by 20. The hero stands at 90 degrees by
// then, so the arrow is still on its way and the speed limit alone decides where it is.
TEST_F(Bazooka, TheArrowTurnsAtMostItsDegreesASecondWhateverTheFrameRate) {
    StartRunWithHero({5.0f, 0.0f});
    const auto slow = std::make_shared<BazookaStatsSo>();
    slow->chargePreparationEulerSpeed = 40.0f;
    EnemyController& boss = Boss({0.0f, 0.0f});
    // Resets the attacks and switches walking off, so the arrow is moved by the direct calls below
    // and the boss stays at the origin.
    Attacks(boss).ToDefaultState();
    boss.GetComponent<BazookaMovementController>()->SetEnabled(false);
    Step();
    // At 50 and at 100 frames a second the arrow has turned alike after half a second.
    float turned[2] = {};
    for (int run = 0; run < 2; ++run) {
        PlaceHero({5.0f, 0.0f});
        // The second pass starts the preparation afresh with the hero back on the right, so both
        // runs begin at 0 degrees and their turns can be compared.
        Aim(boss).AnimatePreparation(
            slow, 5.0f, [](engine::Vector2) {}, [] {});
        EXPECT_NEAR(Degrees(Aim(boss).ArrowMoveDir()), 0.0f, 0.5f) << "it starts on the hero";
        // The hero steps round to straight above.
        PlaceHero({0.0f, 5.0f});
        const double frame = run == 0 ? 0.02 : 0.01;
        // Adding 0.5 rounds to the nearest whole step, 25 and 50, where plain truncation could
        // lose one to floating point error.
        for (int i = 0; i < static_cast<int>(0.5 / frame + 0.5); ++i) {
            world.Step(frame);
        }
        turned[run] = Degrees(Aim(boss).ArrowMoveDir());
    }
    EXPECT_NEAR(turned[0], 20.0f, 1.5f);
    EXPECT_NEAR(turned[1], turned[0], 1.0f);
}

TEST_F(Bazooka, DyingMidDashStopsItWithoutItsCompletionAndTheNextLifeChargesAgain) {
    StartRunWithHero({5.0f, 0.0f});
    Box();
    EnemyController& boss = Boss({0.0f, 0.0f}, [](BazookaStatsSo& s) { s.chargePreparationTime = 0.2f; });
    ASSERT_TRUE(UntilAttack(boss));
    // The wind-up lasts 0.2 seconds here, so after 0.3 the dash is under way when the boss dies.
    StepFor(0.3);
    ASSERT_TRUE(Dash(boss).Dashing());
    boss.AttachedEnemyDamageable()->ApplyDeath();
    Step();
    EXPECT_FALSE(Dash(boss).Dashing());
    EXPECT_NEAR(Body(boss).Velocity().Magnitude(), 0.0f, 1e-5f);
    EXPECT_FALSE(Attacks(boss).AttackProcessActive());
    const engine::Vector3 fell = boss.GetTransform().Position();
    StepFor(1.0);
    EXPECT_NEAR((boss.GetTransform().Position() - fell).Magnitude(), 0.0f, 1e-4f) << "it lies where it fell";

    // Taken back mid-wind-up in a later life, it still charges in the life after.
    boss.ReturnEnemyToPool();
    // A new life is started in this order: back to the pool, object active, information set, then
    // initialized. The same steps are repeated below after an interrupted wind-up.
    boss.GetGameObject().SetActive(true);
    boss.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    boss.InitializeEnemy(nullptr);
    ASSERT_TRUE(UntilAttack(boss));
    // One step is well short of the 0.2 second wind-up, so the boss goes back to its pool while
    // the arrow is still animated.
    Step();
    ASSERT_TRUE(Aim(boss).Animated());
    boss.ReturnEnemyToPool();
    boss.GetGameObject().SetActive(true);
    boss.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    boss.InitializeEnemy(nullptr);
    EXPECT_TRUE(UntilAttack(boss)) << "no charge is left marked as running";
}

// Health and damage of the first life are recorded with the modifiers applied, and the second life
// must match them. Factors applied on top of already raised values would give larger numbers and
// fail here.
TEST_F(Bazooka, EveryLifeHasTheLocationsHealthAndTheBarMeasuresIt) {
    StartRunWithHero({0.0f, -40.0f});
    const auto doubled = std::make_shared<const LocationEnemiesParamsModifiers>(2.0f, 3.0f);
    EnemyController& boss = Boss(
        {0.0f, 0.0f}, [](BazookaStatsSo&) {}, doubled);
    const int maxHP = boss.AttachedEnemyDamageable()->HP().MaxValue();
    const int damage = boss.AttachedEnemyDamageable()->Damage();
    boss.ReturnEnemyToPool();
    boss.GetGameObject().SetActive(true);
    boss.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    // Emptied before the second life begins, so a report found below cannot be left over from the
    // first.
    bossBars.clear();
    boss.InitializeEnemy(doubled);
    EXPECT_EQ(boss.AttachedEnemyDamageable()->HP().MaxValue(), maxHP) << "its second life is raised alike";
    EXPECT_EQ(boss.AttachedEnemyDamageable()->HP().Value(), maxHP);
    EXPECT_EQ(boss.AttachedEnemyDamageable()->Damage(), damage);
    // Half the health in whole numbers; an odd maximum rounds the damage down, which the tolerance
    // of 0.01 on the bar's ratio absorbs.
    boss.AttachedEnemyDamageable()->TakeOuterDamage(maxHP / 2, "", WorldTextType::EnemyHit);
    ASSERT_FALSE(bossBars.empty());
    EXPECT_NEAR(bossBars.back().CurrentHP / bossBars.back().MaxHP, 0.5f, 0.01f);
}

} // namespace

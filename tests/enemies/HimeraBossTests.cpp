/*
 * Fights the Himera boss and flies its shots through walls and into the hero, checking when and
 * where it shoots, how often a shot bounces and what its death takes back. The shot tuning is read
 * in two places, the projectile pool and the boss's template, so a test sets it first, then starts
 * the fight, and only then spawns the boss or shoots. Tests of the boss let it fire on its own
 * cooldown, while tests of a shot's flight take one from the pool directly and need no boss. Both
 * read the results from the shots that are out.
 */
#include "enemies/BossProjectileFightWorld.h"

#include "enemies/bosses/HimeraBossController.h"
#include "enemies/bosses/HimeraProjectileController.h"
#include "enemies/bosses/HimeraTemplateParts.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace vexium;
using enemy_test::BossProjectileFightWorld;

namespace {

class HimeraFight : public BossProjectileFightWorld {
protected:
    // The Himera's shots get this tuning, in the pool too (so before the fight starts).
    void UseShots(HimeraProjectileSO stats, bool isSplashing) {
        // In the brace lists of these tests the values are damage, speed, bounce amount and
        // cooldown: {5, 4, 2, 1} deals 5, flies 4 units a second, has a bounce amount of 2 and is
        // shot once a second.
        shots = std::make_shared<const HimeraProjectileSO>(stats);
        projectileAssets.bouncing[EnemyProjectileType::Himera] = BouncingProjectileTuning{shots, isSplashing};
    }

    // The Himera boss, shooting the shots of UseShots.
    EnemyController& SpawnHimera(engine::Vector2 at = {}) {
        return Spawn(Template(EnemyType::BossChimera,
                              [this](EnemyTemplate& t) {
                                  // The template holds its Himera part as a shared constant, so
                                  // the part is copied, changed and put back as a new one; other
                                  // holders of the old part see no change.
                                  HimeraBossTemplate himera = *t.himera;
                                  himera.stats = shots;
                                  t.himera = std::make_shared<const HimeraBossTemplate>(himera);
                              }),
                     {at.x, at.y, 0.0f});
    }

    HimeraProjectileController& Shoot(engine::Vector2 from, engine::Vector2 direction) {
        EnemyProjectileBase* const shot =
            pools->SpawnHimeraProjectile(EnemyProjectileType::Himera, {from.x, from.y, 0.0f},
                                         {direction.x, direction.y, 0.0f}, engine::Quaternion::Identity());
        EXPECT_NE(shot, nullptr);
        return *dynamic_cast<HimeraProjectileController*>(shot);
    }

    static engine::Vector2 Velocity(const HimeraProjectileController& shot) {
        return shot.GetGameObject().GetComponent<engine::Rigidbody2D>()->Velocity();
    }

    // The default tuning stands in until UseShots replaces it. Tests that write the pool's tuning
    // themselves leave this one alone, which is fine as long as they spawn no boss.
    std::shared_ptr<const HimeraProjectileSO> shots = std::make_shared<const HimeraProjectileSO>();

    static void Kill(EnemyController& boss) {
        EnemyDamageable& damageable = *boss.AttachedEnemyDamageable();
        // A hit for exactly the health left kills through the ordinary damage path, whatever the
        // boss's maximum is.
        damageable.GetDamage(damageable.HP().Value(), false, "", WorldTextType::EnemyHit);
    }
};

TEST_F(HimeraFight, ShootsEveryCooldownFromAnAttackPositionParallelToTheLineToTheHero) {
    // The shots fly down, parallel to the line from the boss to the hero straight below it, each
    // from one of the three attack positions (x -1.2, 0 and 1.2).
    UseShots({5, 4.0f, 2.0f, 1.0f}, true);
    // The hero is 40 units off, while the oldest shot covers about 12.5 units (3.1 s at 4 units a
    // second) before the checks, so none has reached the hero and left the count.
    StartFight({0.0f, -40.0f});
    EnemyController& boss = SpawnHimera();
    const engine::Animator& art =
        *boss.GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Animator>();

    // Each wait ends on the first frame that reaches it.
    Seconds(0.98);
    EXPECT_TRUE(Out<HimeraProjectileController>().empty()) << "nothing before the first cooldown";
    Seconds(0.04);
    ASSERT_EQ(Out<HimeraProjectileController>().size(), 1u);
    Seconds(3.1);
    const std::vector<HimeraProjectileController*> shots = Out<HimeraProjectileController>();
    // The waits add up to 0.98 + 0.04 + 3.1 = 4.12 s, which takes in the shots at about 1, 2, 3
    // and 4 s but not a fifth.
    ASSERT_EQ(shots.size(), 4u) << "one shot a second";
    EXPECT_EQ(art.TriggerCount(HimeraBossController::IsShooting), 4);
    for (const HimeraProjectileController* const shot : shots) {
        const engine::Vector3 at = shot->GetTransform().Position();
        // The boss stands at x 0 and the shots fly straight down, so a shot's x is still that of
        // the position it left from. This is its distance to the nearest of the three.
        const float fromLine = std::min({std::abs(at.x + 1.2f), std::abs(at.x), std::abs(at.x - 1.2f)});
        EXPECT_LT(fromLine, 1e-3f) << "x " << at.x;
        EXPECT_NEAR(Velocity(*shot).x, 0.0f, 1e-4f);
        EXPECT_NEAR(Velocity(*shot).y, -4.0f, 1e-3f);
        EXPECT_NEAR(shot->GetTransform().Up().y, -1.0f, 1e-4f) << "the shot faces its way";
    }
}

TEST_F(HimeraFight, EachAttackPositionIsPickedAboutAThirdOfTheTime) {
    // Shots that stand where they leave, ten a second.
    UseShots({5, 0.0f, 2.0f, 0.1f}, false);
    StartFight({30.0f, 0.0f});
    SpawnHimera();
    // Ends at 90 shots; the step limit only keeps a boss that doesn't shoot from hanging the test,
    // and the total below then fails.
    for (int step = 0; step < 1000 && Out<HimeraProjectileController>().size() < 90; ++step) {
        Step();
    }
    std::map<int, int> byPosition;
    for (const HimeraProjectileController* const shot : Out<HimeraProjectileController>()) {
        // Tenths rounded to whole numbers make the keys -12, 0 and 12, so tiny float differences
        // can't split one position into two.
        ++byPosition[static_cast<int>(std::lround(shot->GetTransform().Position().x * 10.0f))];
    }
    ASSERT_EQ(byPosition.size(), 3u);
    int total = 0;
    for (const auto& [x, count] : byPosition) {
        total += count;
        // An even share is 30 of 90. The bounds let in 19 to 41, about two and a half standard
        // deviations (roughly 4.5 each) to either side.
        EXPECT_GT(count, 18) << "position x " << x / 10.0f;
        EXPECT_LT(count, 42) << "position x " << x / 10.0f;
    }
    EXPECT_EQ(total, 90);
}

// The touch that takes the shot back counts too, so a shot released at touch 3 has bounced twice.
struct BounceCase {
    float bounceAmount;
    int releasedAtTouch;
};

class HimeraBounces : public HimeraFight, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(HimeraBounces, ComeStraightBackAlongTheLineUntilTheTouchAfterTheLast) {
    const BounceCase c = GetParam();
    projectileAssets.bouncing[EnemyProjectileType::Himera] = BouncingProjectileTuning{
        std::make_shared<const HimeraProjectileSO>(HimeraProjectileSO{5, 10.0f, c.bounceAmount, 1.0f}),
        false};
    StartFight({0.0f, -40.0f});
    // A corridor of the three kinds of wall, and a puddle in the way, which the shot flies through.
    Block("LevelBorders", {3.0f, 0.0f}, {1.0f, 10.0f});
    Block("Obstacle", {-3.0f, 0.0f}, {1.0f, 10.0f});
    Block("Puddle", {1.0f, 0.0f}, {0.2f, 10.0f});
    HimeraProjectileController& shot = Shoot({0.0f, 0.0f}, {1.0f, 0.0f});

    int touches = 0;
    float lastDirection = 1.0f;
    for (int step = 0; step < 500 && shot.GetGameObject().ActiveSelf(); ++step) {
        Step();
        // The step that takes the shot back ends the flight, so its velocity is no longer held to
        // the checks below.
        if (!shot.GetGameObject().ActiveSelf()) {
            break;
        }
        const engine::Vector2 v = Velocity(shot);
        EXPECT_NEAR(std::abs(v.x), 10.0f, 1e-3f);
        EXPECT_NEAR(v.y, 0.0f, 1e-4f) << "back along its line";
        // A bounce shows as a change of sign in the x velocity, and the shot's own counter has to
        // keep pace with the changes seen here.
        if ((v.x > 0.0f ? 1.0f : -1.0f) != lastDirection) {
            lastDirection = -lastDirection;
            ++touches;
            EXPECT_EQ(shot.HasCollided(), touches);
        }
    }
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf()) << "back in its pool";
    // The last touch releases the shot without turning it, so the loop can't see it and one is
    // added.
    EXPECT_EQ(touches + 1, c.releasedAtTouch) << "bounced at every touch but the last";
    EXPECT_FALSE(shot.CanActivate());
}

// The shot bounces while the touches before this one are fewer than the amount. With 2 it turns at
// touches 1 and 2 and goes at 3; with 2.5 it also turns at 3, as 2 is below 2.5, and goes at 4.
INSTANTIATE_TEST_SUITE_P(Amounts, HimeraBounces,
                         ::testing::Values(BounceCase{0.0f, 1}, BounceCase{2.0f, 3}, BounceCase{2.5f, 4}));

TEST_F(HimeraFight, AShotThatHitsTheHeroGoesBackAtOnceAndFliesItsNextFlightFromNoTouches) {
    // Three bounces are allowed and just one is needed on the way to the hero, so it is the hit,
    // not the bounce limit, that ends this flight.
    projectileAssets.bouncing[EnemyProjectileType::Himera] = BouncingProjectileTuning{
        std::make_shared<const HimeraProjectileSO>(HimeraProjectileSO{7, 8.0f, 3.0f, 1.0f}), true};
    StartFight({0.0f, -3.0f});
    Block("LevelBorders", {0.0f, 3.0f}, {10.0f, 1.0f});
    // Up to the wall, back down onto the hero.
    HimeraProjectileController& shot = Shoot({0.0f, 0.0f}, {0.0f, 1.0f});
    int touchesBeforeTheHero = 0;
    for (int step = 0; step < 200 && shot.GetGameObject().ActiveSelf(); ++step) {
        // Read before the step, because the step that hits the hero also sends the shot back; what
        // remains after the loop is the count from just before the hit.
        touchesBeforeTheHero = shot.HasCollided();
        Step();
    }
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    EXPECT_EQ(touchesBeforeTheHero, 1);
    EXPECT_EQ(HeroDamageTaken(), 7) << "the shot's damage, once";
    EXPECT_EQ(HeroDamage().DamagedBy(), "boss");

    HimeraProjectileController& again = Shoot({5.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(&again, &shot) << "the pool hands the same shot out again";
    // A count left over from the first flight would cost the second one its bounces.
    EXPECT_EQ(again.HasCollided(), 0);
    EXPECT_TRUE(again.CanActivate());
}

TEST_F(HimeraFight, DeathTakesBackTheShotsInFlightOnceAndEndsTheShooting) {
    // With a bounce amount of 0 a shot ends at its first touch. At 3 units a second it needs no
    // more than a second to the wall, so those fired at about 0.3 and 0.6 s are gone by 1.75 s,
    // while the latest are still in the air.
    UseShots({5, 3.0f, 0.0f, 0.3f}, true);
    StartFight({0.0f, -40.0f});
    EnemyController& boss = SpawnHimera();
    // The first shots end at this wall before the boss dies.
    Block("Obstacle", {0.0f, -3.0f}, {10.0f, 1.0f});
    Seconds(1.75);
    HimeraBossController& himera = *boss.GetComponent<HimeraBossController>();
    // Five cooldowns of 0.3 s fit into 1.75 s. The boss still counts the shots that went back at
    // the wall, so its death has to cope with entries that are no longer flying.
    ASSERT_EQ(himera.ProjectileCount(), 5u);
    const std::size_t flying = Out<HimeraProjectileController>().size();
    ASSERT_GT(flying, 0u);
    ASSERT_LT(flying, 5u) << "some went back at the wall";

    Kill(boss);
    EXPECT_FALSE(himera.IsBossAlive());
    EXPECT_EQ(himera.ProjectileCount(), 0u);
    EXPECT_TRUE(Out<HimeraProjectileController>().empty()) << "every shot in flight is taken back";
    // More than six cooldowns, so a shooting loop that outlived the boss would show.
    Seconds(2.0);
    EXPECT_TRUE(Out<HimeraProjectileController>().empty()) << "and the dying boss shoots no more";
}

} // namespace

/*
 * Flies a jumping boss through whole charges and checks their timing, the spot it lands on, the
 * hits it deals and its speed before and after. A test starts the fight with the hero out of
 * reach, spawns the boss, then moves the hero across the zone radii to provoke a walk, a run or a
 * charge. Progress is read from the animator's trigger counts, the boss's collider and its flags.
 * Times count from the frame in which the charge trigger is seen, so a test has to catch that
 * frame before it can measure the rest.
 */
#include "enemies/HeroHitsTestWorld.h"

#include "enemies/bosses/MassBossController.h"
#include "enemies/bosses/MassBossLandingZone.h"
#include "enemies/bosses/MassBossStatsSO.h"
#include "enemies/bosses/MassLandingZoneTemplate.h"
#include "flow/run/GameplayStatsController.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using enemy_test::HeroHitsTestWorld;

namespace {

class MassFight : public HeroHitsTestWorld {
protected:
    // The tests' distances hang on these radii: under 3 from the boss the hero is charged, between
    // 3 and 6 the boss walks, beyond 6 it runs. Change a radius and the offsets of 2, 5 and 8 need
    // checking again.
    static MassBossStatsSO Stats() {
        MassBossStatsSO stats;
        stats.runSpeed = 3.0f;
        stats.jumpPower = 1.0f;
        stats.jumpEase = engine::Ease::Linear;
        stats.cooldownAfterCharge = 1.5f;
        stats.damageRadius = 1.0f;
        stats.damage = 20;
        stats.runZoneRadius = 6.0f;
        stats.chargeZoneRadius = 3.0f;
        return stats;
    }

    // A run with the landing zones' pool; the hero far off, out of both zones.
    void StartMassFight() {
        StartFight({20.0f, 0.0f});
        engine::GameObject& object = world.CreateGameObject("ProjectilePoolSystem");
        // The pool object stays inactive until its spawn transform and templates are set and the
        // run points to it, so that it does not wake half configured.
        object.SetActive(false);
        ProjectilePoolSystem& pools = object.AddComponent<ProjectilePoolSystem>();
        pools.SetSpawnTransform(world.CreateGameObject("Projectiles", &object.GetTransform()).GetTransform());
        ProjectilePoolSystem::EnemyTemplates templates;
        MassLandingZoneTemplate::AddTo(templates);
        pools.SetEnemyProjectileTemplates(std::move(templates));
        run->pools = pools;
        object.SetActive(true);
        Step();
    }
    EnemyController& SpawnMass(engine::Vector3 at = {}) {
        const MassBossStatsSO stats = Stats();
        return Spawn(Template(EnemyType::MassBoss,
                              [stats](EnemyTemplate& t) {
                                  t.massStats = std::make_shared<const MassBossStatsSO>(stats);
                              }),
                     at);
    }
    static MassBossController& Mass(EnemyController& boss) {
        return *boss.GetComponent<MassBossController>();
    }
    static float Speed(EnemyController& boss) {
        return boss.GetComponent<EnemyStatsController>()->MoveSpeed();
    }
    std::vector<const MassBossLandingZone*> LandingZones() const {
        std::vector<const MassBossLandingZone*> zones;
        for (const MassBossLandingZone* const zone : world.FindObjectsOfType<MassBossLandingZone>()) {
            zones.push_back(zone);
        }
        return zones;
    }
    // The hero steps next to the boss, into its charge zone.
    void StepInto(EnemyController& boss, float distance = 2.0f) {
        // The offset is taken from where the boss is now, so call this again once the boss has
        // moved. The default of 2 lies inside the charge radius of 3.
        PlaceHero(boss.GetTransform().Position().XY() + engine::Vector2{distance, 0.0f});
    }
    double ChargeStart(EnemyController& boss, int count = 1) {
        // Trigger counts add up over the boss's life, so a second charge has to be awaited with a
        // count of 2; with 1 the condition would already hold. The wait gives up after 10 seconds.
        return FrameUntil([&] { return Art(boss).TriggerCount(MassBossController::Charge) >= count; }, 10.0);
    }
};

TEST_F(MassFight, AHeroWhoStaysIsHitOnLandingOneWhoLeavesTheRadiusIsNot) {
    struct Case {
        const char* what;
        // Where the hero goes once the mark is down, from where it stood.
        engine::Vector2 step;
        bool hit;
    };
    StartMassFight();
    for (const Case c :
         {Case{"stands still", {0.0f, 0.0f}, true}, Case{"steps aside", {1.5f, 0.0f}, false}}) {
        SCOPED_TRACE(c.what);
        hits.clear();
        // The previous case left the hero near the landing spot; a boss spawned now would find it
        // in range before the test has placed it.
        PlaceHero({20.0f, 0.0f});
        EnemyController& boss = SpawnMass();
        FramesFor(0.1);
        StepInto(boss);
        const engine::Vector2 stood = Hero().GetTransform().Position().XY();
        const double charge = ChargeStart(boss);
        ASSERT_GT(charge, 0.0);
        ASSERT_EQ(LandingZones().size(), 1u) << "the landing is marked";
        EXPECT_LT(engine::Vector2::Distance(LandingZones().front()->GetTransform().Position().XY(), stood),
                  1e-4f);
        // The step comes after the mark is down, and the boss still has to land on the old spot. A
        // step of 1.5 exceeds the damage radius of 1, so that landing misses; a step of 0 is hit.
        PlaceHero(stood + c.step);

        const engine::CircleCollider2D& body = *boss.GetComponent<engine::CircleCollider2D>();
        // The collider marks the flight: it goes off 0.2 s after the charge starts and comes back
        // at 1.2 s, which leaves 1.0 s in the air.
        EXPECT_NEAR(FrameUntil([&] { return !body.Enabled(); }, 1.0) - charge, 0.2, Dt + 1e-6);
        EXPECT_NEAR(FrameUntil([&] { return body.Enabled(); }, 2.0) - charge, 1.2, 2 * Dt + 1e-6);
        EXPECT_LT(engine::Vector2::Distance(boss.GetTransform().Position().XY(), stood), 1e-3f)
            << "it lands on the mark";
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(hits.front().damage, 20);
            EXPECT_TRUE(HeroMovement().HasKnockback());
        }
        EXPECT_TRUE(Mass(boss).HitPlayer()) << "hit or miss, the cooldown follows";
        FramesFor(0.1);
        EXPECT_TRUE(LandingZones().empty()) << "the mark lasts 1.2 s";
        // With this boss switched off, the next case deals with its own boss alone.
        boss.GetGameObject().SetActive(false);
    }
}

TEST_F(MassFight, AHeroWhoStaysInTheChargeZoneIsChargedAgainRightWhenTheCooldownEnds) {
    StartMassFight();
    EnemyController& boss = SpawnMass();
    FramesFor(0.1);
    StepInto(boss);
    const double first = ChargeStart(boss);
    // The hero follows the boss to stay in its charge zone, now and after the landing.
    FramesFor(1.25);
    StepInto(boss, 0.5);
    const double second = ChargeStart(boss, 2);
    // The sum is about 4.17 s: 0.2 before take-off, 1.0 in the air, 1.4667 after it, then the 1.5
    // of cooldownAfterCharge. The tolerance leaves room for waits that end a frame late.
    EXPECT_NEAR(second - first, 0.2 + 1.0 + 1.4667 + 1.5, 4 * Dt + 1e-6);
}

TEST_F(MassFight, RunsOnceTheHeroLeavesTheRunZoneAndWalksAgainAfterEachLanding) {
    StartMassFight();
    EnemyController& boss = SpawnMass();
    FramesFor(0.1);
    const float walking = Speed(boss);
    EXPECT_FLOAT_EQ(Mass(boss).InitialSpeed(), walking);
    // Five units fall between the charge radius of 3 and the run radius of 6, so neither a charge
    // nor a run may start.
    PlaceHero(boss.GetTransform().Position().XY() + engine::Vector2{5.0f, 0.0f});
    FramesFor(0.1);
    EXPECT_FLOAT_EQ(Speed(boss), walking) << "inside the run zone it walks";
    PlaceHero(boss.GetTransform().Position().XY() + engine::Vector2{8.0f, 0.0f});
    FramesFor(0.1);
    EXPECT_FLOAT_EQ(Speed(boss), 3.0f) << "out of it, it runs";
    EXPECT_EQ(Art(boss).TriggerCount(MassBossController::Run), 1);

    StepInto(boss);
    const double charge = ChargeStart(boss);
    FrameUntil([&] { return Art(boss).TriggerCount(MassBossController::Walk) > 0; }, 3.0);
    EXPECT_FLOAT_EQ(Speed(boss), walking) << "the cooldown walks";
    // Out of both zones as the cooldown ends: the run flag set, it runs again, and does not charge.
    PlaceHero(boss.GetTransform().Position().XY() + engine::Vector2{8.0f, 0.0f});
    // HitPlayer stays up for as long as the cooldown lasts, so its fall is the moment the cooldown
    // ends.
    FrameUntil([&] { return !Mass(boss).HitPlayer(); }, 3.0);
    EXPECT_NEAR(Now() - charge, 0.2 + 1.0 + 1.4667 + 1.5, 4 * Dt + 1e-6);
    EXPECT_FLOAT_EQ(Speed(boss), 3.0f);
    EXPECT_EQ(Art(boss).TriggerCount(MassBossController::Charge), 1);
}

TEST_F(MassFight, KilledInTheAirItComesDownWhereItDiedWithItsBodyBackAndItsFlagsCleared) {
    StartMassFight();
    EnemyController& boss = SpawnMass();
    FramesFor(0.1);
    StepInto(boss, 2.5);
    ChargeStart(boss);
    // 0.6 s lies in the middle of the flight, which runs from 0.2 to 1.2 s after the charge
    // starts.
    FramesFor(0.6);
    ASSERT_FALSE(boss.GetComponent<engine::CircleCollider2D>()->Enabled()) << "in the air";
    const engine::Vector3 diedAt = boss.GetTransform().Position();
    boss.AttachedEnemyDamageable()->ApplyDeath();

    // No frame has run since the death, so the collider and the flags must be reset within
    // ApplyDeath itself.
    EXPECT_TRUE(boss.GetComponent<engine::CircleCollider2D>()->Enabled());
    EXPECT_FALSE(Mass(boss).IsCharging());
    EXPECT_FALSE(Mass(boss).HitPlayer());
    EXPECT_FALSE(Mass(boss).isInRunRange);
    EXPECT_FALSE(Mass(boss).isInChargeRange);
    // This passes the moment the landing was due (0.6 + 1.0 against 1.2 s), so a jump that
    // outlived the boss would show as a shift in position or as a hit.
    FramesFor(1.0);
    EXPECT_LT(engine::Vector3::Distance(boss.GetTransform().Position(), diedAt), 0.05f);
    EXPECT_TRUE(hits.empty());
}

TEST_F(MassFight, ALaterLifeWalksAtItsOwnSpeedAfterALanding) {
    StartMassFight();
    EnemyController& boss = SpawnMass();
    const float firstLife = Speed(boss);
    boss.AttachedEnemyDamageable()->ApplyDeath();
    FramesFor(3.0);
    ASSERT_FALSE(boss.GetGameObject().ActiveSelf());

    // The run's enemies have grown faster since.
    GameManager::I()->GetComponent<GameplayStatsController>()->enemyMoveSpeed = 50.0f;
    boss.GetGameObject().SetActive(true);
    boss.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    boss.InitializeEnemy(nullptr);
    const float secondLife = Speed(boss);
    // The two lives must differ in speed, or the last check could not tell a boss that returns to
    // this life's speed from one that kept the first life's.
    ASSERT_GT(secondLife, firstLife);
    FramesFor(0.1);
    StepInto(boss);
    ChargeStart(boss);
    FrameUntil([&] { return Art(boss).TriggerCount(MassBossController::Walk) > 0; }, 3.0);
    EXPECT_FLOAT_EQ(Speed(boss), secondLife);
}

} // namespace

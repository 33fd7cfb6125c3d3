/*
 * Puts a Dicker boss in front of a hero and checks its loop of attack, idle, hide and appear, its
 * fan of three shots and the places where it comes up. StartDickerFight() has to run before
 * SpawnDicker(), because it sets up the pools the boss fires from. Those pools hand out
 * RecordingShot objects that write into the fixture's list instead of flying. Tests read the loop
 * from outside, by waiting for the boss's animation triggers to reach a given count and comparing
 * the times.
 */
#include "enemies/HeroHitsTestWorld.h"

#include "enemies/bosses/DickerBossController.h"
#include "enemies/bosses/DickerBossStatsSO.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/physics/BoxCollider2D.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace vexium;
using enemy_test::HeroHitsTestWorld;

namespace {

// One shot as the pool placed it.
struct Shot {
    double time = 0.0;
    engine::Vector3 from;
    engine::Vector2 direction;
};

// Stands in for the bouncing shot: notes where and which way it was fired.
class RecordingShot : public EnemyProjectileBase {
public:
    RecordingShot() : EnemyProjectileBase(EnemyProjectileType::Dicker) {}
    void ShootProjectile(engine::Vector2 direction) override {
        // The position is read here, so the pool must have placed the shot before it fires it. The
        // shot gets no velocity; the record is all that comes of it.
        shots->push_back({GetWorld().Time().Time(), GetTransform().Position(), direction});
    }
    // Points at the fixture's list and is set by the template as it builds the shot, before the
    // shot can be fired.
    std::vector<Shot>* shots = nullptr;
};

class DickerFight : public HeroHitsTestWorld {
protected:
    // Equal bounds by default make the idle time exactly 1 second, which the test of the full
    // cycle needs. The band of 4 to 8 units round the hero is what the placement tests measure
    // against.
    static DickerBossStatsSO Stats(float idleLow = 1.0f, float idleHigh = 1.0f) {
        DickerBossStatsSO stats;
        stats.idleTimeLow = idleLow;
        stats.idleTimeHigh = idleHigh;
        stats.minDistanceFromPlayer = 4.0f;
        stats.maxDistanceFromPlayer = 8.0f;
        return stats;
    }

    void StartDickerFight(engine::Vector2 heroAt = {5.0f, 0.0f}) {
        // A fixed seed, set before anything in the fight draws a number, makes the random idle
        // times and places repeat from run to run.
        world.Rng().Seed(7);
        StartFight(heroAt);
        engine::GameObject& object = world.CreateGameObject("ProjectilePoolSystem");
        object.SetActive(false);
        ProjectilePoolSystem& pools = object.AddComponent<ProjectilePoolSystem>();
        pools.SetSpawnTransform(world.CreateGameObject("Projectiles", &object.GetTransform()).GetTransform());
        ProjectilePoolSystem::EnemyTemplates templates;
        // A plain pointer is captured by value, so shots built after this function returns still
        // reach the list, which lives as long as the fixture.
        std::vector<Shot>* const record = &shots;
        templates.Set(EnemyProjectileType::Dicker,
                      engine::Prefab("DickerShot", [record](engine::GameObject& shot) {
                          shot.AddComponent<RecordingShot>().shots = record;
                      }));
        pools.SetEnemyProjectileTemplates(std::move(templates));
        // The run learns of the pools before they are switched on and before a boss is spawned
        // that will ask for shots.
        run->pools = pools;
        object.SetActive(true);
        Step();
    }
    EnemyController& SpawnDicker(DickerBossStatsSO stats = Stats(), engine::Vector3 at = {}) {
        return Spawn(Template(EnemyType::BossDicker,
                              [stats](EnemyTemplate& t) {
                                  t.dickerStats = std::make_shared<const DickerBossStatsSO>(stats);
                              }),
                     at);
    }
    static DickerBossController& Dicker(EnemyController& boss) {
        return *boss.GetComponent<DickerBossController>();
    }
    // Counts add up over the whole fight, so a count of 2 waits for the second time the trigger
    // fires, not for two more. Waiting moves the world on, so the calls must follow the order of
    // the loop. Gives up after 10 seconds.
    double TriggerAt(EnemyController& boss, int trigger, int count) {
        return FrameUntil([&] { return Art(boss).TriggerCount(trigger) >= count; }, 10.0);
    }

    std::vector<Shot> shots;
};

TEST_F(DickerFight, ShootsIdlesHidesAndComesUpAgainInALoopOfItsOwnTimes) {
    StartDickerFight();
    const double spawned = Now();
    EnemyController& boss = SpawnDicker();
    engine::GameObject& hitBox = Part(boss, "HitBox");

    const double attack = TriggerAt(boss, DickerBossController::Attack, 1);
    // Events are seen once a frame, so a measured time can be off by part of a frame. The slack, a
    // number of Dt, grows with the stages that a span covers.
    EXPECT_NEAR(attack - spawned, 0.416, Dt + 1e-6) << "the first attack";
    FrameUntil([&] { return !shots.empty(); }, 1.0);
    EXPECT_NEAR(shots.front().time - attack, 0.33, 2 * Dt + 1e-6);
    const double idle = TriggerAt(boss, DickerBossController::Idle, 1);
    // The shots leave 0.33 after the attack trigger and the idle follows 0.33 after them, hence
    // 0.66.
    EXPECT_NEAR(idle - attack, 0.66, 3 * Dt + 1e-6);
    const double hide = TriggerAt(boss, DickerBossController::Hide, 1);
    EXPECT_NEAR(hide - idle, 1.0, 2 * Dt + 1e-6);
    EXPECT_FALSE(hitBox.ActiveSelf()) << "it cannot be hit while underground";
    EXPECT_TRUE(Dicker(boss).IsHidden());
    const double appear = TriggerAt(boss, DickerBossController::Appearing, 1);
    EXPECT_NEAR(appear - hide, 1.5, 2 * Dt + 1e-6);
    EXPECT_TRUE(hitBox.ActiveSelf());
    EXPECT_TRUE(hitBox.GetComponent<EnemyDamageable>()->Enabled());
    const double next = TriggerAt(boss, DickerBossController::Attack, 2);
    // Shots, rest of the attack, idle, underground and coming up: 0.33 + 0.33 + 1.0 + 1.5 + 0.2 =
    // 3.36 seconds from one attack to the next.
    EXPECT_NEAR(next - attack, 0.33 + 0.33 + 1.0 + 1.5 + 0.2, 6 * Dt + 1e-6) << "a full cycle";
}

TEST_F(DickerFight, TheIdleTimeIsDrawnWithinItsBoundsEachCycle) {
    StartDickerFight();
    EnemyController& boss = SpawnDicker(Stats(0.5f, 2.0f));
    std::vector<double> idles;
    for (int cycle = 1; cycle <= 6; ++cycle) {
        const double idle = TriggerAt(boss, DickerBossController::Idle, cycle);
        // The idle trigger has to be found first, since each search runs the fight forward.
        idles.push_back(TriggerAt(boss, DickerBossController::Hide, cycle) - idle);
    }
    for (const double idle : idles) {
        EXPECT_GE(idle, 0.5 - 1e-6);
        // Only the upper bound gets a frame of slack, as waiting for the next frame can lengthen
        // an idle but not shorten it.
        EXPECT_LE(idle, 2.0 + Dt + 1e-6);
    }
    EXPECT_NE(idles.front(), idles.back()) << "each cycle draws its own";
}

TEST_F(DickerFight, TheFanLeavesTogetherTwentyDegreesApartTheMiddleShotAtTheHero) {
    StartDickerFight({3.0f, 4.0f});
    EnemyController& boss = SpawnDicker();
    FrameUntil([&] { return !shots.empty(); }, 2.0);
    // One more frame gives a late or a fourth shot the chance to show up and fail the checks.
    Frame();
    ASSERT_EQ(shots.size(), 3u);
    const engine::Vector3 shotPoint = Part(boss, "ShotPoint").GetTransform().Position();
    // Measured from the origin, where the boss stands by default. For a hero at (3, 4) this is
    // about 53.13 degrees, so the fan is expected at 33.13, 53.13 and 73.13, in the order fired.
    const float toHero = std::atan2(4.0f, 3.0f) * 180.0f / std::numbers::pi_v<float>;
    const float expected[] = {toHero - 20.0f, toHero, toHero + 20.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i].time, shots[0].time);
        EXPECT_LT(engine::Vector3::Distance(shots[i].from, shotPoint), 1e-5f);
        EXPECT_NEAR(shots[i].direction.Magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(std::atan2(shots[i].direction.y, shots[i].direction.x) * 180.0f /
                        std::numbers::pi_v<float>,
                    expected[i], 1e-3f)
            << i;
    }
}

TEST_F(DickerFight, NoShotLeavesWhileItIsUnderground) {
    StartDickerFight();
    EnemyController& boss = SpawnDicker();
    for (int frame = 0; frame < static_cast<int>(12.0 / Dt); ++frame) {
        const std::size_t before = shots.size();
        Frame();
        if (shots.size() != before) {
            EXPECT_FALSE(Dicker(boss).IsHidden()) << Now();
        }
    }
    // Keeps the loop above from passing on silence. First shots near 0.75 seconds and a cycle of
    // 3.36 leave room for about four fans in 12 seconds; three fans, 9 shots, are asked for.
    EXPECT_GE(shots.size(), 9u);
}

TEST_F(DickerFight, ComesUpWithinTheBandRoundTheHeroClearOfObstacles) {
    StartDickerFight({2.0f, 1.0f});
    // Each pillar stands 4 to 5.5 units from the hero, inside the band, so draws that ignored
    // obstacles would soon land on one.
    for (const engine::Vector2 at :
         {engine::Vector2{6.0f, 1.0f}, {-3.0f, 1.0f}, {2.0f, -4.5f}, {2.0f, 6.0f}}) {
        Pillar(at, 1.0f);
    }
    EnemyController& boss = SpawnDicker();
    Step();
    const engine::Vector3 hero = Hero().GetTransform().Position();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Dicker(boss).ChooseRandomPositionOnMap());
        const engine::Vector3 p = boss.GetTransform().Position();
        EXPECT_LE(std::abs(p.x), 10.0f);
        EXPECT_LE(std::abs(p.y), 10.0f);
        const float d = engine::Vector3::Distance(p, hero);
        EXPECT_GE(d, 4.0f);
        EXPECT_LE(d, 8.0f);
        for (const engine::Vector2 at :
             {engine::Vector2{6.0f, 1.0f}, {-3.0f, 1.0f}, {2.0f, -4.5f}, {2.0f, 6.0f}}) {
            // The 1.0 given to Pillar plus 0.5 of clearance for the boss.
            EXPECT_GE(engine::Vector2::Distance(p.XY(), at), 1.0f + 0.5f);
        }
    }
}

TEST_F(DickerFight, WithNoQualifyingPlaceItStaysWhereItWentDown) {
    // The band round this hero starts at x = 60 - 8 = 52, far beyond the 10 units that the test
    // above allows.
    StartDickerFight({60.0f, 0.0f});
    EnemyController& boss = SpawnDicker(Stats(), {1.0f, 2.0f, 0.0f});
    Step();
    EXPECT_FALSE(Dicker(boss).ChooseRandomPositionOnMap()) << "the band round a far hero holds no free point";
    EXPECT_LT(engine::Vector3::Distance(boss.GetTransform().Position(), {1.0f, 2.0f, 0.0f}), 1e-4f);
}

TEST_F(DickerFight, NewPlacesAreDrawnInsideTheLocationsWalls) {
    StartDickerFight({30.0f, 0.0f});
    // Walls round a room of 12 by 12 at (30, 0), far from the middle of the world.
    std::vector<engine::Ref<engine::Collider2D>> walls;
    const auto wall = [&](engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject& object = Obstacle(at, size);
        object.SetTag(std::string(ColliderTags::LevelBorders));
        walls.emplace_back(*object.GetComponent<engine::BoxCollider2D>());
    };
    // The inner faces bound the room: the top wall is centred at 6.5 and 1 thick, so it begins at
    // 6, and the left one at 23.5 ends at 24. From a hero in the middle the band reaches 8 units
    // while the walls are 6 away, so the band alone would not keep the boss inside.
    wall({30.0f, 6.5f}, {14.0f, 1.0f});
    wall({30.0f, -6.5f}, {14.0f, 1.0f});
    wall({23.5f, 0.0f}, {1.0f, 14.0f});
    wall({36.5f, 0.0f}, {1.0f, 14.0f});
    LocationController& location = *GameManager::I()->ActiveLocation();
    if (SpawnPoint* const centre = location.centerSpawnPoint.Get()) {
        centre->GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    }
    location.SetBoundsColliders(walls);
    // Comes after the centre and the walls are in place, so that the location is set up from them.
    location.InitializeLocation();
    EnemyController& boss = SpawnDicker(Stats(), {30.0f, 4.0f, 0.0f});
    Step();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(Dicker(boss).ChooseRandomPositionOnMap());
        const engine::Vector3 p = boss.GetTransform().Position();
        EXPECT_GT(p.x, 24.0f);
        EXPECT_LT(p.x, 36.0f);
        EXPECT_GT(p.y, -6.0f);
        EXPECT_LT(p.y, 6.0f);
    }
}

TEST_F(DickerFight, KilledItFightsNoMoreAndSwitchedOffItsIdleShotsAreDropped) {
    StartDickerFight();
    EnemyController& boss = SpawnDicker();
    FrameUntil([&] { return !shots.empty(); }, 2.0);
    boss.AttachedEnemyDamageable()->ApplyDeath();
    const std::size_t fired = shots.size();
    // Longer than the 3.36 seconds of a full cycle, so a boss still fighting would have hidden and
    // fired again by the end.
    FramesFor(5.0);
    EXPECT_EQ(shots.size(), fired);
    EXPECT_EQ(Art(boss).TriggerCount(DickerBossController::Hide), 0);
}

} // namespace

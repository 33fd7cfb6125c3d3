// How enemies walk: the chase, the effects' influences on it, knock-backs and the stop-and-go
// rhythm, the holds of a kind's own parts, and the wandering of the kinds that shoot from afar.

#include "enemies/MovementTestWorld.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/movement/RangedEnemyMovementController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

constexpr float kStep = 0.02f;

class EnemyMovement : public MovementTestWorld {
protected:
    // The share of its full speed the enemy walked toward the hero (on the x axis) in one step;
    // negative when it walked away.
    float StepShare(EnemyController& enemy) {
        const float before = Position(enemy).x;
        Step();
        const float speed = enemy.StatsController()->MoveSpeed();
        return (Position(enemy).x - before) / (speed * kStep);
    }
    // Whether the enemy moved ('m') or stood ('.') in each of the next `steps` steps.
    std::string Rhythm(EnemyController& enemy, int steps) {
        std::string rhythm;
        for (int i = 0; i < steps; ++i) {
            const engine::Vector2 before = Position(enemy);
            Step();
            rhythm += (Position(enemy) - before).Magnitude() > 1e-5f ? 'm' : '.';
        }
        return rhythm;
    }
};

TEST_F(EnemyMovement, AnEnemyWalksStraightAtTheHeroAtItsSpeedAndFacesTheWayItGoes) {
    StartRunWithHero({-20.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo, {0.0f, 0.0f, 0.0f});
    const float speed = enemy.StatsController()->MoveSpeed();
    ASSERT_GT(speed, 0.0f);
    StepFor(1.0);
    EXPECT_NEAR(Position(enemy).x, -speed * 1.0f, 1e-3f);
    EXPECT_NEAR(Position(enemy).y, 0.0f, 1e-4f);
    EXPECT_EQ(enemy.GetTransform().LocalScale(), engine::Vector3::One()) << "walking left faces left";

    PlaceHero({20.0f, 5.0f});
    Step();
    EXPECT_EQ(enemy.GetTransform().LocalScale(), engine::Vector3(-1.0f, 1.0f, 1.0f));
}

TEST_F(EnemyMovement, NothingMovesWithoutAHeroWhileAttackingOrWhileAPartHoldsIt) {
    EnemyController& lonely = Spawn(EnemyType::Bluo, {3.0f, 0.0f, 0.0f});
    StepFor(0.2);
    EXPECT_EQ(Position(lonely), engine::Vector2(3.0f, 0.0f)) << "no hero, no walk";

    StartRunWithHero({20.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyMovementController& movement = Movement(enemy);
    enemy.AttachedEnemyDamageable()->ChangeAttackState(true);
    EXPECT_FLOAT_EQ(StepShare(enemy), 0.0f) << "attacking";
    enemy.AttachedEnemyDamageable()->ChangeAttackState(false);
    EXPECT_NEAR(StepShare(enemy), 1.0f, 1e-3f);

    engine::Rigidbody2D& body = *enemy.GetComponent<engine::Rigidbody2D>();
    body.SetVelocity({3.0f, 0.0f});
    movement.ChangeEnemyMove(false, true);
    EXPECT_EQ(body.Velocity(), engine::Vector2{}) << "taking the walk away stops the body";
    EXPECT_NEAR(StepShare(enemy), 0.0f, 1e-4f);
    movement.ChangeEnemyMove(true, false);
    EXPECT_NEAR(StepShare(enemy), 1.0f, 1e-3f);
}

// One effect sent at a time (seconds from the start), and the share of its speed the enemy walks
// toward the hero at a later time.
struct Sent {
    float at;
    EffectType type;
    float value;
    float duration;
};
struct Walks {
    float at;
    float share;
};
struct InfluenceCase {
    const char* name;
    std::vector<Sent> sent;
    std::vector<Walks> walks;
};

TEST_F(EnemyMovement, EachEffectTakesBackWhatItsStartDidWhateverCameAndWentMeanwhile) {
    const InfluenceCase cases[] = {
        {"a slow", {{0.0f, EffectType::BoneBreakerSlow, 0.5f, 1.0f}}, {{0.5f, 0.5f}, {1.5f, 1.0f}}},
        // The frozen enemy stands; once the slow is gone it keeps what the freeze leaves it, not the slow's.
        {"a freeze over a slow",
         {{0.0f, EffectType::BoneBreakerSlow, 0.5f, 1.0f}, {0.0f, EffectType::Freeze, 0.7f, 2.0f}},
         {{0.5f, 0.0f}, {1.5f, 0.3f}, {2.5f, 1.0f}}},
        {"a full freeze outlasting a slow",
         {{0.0f, EffectType::Freeze, 1.0f, 2.0f}, {0.0f, EffectType::BoneBreakerSlow, 0.5f, 1.0f}},
         {{0.5f, 0.0f}, {1.5f, 0.0f}, {2.5f, 1.0f}}},
        // Sent again, a slow takes what its last sending says and gives it all back at its end.
        {"a slow sent again",
         {{0.0f, EffectType::BoneBreakerSlow, 0.3f, 1.0f}, {0.5f, EffectType::BoneBreakerSlow, 0.5f, 1.0f}},
         {{0.3f, 0.7f}, {1.0f, 0.5f}, {1.7f, 1.0f}}},
        {"two slows of different powers",
         {{0.0f, EffectType::BoneBreakerSlow, 0.3f, 1.0f}, {0.0f, EffectType::SupremacySlow, 0.5f, 2.0f}},
         {{0.5f, 0.2f}, {1.5f, 0.5f}, {2.5f, 1.0f}}},
        {"reversed movement",
         {{0.0f, EffectType::BrainDerailleur, -1.0f, 1.0f}},
         {{0.5f, -1.0f}, {1.5f, 1.0f}}},
        {"reversed control", {{0.0f, EffectType::Waiver, -0.5f, 1.0f}}, {{0.5f, -0.5f}, {1.5f, 1.0f}}},
        // Both reversals walk the enemy away at the stronger one's pace, stunned or not.
        {"both reversals under a stun",
         {{0.0f, EffectType::Waiver, -1.0f, 1.0f},
          {0.0f, EffectType::BrainDerailleur, -0.5f, 1.0f},
          {0.0f, EffectType::ReloadTaserStun, 0.0f, 1.0f}},
         {{0.5f, -1.0f}, {1.5f, 1.0f}}},
        {"a taser stun", {{0.0f, EffectType::ReloadTaserStun, 0.0f, 1.0f}}, {{0.5f, 0.0f}, {1.5f, 1.0f}}},
        {"a slow of nothing", {{0.0f, EffectType::None, 1.0f, 1.0f}}, {{0.5f, 1.0f}}},
    };
    StartRunWithHero({1000.0f, 0.0f});
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    for (const InfluenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyController& enemy = Spawn(bluo);
        std::size_t nextSent = 0;
        std::size_t nextWalk = 0;
        for (int frame = 0; nextWalk < c.walks.size() && frame < 1000; ++frame) {
            const float now = static_cast<float>(frame) * kStep;
            while (nextSent < c.sent.size() && c.sent[nextSent].at <= now + 1e-4f) {
                const Sent& s = c.sent[nextSent++];
                Effects(enemy).AddEffect(s.type, s.value, s.duration);
            }
            if (c.walks[nextWalk].at <= now + 1e-4f) {
                EXPECT_NEAR(StepShare(enemy), c.walks[nextWalk].share, 1e-3f)
                    << "at " << c.walks[nextWalk].at << " s";
                ++nextWalk;
            } else {
                Step();
            }
        }
        enemy.GetGameObject().SetActive(false);
    }
}

TEST_F(EnemyMovement, ATaserStunHitsOnceAsItStartsAndAFreezeMarksTheEnemy) {
    StartRunWithHero({1000.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    const int health = damageable.HP().Value();
    Effects(enemy).AddEffect(EffectType::ReloadTaserStun, 3.7f, 0.5f);
    StepFor(1.0);
    EXPECT_EQ(damageable.HP().Value(), health - 3) << "one hit of the stun's truncated value";
    int electric = 0;
    for (const EventWorldTextConfig& text : texts) {
        electric += text.Type == WorldTextType::Electric ? 1 : 0;
    }
    EXPECT_EQ(electric, 1);

    EXPECT_FALSE(damageable.HasBeenFrozen());
    Effects(enemy).AddEffect(EffectType::Freeze, 1.0f, 0.1f);
    StepFor(0.1);
    EXPECT_TRUE(damageable.HasBeenFrozen());
}

TEST_F(EnemyMovement, AnEnemyBackFromItsPoolWalksFreeOfItsLastLifesEffectsAndHolds) {
    StartRunWithHero({1000.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    Effects(enemy).AddEffect(EffectType::Freeze, 1.0f, 10.0f);
    Effects(enemy).AddEffect(EffectType::BrainDerailleur, -1.0f, 10.0f);
    StepFor(0.1);
    Movement(enemy).ChangeEnemyMove(false, true);
    ASSERT_FLOAT_EQ(Movement(enemy).SpeedModifier(), 0.0f);
    enemy.GetGameObject().SetActive(false);

    enemy.GetGameObject().SetActive(true);
    enemy.InitializeEnemy(nullptr);
    EXPECT_NEAR(StepShare(enemy), 1.0f, 1e-3f);
    EXPECT_EQ(Effects(enemy).ActiveEffectCount(), 0u);
}

// Whether a rhythm of steps is the stop-and-go one: stops of 0.1 s and walks of 0.28 s, each as
// long as the waits of the routine come out in whole steps (one step more at most), the first stop
// `firstStop` steps longer; the last walk may be cut short.
::testing::AssertionResult IsStopAndGo(const std::string& rhythm, int firstStop = 0) {
    std::vector<std::pair<char, int>> runs;
    for (const char c : rhythm) {
        if (runs.empty() || runs.back().first != c) {
            runs.emplace_back(c, 0);
        }
        ++runs.back().second;
    }
    if (runs.empty() || runs.front().first != '.') {
        return ::testing::AssertionFailure() << rhythm << " does not start standing";
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto [c, length] = runs[i];
        const int shortest = c == '.' ? 5 + (i == 0 ? firstStop : 0) : 14;
        const bool last = i + 1 == runs.size();
        if (length > shortest + 1 || (!last && length < shortest)) {
            return ::testing::AssertionFailure()
                   << rhythm << ": run " << i << " of '" << c << "' lasts " << length;
        }
    }
    return ::testing::AssertionSuccess() << rhythm;
}

TEST_F(EnemyMovement, AKnockBackPausesTheEnemyAndLeavesItOneStopAndGoRhythm) {
    StartRunWithHero({1000.0f, 0.0f});
    EnemyController& enemy = Spawn(EnemyType::Bluo, {0.0f, 2.0f, 0.0f});
    EnemyMovementController& movement = Movement(enemy);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    EXPECT_EQ(Rhythm(enemy, 5), "mmmmm") << "no rhythm before the first knock-back";

    const engine::Vector2 at = Position(enemy);
    damageable.TakeOuterDamage(1, false, true, "", WorldTextType::EnemyHit);
    ASSERT_TRUE(movement.HasKnockBack());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().Value, "Knocked");
    EXPECT_EQ(texts.front().Type, WorldTextType::Knocked);
    EXPECT_NEAR(texts.front().Position.x, at.x, 1e-5f);
    EXPECT_NEAR(texts.front().Position.y, at.y + 0.15f, 1e-5f);
    // 0.12 s of push (six steps), then the rhythm's first stop.
    EXPECT_TRUE(IsStopAndGo(Rhythm(enemy, 80), 6));

    // Knocked again, mid-walk: still one rhythm, restarted after the new push.
    while (movement.IsHeady()) {
        Step();
    }
    Step();
    damageable.TakeOuterDamage(1, false, true, "", WorldTextType::EnemyHit);
    EXPECT_FALSE(movement.IsHeady());
    EXPECT_TRUE(IsStopAndGo(Rhythm(enemy, 80), 6));
    EXPECT_TRUE(movement.RunsHeadyRhythm());
}

TEST_F(EnemyMovement, AHeadyWalksStopAndGoFromTheStartAndKeepsItAfterAKnockBack) {
    StartRunWithHero({1000.0f, 0.0f});
    EnemyController& heady = Spawn(EnemyType::Heady);
    EXPECT_TRUE(IsStopAndGo(Rhythm(heady, 60)));
    while (Movement(heady).IsHeady()) {
        Step();
    }
    Step();
    heady.AttachedEnemyDamageable()->TakeOuterDamage(1, false, true, "", WorldTextType::EnemyHit);
    EXPECT_TRUE(IsStopAndGo(Rhythm(heady, 60), 6)) << "the rhythm comes back after the push";
}

TEST_F(EnemyMovement, BossesAndEnemiesHeldByTheirPartsAreNotKnockedBack) {
    StartRunWithHero({1000.0f, 0.0f});
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    boss.AttachedEnemyDamageable()->TakeOuterDamage(1, false, true, "", WorldTextType::EnemyHit);
    EXPECT_FALSE(Movement(boss).HasKnockBack());

    EnemyController& held = Spawn(EnemyType::Bluo);
    Movement(held).ChangeEnemyMove(false, false);
    Movement(held).TriggerKnockBack();
    EXPECT_FALSE(Movement(held).HasKnockBack());
}

class RangedMovement : public MovementTestWorld {
protected:
    RangedEnemyMovementController& Ranged(EnemyController& enemy) {
        return *enemy.GetComponent<RangedEnemyMovementController>();
    }
};

TEST_F(RangedMovement, AWandererPicksPointsNearItselfAndNeverBesideTheHero) {
    StartRunWithHero({0.0f, 0.0f});
    EnemyController& arty = Spawn(EnemyType::Arty, {0.5f, 0.0f, 0.0f});
    RangedEnemyMovementController& ranged = Ranged(arty);
    ASSERT_TRUE(ranged.IsRangedController());
    ASSERT_TRUE(ranged.IsWandering());
    engine::Vector3 last = ranged.WanderTarget();
    int picks = 0;
    for (int i = 0; i < 3000; ++i) {
        PlaceHero(Position(arty)); // the hero stands on it, so most draws fall too close
        Step();
        const engine::Vector3 target = ranged.WanderTarget();
        if (target != last) {
            ++picks;
            last = target;
            const engine::Vector2 at = Position(arty);
            EXPECT_GE(engine::Vector2::Distance({target.x, target.y}, at), 2.7f - 0.05f);
            EXPECT_LE(engine::Vector2::Distance({target.x, target.y}, at), 9.0f + 0.05f);
        }
    }
    EXPECT_GT(picks, 5) << "new points on arrival and every few seconds";
}

TEST_F(RangedMovement, AWandererThatTouchesAWallHeadsBackIntoTheRoomFromWhereItIs) {
    StartRunWithHero({0.0f, 0.0f});
    // Far from the origin, walking into a wall on its right.
    Obstacle({31.0f, 20.0f}, {1.0f, 20.0f}).SetTag(std::string(ColliderTags::LevelBorders));
    EnemyController& arty = Spawn(EnemyType::Arty, {29.0f, 20.0f, 0.0f});
    RangedEnemyMovementController& ranged = Ranged(arty);
    for (int i = 0; i < 20; ++i) {
        ranged.TriggerWander({30.0f, 20.0f, 0.0f});
        const engine::Vector3 target = ranged.WanderTarget();
        EXPECT_LE(target.x, 29.0f + 1e-4f) << "away from the wall";
        EXPECT_NEAR(target.y, 20.0f, 1e-4f);
        EXPECT_GE(target.x, 29.0f - 9.0f - 1e-4f) << "within a wander of the enemy, not by the origin";
        EXPECT_GE(ranged.WanderCooldownTimer(), static_cast<float>(world.Time().Time()) + 3.0f - 1e-4f);
    }

    // Its hit box meeting the wall does the same, away from the wall's nearest point.
    EnemyController& pressed = Spawn(EnemyType::Arty, {30.3f, 15.0f, 0.0f});
    Step();
    const engine::Vector3 target = Ranged(pressed).WanderTarget();
    EXPECT_LE(target.x, 30.3f);
    EXPECT_NEAR(target.y, 15.0f, 0.05f) << "straight back from the wall";
}

} // namespace

#include "enemies/SpawnTestWorld.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/bosses/JellyBossController.h"
#include "enemies/bosses/JellyBossStatsSO.h"
#include "enemies/spawning/EnemySpawnMark.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

// Jelly fights in a run of the spawner's world, as its location's last boss; its tuning is the
// shipped one.
class JellyFight : public spawn_test::SpawnTestWorld {
protected:
    JellyFight() {
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
        const EnemyTemplate* const jelly = library.Find(EnemyType::JellyBoss);
        EXPECT_NE(jelly, nullptr);
        EXPECT_NE(jelly->jellyStats, nullptr);
        stats = *jelly->jellyStats;
        baseMaxHP = jelly->stats->maxHP;
        // The wave's one enemy comes out first, so that every later mark is a minion's.
        StartRun({Wave({Entry(EnemyType::Bluo, 1)})});
        Advance(1.5);
    }

    // A Jelly straight out of its pool at the location's centre, with the given multipliers.
    EnemyController& SpawnJelly(std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers = nullptr) {
        auto config = std::make_shared<const EnemyConfig>(Entry(EnemyType::JellyBoss, 1));
        EnemyController* const jelly = spawner->SpawnEnemyFromPool(config, std::move(multipliers), Centre);
        EXPECT_NE(jelly, nullptr);
        enabledAt = world.Time().Time();
        return *jelly;
    }
    static JellyBossController& Jelly(EnemyController& boss) {
        return *boss.GetComponent<JellyBossController>();
    }
    int Marks() const {
        int marks = 0;
        for (const EnemySpawnMark* const mark : world.FindObjectsOfType<EnemySpawnMark>()) {
            marks += mark->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return marks;
    }
    // Short frames, so that each wait ends within 5 ms of its time.
    template <class Done> double FrameUntil(Done done, double seconds) {
        const double end = world.Time().Time() + seconds;
        while (world.Time().Time() < end - 1e-9) {
            world.Step(Dt);
            if (done()) {
                return world.Time().Time() - enabledAt;
            }
        }
        return -1.0;
    }
    void FramesFor(double seconds) {
        const double end = world.Time().Time() + seconds;
        while (world.Time().Time() < end - 1e-9) {
            world.Step(Dt);
        }
    }
    static constexpr double Dt = 0.005;
    // A hit the hero's bullet would deal; true when it took health.
    static bool Hit(EnemyController& boss) {
        EnemyDamageable& damageable = *boss.AttachedEnemyDamageable();
        const int before = damageable.HP().Value();
        damageable.GetDamage(10, false, "", WorldTextType::EnemyHit);
        return damageable.HP().Value() < before;
    }

    JellyBossStatsSO stats;
    int baseMaxHP = 0;
    double enabledAt = 0.0;
};

TEST_F(JellyFight, SummonsEveryCycleBehindSmokeAndAShieldThatTurnsHitsAway) {
    ASSERT_EQ(stats.spawnPoints.size(), 4u);
    EnemyController& boss = SpawnJelly();
    const engine::ParticleSystem& smoke =
        *boss.GetTransform().Find("JellySmoke")->GetGameObject().GetComponent<engine::ParticleSystem>();
    const engine::Animator& body =
        *boss.GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Animator>();
    const int marksBefore = Marks();
    const int leftBefore = spawner->TotalEnemiesLeft();

    // From the boss's enable: a wait ends in the first frame past its time, so each wait since
    // then may add a frame; a cycle has five.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        const double start = cycle * stats.spawnCooldown;
        const auto at = [&](double seconds, int waits, auto done) {
            const double when = FrameUntil(done, start + seconds + 1.0 - (world.Time().Time() - enabledAt));
            EXPECT_NEAR(when - start, seconds, (5 * cycle + waits + 1) * Dt + 1e-6);
        };
        EXPECT_TRUE(Hit(boss)) << "no shield before the summoning";
        at(stats.spawnCooldown - stats.shieldDuration, 1, [&] { return smoke.IsPlaying(); });
        at(stats.spawnCooldown - stats.shieldDuration + 0.4, 2,
           [&] { return body.TriggerCount(JellyBossController::Attack) > cycle; });
        at(stats.spawnCooldown - stats.shieldDuration + 0.8, 3, [&] { return Marks() > marksBefore; });
        EXPECT_EQ(Marks() - marksBefore, 4) << "one minion per spawn point";
        EXPECT_EQ(spawner->TotalEnemiesLeft() - leftBefore, 4 * (cycle + 1))
            << "the minions count among the location's enemies at once";
        EXPECT_FALSE(Hit(boss)) << "the shield goes up with the call";
        at(stats.spawnCooldown - stats.shieldDuration + 1.0, 4, [&] { return !smoke.IsEmitting(); });
        at(stats.spawnCooldown, 5, [&] { return Hit(boss); });
        // The minions' marks become enemies; they go back so that the next call's marks count.
        FramesFor(1.1);
        for (EnemyController* const enemy : Alive()) {
            if (enemy != &boss) {
                enemy->GetGameObject().SetActive(false);
            }
        }
    }
}

TEST_F(JellyFight, EachQuarterOfTheLifesMaximumCallsItsOwnMinion) {
    struct Case {
        float hpModifier;
        // Health as a share of the life's maximum.
        double share;
        std::size_t entry;
    };
    const Case cases[] = {
        {1.0f, 1.0, 0},
        {1.0f, 0.76, 0},
        {1.0f, 0.75, 1},
        {1.0f, 0.51, 1},
        {1.0f, 0.5, 2},
        {1.0f, 0.26, 2},
        {1.0f, 0.25, 3},
        {1.0f, 0.01, 3},
        // A life made twice as strong by its multipliers is still in its second quarter at three
        // quarters of its own maximum, though that is above the kind's base maximum.
        {2.0f, 0.75, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hpModifier << " x, " << c.share);
        EnemyController& boss =
            SpawnJelly(std::make_shared<const LocationEnemiesParamsModifiers>(c.hpModifier, 1.0f));
        IntValue& hp = boss.AttachedEnemyDamageable()->HP();
        EXPECT_EQ(hp.MaxValue() > baseMaxHP, c.hpModifier > 1.0f)
            << "the multipliers make the life's maximum";
        hp.SetValue(static_cast<int>(c.share * hp.MaxValue() + 0.5));
        Jelly(boss).CheckHealthPercentage();
        EXPECT_EQ(Jelly(boss).QuarterHP(), hp.MaxValue() / 4);
        ASSERT_NE(Jelly(boss).CurrentEnemyType(), nullptr);
        EXPECT_EQ(Jelly(boss).CurrentEnemyType()->type, stats.enemyTypes[c.entry]->type);
        boss.GetGameObject().SetActive(false);
    }
}

TEST_F(JellyFight, TheMinionsAreTheQuartersKindAtTheSpawnPoints) {
    EnemyController& boss = SpawnJelly();
    IntValue& hp = boss.AttachedEnemyDamageable()->HP();
    hp.SetValue(hp.MaxValue() / 5);
    Advance(stats.spawnCooldown - stats.shieldDuration + 0.8 + 1.1);
    std::vector<engine::Vector2> at;
    for (EnemyController* const enemy : Alive()) {
        if (enemy != &boss && enemy->AttachedEnemyType() == stats.enemyTypes[3]->type) {
            at.push_back(enemy->GetTransform().Position().XY());
        }
    }
    ASSERT_EQ(at.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(at[i].x, Centre.x + stats.spawnPoints[i].x, 1.0f) << i;
        EXPECT_NEAR(at[i].y, Centre.y + stats.spawnPoints[i].y, 1.0f) << i;
    }
}

TEST_F(JellyFight, AKilledJellySummonsNoMore) {
    EnemyController& boss = SpawnJelly();
    const engine::ParticleSystem& passive =
        *boss.GetTransform().Find("JellyPassive")->GetGameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(passive.IsPlaying());
    Advance(1.0);
    const int marks = Marks();
    boss.AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_FALSE(passive.IsEmitting());
    Advance(stats.spawnCooldown);
    EXPECT_EQ(Marks(), marks);
}

} // namespace

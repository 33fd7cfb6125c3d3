// In a booted run: the shooters' shots fly from the run's projectile pool to the hero, hurt it and
// go back to the pool.

#include "core/events/ListenerToken.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "support/TempFolder.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;

namespace {

// The members' order matters: the session is built from the folder's path, and as members are
// destroyed in reverse the session is gone before its folder.
class ShotsInARun : public ::testing::Test {
protected:
    // A shooter of the kind that stays where it is placed, on the game's own channels.
    EnemyController& PlaceShooter(EnemyType type, engine::Vector3 offset) {
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(session_.World().Assets());
        EnemyTemplate still = *library.Find(type);
        EnemyStatsSO stats = *still.stats;
        // Works on a copy of the stats, as the template's own are shared and const. Without speed
        // the shooter keeps its distance to the spot where the hero stood, and with this much
        // health it outlasts the damage it may take in the run.
        stats.moveSpeed = 0.0f;
        stats.maxHP = 100000;
        still.stats = std::make_shared<const EnemyStatsSO>(stats);
        // The death, world text and boss bar events are new objects, so what this enemy raises on
        // them does not reach the run's listeners. The shoot channels and the run come from the
        // session: through them its shots reach the run's projectile pools.
        EnemyChannels channels;
        channels.enemyDied = std::make_shared<EventEnemyDied>();
        channels.eventWorldText = std::make_shared<EventWorldText>();
        channels.bossBarEvent = std::make_shared<EventBossBar>();
        channels.shootChannels = session_.Session().Assets().enemyShootChannels;
        channels.run = session_.Session().Assets().run;
        const engine::Vector3 at = GameManager::I()->Hero()->GetTransform().Position() + offset;
        EnemyController& enemy =
            *session_.World()
                 .Instantiate(EnemyPrefabFactory::Make(still, channels), at, engine::Quaternion::Identity())
                 .GetComponent<EnemyController>();
        // This enemy was instantiated directly and not by the run's spawner, so its release is
        // answered here by switching it off. The listener is in place before InitializeEnemy
        // begins its life.
        enemy.OnRelease.AddListener(token_, [](EnemyController&, EnemyController& released) {
            released.GetGameObject().SetActive(false);
        });
        enemy.InitializeEnemy(nullptr);
        return enemy;
    }

    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
    ListenerToken token_;
};

TEST_F(ShotsInARun, EachShootersShotFliesToTheHeroHurtsItAndGoesBackToItsPool) {
    // The rest reaches through the GameManager and the pool system, so a session that failed to
    // boot ends the test here.
    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    // The hero's dodge is a roll: seeded, the run plays the same every time.
    session_.World().Rng().Seed(1);
    session_.Advance(0.5);
    HeroDamageable& hero = *GameManager::I()->Hero()->AttachedHeroDamageable();
    ProjectilePoolSystem& pools = *ProjectilePoolSystem::I();
    const struct {
        EnemyType shooter;
        EnemyProjectileType pool;
        double firstShot;
    } cases[] = {
        {EnemyType::Arty, EnemyProjectileType::Arty, 6.0},
        {EnemyType::EliteCraig, EnemyProjectileType::CraigElite, 6.0},
        {EnemyType::Jellybean, EnemyProjectileType::Jellybean, 3.0},
        {EnemyType::ElitePoliceman, EnemyProjectileType::Policeman, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumExtensions::NameOf(c.shooter));
        // Full, the hero does not regenerate: any loss is a hit.
        const int health = 100000;
        hero.HP().Reset(health, health, 0, false);
        EnemyController& shooter = PlaceShooter(c.shooter, {3.5f, 0.0f, 0.0f});
        // 0.05 seconds after the shot the projectile has just left for a hero 3.5 units away: one
        // is out and the health is untouched.
        session_.Advance(c.firstShot + 0.05);
        EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 1u) << "the shot is on its way";
        EXPECT_EQ(hero.HP().Value(), health);
        // Enough for the flight, and too short for another shot: the look comes 1.55 seconds after
        // the first one, and the shortest period here is 3.
        session_.Advance(1.5);
        shooter.GetGameObject().SetActive(false);
        EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 0u);
        // Each case uses a pool of its own, so the one idle projectile is the one just fired.
        EXPECT_EQ(pools.IdleCount(c.pool), 1u);
        EXPECT_LT(hero.HP().Value(), health);
    }

    // The same projectile, back from its pool, hits again on its next flight.
    const int health = 100000;
    hero.HP().Reset(health, health, 0, false);
    EnemyController& jellybean = PlaceShooter(EnemyType::Jellybean, {0.0f, 3.5f, 0.0f});
    // The first shot leaves at 3 seconds and has landed by 4.55. The 3 seconds added below lead to
    // 7.55, which takes in the second shot at 6 and its flight but not a third at 9.
    session_.Advance(3.05 + 1.5);
    const int afterFirst = hero.HP().Value();
    EXPECT_LT(afterFirst, health);
    // Filled up again, so that a loss seen at the end belongs to the second flight.
    hero.HP().Reset(health, health, 0, false);
    session_.Advance(3.0);
    jellybean.GetGameObject().SetActive(false);
    // The Jellybean case above already left one projectile in this pool. A shot that made a new
    // one instead of taking it would leave two idle here.
    EXPECT_EQ(pools.IdleCount(EnemyProjectileType::Jellybean), 1u) << "one projectile served both shots";
    EXPECT_LT(hero.HP().Value(), health) << "the second flight hit too";
}

} // namespace

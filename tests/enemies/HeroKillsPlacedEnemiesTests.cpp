/*
 * Boots the game, starts a run, sets enemies on a ring round the hero and checks the fight from
 * both sides: the hero's bullets kill, and an enemy in reach hits back until the hero is out of
 * reach. The fixture makes its enemies straight from the template library, so no spawner or pool
 * takes part, and counts deaths through PubSubService. The run has to be started before enemies
 * are placed, because the hero is the centre of their ring. After that only the session's Advance
 * moves time on.
 */
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

using namespace vexium;

namespace {

// A run of the booted game with enemies placed round its hero, as the wave spawner will place them.
class HeroKillsPlacedEnemies : public ::testing::Test {
protected:
    HeroKillsPlacedEnemies() {
        PubSubService::RegisterListener<EnemyDiedEvent>(token_, [this](const EnemyDiedEvent&) { ++deaths_; });
    }
    // Runs before the members are destroyed, so the listener, which writes to this fixture, is
    // dropped while its counter still exists.
    ~HeroKillsPlacedEnemies() override { PubSubService::Clear(); }

    // Placed on a ring round the hero, taken back by a stand-in pool when they die.
    std::vector<EnemyController*> PlaceRound(EnemyType type, int count, float radius) {
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(session_.World().Assets());
        const engine::Prefab prefab = EnemyPrefabFactory::Make(*library.Find(type), channels_);
        const engine::Vector3 centre = GameManager::I()->Hero()->GetTransform().Position();
        std::vector<EnemyController*> placed;
        for (int i = 0; i < count; ++i) {
            // Equal steps from angle 0: four enemies at radius 3 stand at (3, 0), (0, 3), (-3, 0)
            // and (0, -3) from the hero. A count of 0 skips the loop, so nothing is divided by it.
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            const engine::Vector3 at{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                                     0.0f};
            EnemyController& enemy = *session_.World()
                                          .Instantiate(prefab, at, engine::Quaternion::Identity())
                                          .GetComponent<EnemyController>();
            // A released enemy is switched off, not destroyed, so the pointers returned here can
            // still be asked about its death afterwards.
            enemy.OnRelease.AddListener(token_, [](EnemyController&, EnemyController& released) {
                released.GetGameObject().SetActive(false);
            });
            enemy.InitializeEnemy(nullptr);
            placed.push_back(&enemy);
        }
        return placed;
    }

    // The order of these members matters: the session works in the folder, so the folder is made
    // first and removed last, and the channels take the run asset from a session that is already
    // built.
    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
    EnemyChannels channels_{std::make_shared<EventEnemyDied>(),
                            std::make_shared<EventWorldText>(),
                            std::make_shared<EventBossBar>(),
                            nullptr,
                            EnemyShootChannels{},
                            session_.Session().Assets().run};
    ListenerToken token_;
    int deaths_ = 0;
};

TEST_F(HeroKillsPlacedEnemies, TheHerosBulletsKillEveryEnemyPlacedWithinReach) {
    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    session_.Advance(0.5);
    ASSERT_NE(GameManager::I()->Hero(), nullptr);
    // The enemies walk up and hit back: the hero holds out for as long as its bullets need.
    GameManager::I()->Hero()->AttachedHeroDamageable()->ChangeOuterInvincible(true);
    const std::vector<EnemyController*> enemies = PlaceRound(EnemyType::Bluo, 4, 3.0f);

    // Nothing in the test aims or fires; the hero has these 12 s to find and kill all four by its
    // own shooting.
    session_.Advance(12.0);

    // An exact count, so an enemy that reported its death twice would fail here too.
    EXPECT_EQ(deaths_, 4);
    for (const EnemyController* enemy : enemies) {
        EXPECT_TRUE(enemy->AttachedEnemyDamageable()->IsDead());
        EXPECT_FALSE(enemy->GetGameObject().ActiveSelf());
    }
}

TEST_F(HeroKillsPlacedEnemies, AnEnemyWithinReachAttacksOnItsRechargeAndWalksAgainOnceTheHeroIsOutOfReach) {
    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    session_.Advance(0.5);
    HeroController& hero = *GameManager::I()->Hero();
    const int heroHealth = hero.AttachedHeroDamageable()->HP().Value();
    EnemyController& elite = *PlaceRound(EnemyType::EliteBluo, 1, 0.7f).front();
    EnemyDamageable& damageable = *elite.AttachedEnemyDamageable();
    // The pistol's bullets keep striking it; a run of critical hits could kill even its 150 health
    // within the test, so it takes none.
    damageable.IgnoreDamage(true);

    // The two waits of 0.2 s lie on either side of the first check at 0.3 s: at 0.2 s there is no
    // attack yet, at 0.4 s there must be one.
    session_.Advance(0.2);
    EXPECT_FALSE(damageable.IsAttacking()) << "the first check comes 0.3 s after the spawn";
    session_.Advance(0.2);
    EXPECT_TRUE(damageable.IsAttacking());
    EXPECT_EQ(elite.GetFSM().CurrentStateName(), "AttackState");
    session_.Advance(3.0);
    EXPECT_LT(hero.AttachedHeroDamageable()->HP().Value(), heroHealth) << "the hero took the contact hits";

    // Only the enemy is moved, to 4 units from the hero. The eight steps of 0.05 s give it 0.4 s
    // to drop the attack and go back to walking.
    elite.GetTransform().SetPosition(hero.GetTransform().Position() + engine::Vector3{4.0f, 0.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        session_.Advance(0.05);
        std::printf("DBG t=%d d=%f att=%d hp=%d active=%d\n", i,
                    engine::Vector2::Distance(hero.GetTransform().Position().XY(),
                                              elite.GetTransform().Position().XY()),
                    damageable.IsAttacking(), 0, elite.GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(damageable.IsAttacking());
    EXPECT_EQ(elite.GetFSM().CurrentStateName(), "MoveState");
}

} // namespace

/*
 * Checks what changes an enemy's health and what it tells others when that happens. Direct calls
 * on the damageable cover hits, healing, invincibility, run scaling and the contact attack, and
 * are read back through the health value and the recorded texts and boss bars. The bullet cases
 * put a projectile on the enemy instead and let a Step deliver the hit, noting in a journal which
 * events were raised and in what order. Run settings have to be in place before an enemy is
 * spawned, because its health and damage are scaled by then.
 */
#include "enemies/EnemyTestWorld.h"

#include "core/services/ServicesContainer.h"
#include "data/hub/AuthConnectionProvider.h"
#include "data/locations/LocationsDataService.h"
#include "enemies/DividorDamageable.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "flow/run/RunLifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

class EnemyDamageIntake : public EnemyTestWorld {
protected:
    // Spawns a new enemy at each call, so a test keeps the reference instead of calling again.
    EnemyDamageable& Enemy(EnemyType type = EnemyType::Bluo) {
        return *Spawn(type).AttachedEnemyDamageable();
    }

    // A Treasure Hunter run at the level, with the saved level served by the locations service.
    void TreasureHunterRun(int level) {
        LocationsDataService& locations =
            world.CreateGameObject("LocationsDataService").AddComponent<LocationsDataService>();
        locations.InitializeService();
        // The level is reached by winning: each submitted win raises it by one, and level 0
        // submits none.
        for (int i = 0; i < level; ++i) {
            locations.SubmitTreasureHunterWin();
        }
        ServicesContainer::AddService(locations);
        RunLifecycle::Current().gameMode = GameMode::TreasureHunter;
    }

    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(EnemyDamageIntake, HitsShowTheirTextAndCritsShowAsCritsWhateverTheTypeGiven) {
    EnemyDamageable& enemy = Enemy();
    // The damageable sits on a child object, so it is the parent that is moved. The text is
    // expected at the parent's position.
    enemy.GetTransform().Parent()->SetPosition(engine::Vector3{3.0f, -2.0f, 0.0f});
    enemy.GetDamage(7, false, "", WorldTextType::Burn);
    enemy.GetDamage(4, true, "", WorldTextType::Electric);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Value, "-7");
    EXPECT_EQ(texts[0].Type, WorldTextType::Burn);
    EXPECT_EQ(texts[1].Value, "-4");
    EXPECT_EQ(texts[1].Type, WorldTextType::EnemyCrit);
    EXPECT_EQ(texts[1].Position.x, 3.0f);
    EXPECT_EQ(texts[1].Position.y, -2.0f);
    EXPECT_EQ(enemy.HP().Value(), 25 - 11);
}

// The hit is a crit, yet the refusal text keeps the given type EnemyHit: the crit type is for
// damage that was dealt.
TEST_F(EnemyDamageIntake, AnInvincibleEnemyRefusesTheHitWithAText) {
    EnemyDamageable& enemy = Enemy();
    enemy.IgnoreDamage(true);
    enemy.GetDamage(100, true, "", WorldTextType::EnemyHit);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Value, "Invincible");
    EXPECT_EQ(texts[0].Type, WorldTextType::EnemyHit);
    EXPECT_EQ(enemy.HP().Value(), 25);
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(EnemyDamageIntake, NegativeDamageHealsWithoutATextButNeverAboveTheMaximum) {
    EnemyDamageable& enemy = Enemy();
    enemy.GetDamage(10, false, "", WorldTextType::EnemyHit);
    // Drops the text of the first hit, so the final check sees only what the healing wrote.
    texts.clear();
    // 25 - 10 leaves 15, and a damage of -4 makes it 19. The -100 would reach 119 and is held at
    // the maximum of 25.
    enemy.GetDamage(-4, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(enemy.HP().Value(), 19);
    enemy.GetDamage(-100, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(enemy.HP().Value(), 25);
    EXPECT_TRUE(texts.empty());
}

TEST_F(EnemyDamageIntake, HealingTakesAShareOfTheMaximumUpToItAndNeverRaisesTheDead) {
    EnemyDamageable& enemy = Enemy(EnemyType::Pablo); // 50 health
    enemy.GetDamage(30, false, "", WorldTextType::EnemyHit);
    texts.clear();
    // 15 percent of 50 is 7.5, truncated to 7: 20 becomes 27 and the text says +7. The later 100
    // percent would add 50 but only 23 fit.
    enemy.GainHealth(15);
    EXPECT_EQ(enemy.HP().Value(), 27);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Value, "+7");
    EXPECT_EQ(texts[0].Type, WorldTextType::EnemyHeal);
    enemy.GainHealth(100);
    EXPECT_EQ(enemy.HP().Value(), 50);

    // Death by this call leaves the health value as it was, which is why 50 is still expected
    // after it.
    enemy.ApplyDeath();
    texts.clear();
    enemy.GainHealth(50);
    EXPECT_EQ(enemy.HP().Value(), 50 - 30 + 7 + 23) << "unchanged since the death";
    EXPECT_TRUE(texts.empty());
}

TEST_F(EnemyDamageIntake, MaxHealthShareDamageTruncatesTheShare) {
    EnemyDamageable& enemy = Enemy(EnemyType::Heady); // 60 health
    // 60 * 0.15 is 9, so 51 remain. The float 0.15f lies slightly above 0.15, so truncating does
    // not drop the share to 8.
    enemy.TakeOuterMaxHpPercentDamage(0.15f, WorldTextType::EnemyHit);
    EXPECT_EQ(enemy.HP().Value(), 51);
}

// A saved level with the health and contact damage a Bluo must have there.
struct TreasureHunterCase {
    int level;
    int health;
    int damage;
};

class TreasureHunterScaling : public EnemyDamageIntake,
                              public ::testing::WithParamInterface<TreasureHunterCase> {};

// The factor is 1 + 0.1 * (level + 1), so even level 0 raises the stats. At level 4 it is 1.5:
// health 25 becomes 37.5, truncated to 37, and damage 10 becomes 15.
TEST_P(TreasureHunterScaling, RaisesHealthAndContactDamageByTenPercentPerLevelPlusOne) {
    TreasureHunterRun(GetParam().level);
    EnemyDamageable& bluo = Enemy(); // 25 health, 10 damage
    EXPECT_EQ(bluo.HP().Value(), GetParam().health);
    EXPECT_EQ(bluo.HP().MaxValue(), GetParam().health);
    EXPECT_EQ(bluo.Damage(), GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(Levels, TreasureHunterScaling,
                         ::testing::Values(TreasureHunterCase{0, 27, 11}, TreasureHunterCase{1, 30, 12},
                                           TreasureHunterCase{4, 37, 15}, TreasureHunterCase{9, 50, 20}));

TEST_F(EnemyDamageIntake, OutsideTreasureHunterTheStatsAreTakenAsTheyAre) {
    TreasureHunterRun(3);
    // The level stays saved and its service stays registered; only the mode changes, so the mode
    // alone must switch the scaling off.
    RunLifecycle::Current().gameMode = GameMode::Common;
    EnemyDamageable& bluo = Enemy();
    EXPECT_EQ(bluo.HP().Value(), 25);
    EXPECT_EQ(bluo.Damage(), 10);
}

TEST_F(EnemyDamageIntake, ABossBarShowsTheKindsHealthAndAnEliteBarStaysFullAboveIt) {
    TreasureHunterRun(2);
    // Level 2 gives a factor of 1.3. The first bar event carries the unscaled 1600 for both
    // values; after a hit the current health is the real one, 1980, against a maximum still at
    // 1600.
    EnemyDamageable& boss = Enemy(EnemyType::BluoBoss); // 1600 health, 2080 in this run
    ASSERT_FALSE(bossBars.empty());
    EXPECT_EQ(bossBars.back().CurrentHP, 1600.0f);
    EXPECT_EQ(bossBars.back().MaxHP, 1600.0f);
    boss.GetDamage(100, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(bossBars.back().CurrentHP, 2080.0f - 100.0f);
    EXPECT_EQ(bossBars.back().MaxHP, 1600.0f);

    EnemyController& elite = Spawn(EnemyType::EliteBluo); // 150 health, 195 in this run
    EnemyDamageable& eliteDamage = *elite.AttachedEnemyDamageable();
    const engine::Transform* const bar = elite.GetTransform().Find("EliteHpBar");
    ASSERT_NE(bar, nullptr);
    // 195 - 15 = 180 is still above the kind's 150, so the bar's scale is held at 1. The next hit
    // leaves 75, half of 150.
    eliteDamage.GetDamage(15, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(bar->LocalScale().x, 1.0f);
    eliteDamage.GetDamage(105, false, "", WorldTextType::EnemyHit);
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 75.0f / 150.0f);
}

TEST_F(EnemyDamageIntake, TheContactAttackIsReadyOneIntervalAfterEachLifeAndEachHit) {
    EnemyDamageable& enemy = Enemy(); // an attack every 1 s
    EXPECT_FALSE(enemy.CanAttack());
    // The readings at 0.9 s and 1.1 s lie on both sides of the 1 s interval, with room for the
    // length of a step.
    world.StepSeconds(0.9);
    EXPECT_FALSE(enemy.CanAttack());
    world.StepSeconds(0.2);
    EXPECT_TRUE(enemy.CanAttack());

    // Reporting a made attack starts the wait anew, so the same two readings must repeat.
    enemy.ApplyMadeTriggerAttack();
    EXPECT_FALSE(enemy.CanAttack());
    world.StepSeconds(0.9);
    EXPECT_FALSE(enemy.CanAttack());
    world.StepSeconds(0.2);
    EXPECT_TRUE(enemy.CanAttack());
}

TEST_F(EnemyDamageIntake, ADividorPieceIsInvincibleForItsFirstMoment) {
    EnemyDamageable& piece = Enemy(EnemyType::MiniBossDividor);
    ASSERT_NE(dynamic_cast<DividorDamageable*>(&piece), nullptr);
    const int full = piece.HP().Value();
    // At 0.3 s the hit is refused and at 0.45 s it counts. The last check expects 10 lost and not
    // 20, so the refused hit must not be made up for later.
    world.StepSeconds(0.3);
    piece.GetDamage(10, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(piece.HP().Value(), full);
    world.StepSeconds(0.15);
    piece.GetDamage(10, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(piece.HP().Value(), full - 10);
}

class BulletHits : public EnemyDamageIntake {
protected:
    BulletHits() {
        // The listeners are registered before the enemy exists. They capture this and read the
        // enemy member when an event arrives, by which time the constructor has set it.
        PubSubService::RegisterListener<GotProjectileDamageEvent>(token,
                                                                  [this](const GotProjectileDamageEvent& e) {
                                                                      journal.push_back("got");
                                                                      EXPECT_EQ(e.EnemyDamageable(), enemy);
                                                                  });
        PubSubService::RegisterListener<HeroProjectileDealtDamageEvent>(
            token, [this](const HeroProjectileDealtDamageEvent& e) {
                journal.push_back("dealt");
                EXPECT_EQ(e.AttachedEnemyDamageable(), enemy);
                EXPECT_NE(e.ProjectileController(), nullptr);
            });
        enemy = &Enemy();
        enemy->OnGotProjectileDamage.AddListener(token, [this] { journal.push_back("own"); });
    }

    EnemyDamageable* enemy = nullptr;
    std::vector<std::string> journal;
};

TEST_F(BulletHits, ABulletPublishesBothBusEventsRaisesItsOwnAndDealsItsDamage) {
    // The bullet only lies on the enemy until the Step, which delivers the hit. 25 - 6 leaves 19,
    // and the crit flag makes the text a crit.
    Bullet({0.1f, 0.0f}, 6, true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"got", "dealt", "own"}));
    EXPECT_EQ(enemy->HP().Value(), 19);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Type, WorldTextType::EnemyCrit);
}

TEST_F(BulletHits, ACloneBulletDealsDamageAndRaisesOnlyTheOwnEvent) {
    // The last argument makes it a clone: damage and the enemy's own event remain, while neither
    // bus event may appear in the journal.
    Bullet({0.0f, 0.1f}, 5, false, true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"own"}));
    EXPECT_EQ(enemy->HP().Value(), 20);
    EXPECT_EQ(texts.at(0).Type, WorldTextType::EnemyHit);
}

TEST_F(BulletHits, AFakeBulletsKillCountsAsAClonedBulletKill) {
    ProjectileController& bullet = Bullet({0.0f, 0.0f}, 50);
    // Has to be set before the Step, as that is when the hit lands and the reason is taken.
    bullet.ChangeFakeBullet(true);
    // Starts at a different reason, so the check fails if the death event never comes.
    EnemyDeathReasonType reason = EnemyDeathReasonType::Simple;
    channels.enemyDied->event.AddListener(token, [&reason](const void*, const EventEnemyDiedConfig& died) {
        reason = died.EnemyDeathReasonType;
    });
    Step();
    EXPECT_EQ(reason, EnemyDeathReasonType::ClonedBullet);
    EXPECT_EQ(releases, 1);
}

TEST_F(BulletHits, OtherTaggedCollidersDealNothing) {
    engine::GameObject& rock = world.CreateGameObject("Rock");
    // The rock has a trigger collider and projectile stats with 9 damage, but not a bullet's tag.
    // If the tag were not looked at, the enemy would be left with 16.
    rock.SetTag(std::string(ColliderTags::Obstacle));
    rock.AddComponent<engine::Rigidbody2D>();
    rock.AddComponent<engine::CircleCollider2D>(0.2f).SetIsTrigger(true);
    rock.AddComponent<ProjectileController>().SetStats({}, 0.0f, false, 9, false, false);
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(enemy->HP().Value(), 25);
}

} // namespace

// The weapons in a run of the booted game: the hero holds the equipped weapon, which fires at
// enemies placed around it.

#include "core/SaveTestSupport.h"
#include "core/channels/EventWorldText.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "data/weapons/WeaponDataController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroSpotAttackControl.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponSO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

// Boots the whole game for each test and watches it through the bus and through the channels of
// the enemies it places. The usual order is StartRunWith, then Place, then Advance, because Place
// needs the hero's position.
class WeaponRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before booting, so whatever the game registers while it starts is kept. The
        // test's own listeners join only once the game is up.
        PubSubService::Clear();
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        // A fixed seed makes everything drawn from the world's generator repeat from one test run
        // to the next.
        Run().World().Rng().Seed(1234);
        library_.emplace(EnemyTemplateLibrary::Load(Run().World().Assets()));
        // These channels are the test's own and go to the enemies made in Place, so the texts
        // journal holds what those enemies raise.
        channels_.enemyDied = std::make_shared<EventEnemyDied>();
        channels_.eventWorldText = std::make_shared<EventWorldText>();
        channels_.bossBarEvent = std::make_shared<EventBossBar>();
        channels_.eventWorldText->event.AddListener(
            token_, [this](const void*, const EventWorldTextConfig& text) { texts.push_back(text.Value); });
        PubSubService::RegisterListener<HeroProjectileSpawnEvent>(
            token_, [this](const HeroProjectileSpawnEvent& e) {
                // Direction and time are stored instead of the bullet, because a pooled bullet may
                // already be flying as a later shot when the test looks.
                shots.push_back({e.HeroProjectile()->ProjectileDirection(), Run().World().Time().Time()});
            });
    }
    void TearDown() override {
        // The listeners capture this fixture and read its world, so they are dropped before the
        // session is destroyed.
        PubSubService::Clear();
        session_.reset();
    }

    RunSession& Run() { return *session_; }

    // A run with this weapon in the hero's hand.
    HeroController& StartRunWith(WeaponType weapon) {
        // Equipped before the run starts, so that the hero of that run comes up holding this
        // weapon.
        WeaponDataController::I()->EquipWeapon(weapon);
        Run().StartRun();
        HeroController* const hero = Run().Manager().Hero();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }

    // An enemy of the kind from its data file, standing still this far from the hero.
    EnemyController& Place(EnemyType type, engine::Vector2 offset) {
        EnemyTemplate copy = *library_->Find(type);
        // A copy of the stats is changed, so the library keeps its values. No speed holds the
        // enemy at its offset, no damage spares the hero, and 100000 health outlasts the shooting.
        EnemyStatsSO stats = *copy.stats;
        stats.maxHP = 100000;
        stats.moveSpeed = 0.0f;
        stats.damage = 0;
        copy.stats = std::make_shared<const EnemyStatsSO>(stats);
        // The hero's position is read once, at this call. An enemy does not follow if the hero
        // moves later.
        const engine::Vector3 at =
            Run().Manager().Hero()->GetTransform().Position() + engine::Vector3(offset);
        engine::GameObject& object = Run().World().Instantiate(EnemyPrefabFactory::Make(copy, channels_), at,
                                                               engine::Quaternion::Identity());
        EnemyController& enemy = *object.GetComponent<EnemyController>();
        enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
        enemy.InitializeEnemy(nullptr);
        return enemy;
    }

    struct Shot {
        engine::Vector2 direction;
        double time;
    };

    std::vector<Shot> shots;
    std::vector<std::string> texts;

private:
    // Declared before the session and so destroyed after it, which keeps the folder in place for
    // as long as the session uses its path.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    std::optional<EnemyTemplateLibrary> library_;
    EnemyChannels channels_;
    ListenerToken token_;
};

TEST_F(WeaponRunTest, TheHerosPistolShootsTheBossFirstOnItsIntervalReloadsAndHitsWithCrits) {
    HeroController& hero = StartRunWith(WeaponType::Pistol);
    // The hero stands still all along: the standing-still bonus would shorten the interval partway.
    hero.GetComponent<HeroSpotAttackControl>()->SetEnabled(false);
    Weapon& pistol = *hero.MainHandWeapon();
    ASSERT_EQ(pistol.WeaponData()->Name(), "Pistol");
    // A run's picks raised the crit chance to its cap.
    Run().Manager().GetComponent<GameplayStatsController>()->weaponCritChance = 1000.0f;
    // The boss stands straight up and the nearer enemy straight to the right, so the direction
    // tells them apart: y is 1 for the boss and 0 for the other.
    EnemyController& boss = Place(EnemyType::BluoBoss, {0.0f, 3.0f});
    Place(EnemyType::Bluo, {1.5f, 0.0f});
    Run().Advance(0.6);
    ASSERT_FALSE(shots.empty());
    EXPECT_NEAR(shots[0].direction.y, 1.0f, 1e-3f); // the boss before the nearer enemy

    boss.GetGameObject().SetActive(false);
    Run().Advance(12.0);
    const float interval = pistol.IntervalBetweenRounds();
    const int clip = pistol.ClipSize();
    // Each clip: shots on the interval, then the reload, which waits the longer of reload and interval.
    ASSERT_GT(shots.size(), static_cast<std::size_t>(clip + 2));
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const double gap = shots[i].time - shots[i - 1].time;
        // Shot i opens a new clip when i is a multiple of the clip size. With a clip of 6, shots 0
        // to 5 are the first clip, and the gap before shot 6 holds the reload.
        const double expected = i % static_cast<std::size_t>(clip) == 0
                                    ? std::max(pistol.ReloadTime(), interval)
                                    : static_cast<double>(interval);
        // Shots can only leave on a frame, so a gap may be off by a frame or so. The allowance is
        // two and a half frames, about 0.042 seconds.
        EXPECT_NEAR(gap, expected, 2.5 / 60.0) << "shot " << i;
    }
    const std::string plain = "-" + std::to_string(pistol.Damage());
    const std::string crit = "-" + std::to_string(2 * pistol.Damage());
    const auto plainHits = std::count(texts.begin(), texts.end(), plain);
    const auto critHits = std::count(texts.begin(), texts.end(), crit);
    // Some shots knock the enemy back, which says so.
    const auto knocks = std::count(texts.begin(), texts.end(), std::string("Knocked"));
    // The sum must account for each text, so a hit for any other amount fails here too.
    EXPECT_EQ(plainHits + critHits + knocks, static_cast<long>(texts.size()));
    EXPECT_GT(plainHits, 0);
    EXPECT_GT(critHits, 0);
}

TEST_F(WeaponRunTest, TheRunsBulletsAreReusedAndNoneOutlivesTheRun) {
    StartRunWith(WeaponType::Pistol);
    Place(EnemyType::Bluo, {2.0f, 0.0f});
    Run().Advance(3.0);
    ProjectilePoolSystem& pools = *ProjectilePoolSystem::I();
    EXPECT_GT(shots.size(), 4u);
    // Inactive bullets are included in the search, so those resting in a pool count as well. Fewer
    // objects than shots means that at least one object was fired twice.
    EXPECT_LT(Run().World().FindObjectsOfType<ProjectileController>(true).size(), shots.size());
    Run().Manager().ClearScene(true, false, false);
    // A few more frames run before the check, so objects removed at the end of a frame are gone by
    // then.
    Run().Advance(0.1);
    EXPECT_EQ(pools.SpawnedBulletCount(), 0u);
    EXPECT_TRUE(Run().World().FindObjectsOfType<ProjectileController>(true).empty());
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from WeaponRunTest.
class EveryWeaponRunTest : public WeaponRunTest, public ::testing::WithParamInterface<WeaponType> {};

TEST_P(EveryWeaponRunTest, TheEquippedWeaponIsHeldAndHitsAnEnemyInRange) {
    HeroController& hero = StartRunWith(GetParam());
    ASSERT_NE(hero.MainHandWeapon(), nullptr);
    Place(EnemyType::Bluo, {1.0f, 0.5f});
    Run().Advance(3.0);
    // Counts the enemy's texts, not the shots journal, so the check does not depend on a weapon
    // announcing bullets.
    EXPECT_GE(texts.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeaponRunTest,
                         ::testing::Values(WeaponType::Pistol, WeaponType::Shotgun, WeaponType::Rifle,
                                           WeaponType::Sniper, WeaponType::LightWhip, WeaponType::Lopata));

TEST_F(WeaponRunTest, TheSnipersSlowLastsWhileItShootsAndIsLiftedWhenNothingIsLeft) {
    HeroController& hero = StartRunWith(WeaponType::Sniper);
    HeroMovementController& movement = *hero.MovementController();
    // SlowAmount is a percentage: 30 would give a coefficient of 0.7.
    const float slowed = 1.0f - hero.MainHandWeapon()->WeaponData()->SlowAmount() / 100.0f;
    EnemyController& enemy = Place(EnemyType::Bluo, {3.0f, 0.0f});
    Run().Advance(0.2);
    ASSERT_FALSE(shots.empty());
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), slowed);
    // The enemy is switched off, not killed, so the weapon has to notice by itself that no target
    // remains.
    enemy.GetGameObject().SetActive(false);
    Run().Advance(2.0);
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), 1.0f);
}

TEST_F(WeaponRunTest, TheWhipSlowsTheHeroWhileEnemiesRemainAndTheFirstEmptyScanLiftsIt) {
    HeroController& hero = StartRunWith(WeaponType::LightWhip);
    HeroMovementController& movement = *hero.MovementController();
    const float slowed = 1.0f - hero.MainHandWeapon()->WeaponData()->SlowAmount() / 100.0f;
    EnemyController& enemy = Place(EnemyType::Bluo, {1.0f, 0.0f});
    Run().Advance(0.1);
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), slowed);
    Run().Advance(2.0);
    // Checked a second time two seconds later, so the slow has to hold between attacks and not
    // just at the first one.
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), slowed);
    enemy.GetGameObject().SetActive(false);
    Run().Advance(2.0);
    EXPECT_FLOAT_EQ(movement.ZoneCoefficient(), 1.0f);
}

TEST_F(WeaponRunTest, AShotgunPelletHitsANearEnemyAsACritForTwiceTheWeaponDamage) {
    HeroController& hero = StartRunWith(WeaponType::Shotgun);
    const WeaponSO& config = *hero.MainHandWeapon()->WeaponData();
    // Well inside the crit band (up to the weapon's range from the hero).
    Place(EnemyType::Bluo, {0.5f * config.AttackRange(), 0.0f});
    Run().Advance(0.3);
    ASSERT_FALSE(texts.empty());
    const std::string crit = "-" + std::to_string(2 * config.AttackDamage());
    // Each text must be the crit amount. A single plain hit among the pellets would make the count
    // fall short.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), crit), static_cast<long>(texts.size()));
}

} // namespace

#include "weapons/WeaponHeroScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vexium;
using weapon_test::kFrame;
using weapon_test::WeaponHeroScene;

namespace {

constexpr double kTimeTolerance = 2.5 * kFrame;

bool PointsAt(engine::Vector2 direction, engine::Vector2 expected) {
    return std::abs(direction.x - expected.x) < 1e-3f && std::abs(direction.y - expected.y) < 1e-3f;
}

bool SpotlightOn(const engine::Component& holder) {
    const engine::Transform* const spotlight = holder.GetGameObject().GetTransform().Find("Spotlight");
    return spotlight != nullptr && spotlight->GetGameObject().ActiveSelf();
}

// A Pistol that hits for 10 and fires twice a second from a clip of `clip`, reloading in `reload`
// seconds.
std::shared_ptr<WeaponSO> Pistol(WeaponHeroScene& scene, int clip = 8, float reload = 1.2f,
                                 float crit = 0.0f) {
    return scene.Config(WeaponProjectileType::Pistol, [clip, reload, crit](WeaponTuning& t) {
        t.attackDamage = 10;
        t.rpm = 120.0f;
        t.clipSize = clip;
        t.reloadTime = reload;
        t.critChance = crit;
    });
}

class WeaponTargetTest : public ::testing::TestWithParam<EnemyType> {};

TEST_P(WeaponTargetTest, AChestComesFirstThenABossOrMiniBossThenTheNearestEnemy) {
    WeaponHeroScene scene;
    EnemyController& near = scene.Enemy(EnemyType::Bluo, {1.5f, 0.0f});
    EnemyController& boss = scene.Enemy(GetParam(), {0.0f, 3.0f});
    scene.Equip(Pistol(scene));
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_TRUE(PointsAt(scene.shots[0].direction, {0.0f, 1.0f}));

    scene.Chest({-2.0f, 0.0f});
    scene.StepFor(0.5);
    ASSERT_EQ(scene.shots.size(), 2u);
    EXPECT_TRUE(PointsAt(scene.shots[1].direction, {-1.0f, 0.0f}));

    scene.StepFor(0.5); // the bullet broke the chest
    ASSERT_EQ(scene.shots.size(), 3u);
    EXPECT_TRUE(PointsAt(scene.shots[2].direction, {0.0f, 1.0f}));

    boss.GetGameObject().SetActive(false);
    scene.StepFor(0.5);
    ASSERT_EQ(scene.shots.size(), 4u);
    EXPECT_TRUE(PointsAt(scene.shots[3].direction, {1.0f, 0.0f}));
    EXPECT_TRUE(near.GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponTargetTest,
                         ::testing::Values(EnemyType::BluoBoss, EnemyType::MiniBossBazooka));

TEST(WeaponFiringTest, ShotsComeOnTheIntervalAndAnEmptyClipReloadsForTheLongerOfReloadAndInterval) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    Weapon& weapon = scene.Equip(Pistol(scene, 3, 1.2f));
    scene.StepFor(4.5);
    const std::vector<double> expected = {0.0, 0.5, 1.0, 2.2, 2.7, 3.2, 4.4};
    const std::vector<double> times = scene.ShotTimesFromFirst();
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(times[i], expected[i], kTimeTolerance) << "shot " << i;
    }
    ASSERT_GE(scene.cooldowns.size(), 4u);
    EXPECT_FLOAT_EQ(scene.cooldowns[0].seconds, 0.5f);
    EXPECT_FLOAT_EQ(scene.cooldowns[2].seconds, 0.5f);
    EXPECT_FLOAT_EQ(scene.cooldowns[3].seconds, 1.2f); // the third shot emptied the clip
    ASSERT_EQ(scene.reloads.size(), 2u);
    EXPECT_TRUE(scene.reloads[0].fromEmpty);
    EXPECT_EQ(weapon.CurrentAmmoInClip(), 2);

    // A reload shorter than the interval waits the interval.
    WeaponHeroScene slow;
    slow.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    slow.Equip(slow.Config(WeaponProjectileType::Pistol, [](WeaponTuning& t) {
        t.rpm = 30.0f; // 2 s
        t.clipSize = 1;
        t.reloadTime = 0.5f;
    }));
    slow.StepFor(2.1);
    ASSERT_EQ(slow.shots.size(), 2u);
    EXPECT_NEAR(slow.ShotTimesFromFirst()[1], 2.0, kTimeTolerance);
}

TEST(WeaponFiringTest, TheStandingStillModifiersShortenIntervalAndReload) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    Weapon& weapon = scene.Equip(Pistol(scene, 2, 1.0f));
    weapon.ChangeModifiers(0.8f, 0.5f);
    EXPECT_FLOAT_EQ(weapon.IntervalBetweenRounds(), 0.4f);
    EXPECT_FLOAT_EQ(weapon.ReloadTime(), 0.5f);
    scene.StepFor(1.5);
    // The first interval was already waiting when the modifiers changed.
    const std::vector<double> times = scene.ShotTimesFromFirst();
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[1], 0.5, kTimeTolerance);
    EXPECT_NEAR(times[2], 1.0, kTimeTolerance); // reload: max(0.5, 0.4)
}

TEST(WeaponFiringTest, BulletsHitTheTargetForTheWeaponDamageAndTwiceThatOnACrit) {
    WeaponHeroScene scene;
    EnemyController& enemy = scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    scene.Equip(scene.Config(WeaponProjectileType::Pistol, [](WeaponTuning& t) {
        t.rpm = 600.0f;
        t.clipSize = 1000;
        t.critChance = 100.0f; // capped at 40 %
        t.attackDamage = 10;
    }));
    scene.StepFor(6.0);
    const auto plain = std::count(scene.texts.begin(), scene.texts.end(), "-10");
    const auto crits = std::count(scene.texts.begin(), scene.texts.end(), "-20");
    EXPECT_EQ(plain + crits, static_cast<long>(scene.texts.size()));
    EXPECT_GE(plain + crits, 50);
    EXPECT_NEAR(static_cast<double>(crits) / static_cast<double>(plain + crits), 0.4, 0.15);
    const int lost = 100000 - enemy.AttachedEnemyDamageable()->HP().Value();
    EXPECT_EQ(lost, static_cast<int>(10 * plain + 20 * crits));
}

TEST(WeaponFiringTest, ANearTargetIsShotAtFullSpeed) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.5f, 0.0f});
    scene.Equip(Pistol(scene));
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_NEAR(scene.shots[0].direction.Magnitude(), 1.0f, 1e-5f);
}

TEST(WeaponReloadTest, APartUsedClipReloadsEarlyWithNothingInRangeAndATargetCancelsIt) {
    WeaponHeroScene scene;
    EnemyController& enemy = scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    Weapon& weapon = scene.Equip(Pistol(scene, 8, 1.2f));
    scene.StepFor(1.1); // three shots
    ASSERT_EQ(weapon.CurrentAmmoInClip(), 5);
    scene.cooldowns.clear();
    enemy.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    scene.StepFor(0.5); // the next cycle after the interval finds nothing
    EXPECT_TRUE(weapon.IsReloadingEarly());
    ASSERT_EQ(scene.cooldowns.size(), 1u);
    EXPECT_FLOAT_EQ(scene.cooldowns[0].seconds, 1.2f);
    ASSERT_EQ(scene.reloads.size(), 1u);
    EXPECT_FALSE(scene.reloads[0].fromEmpty);

    enemy.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    scene.StepFor(0.1);
    EXPECT_FALSE(weapon.IsReloadingEarly());
    ASSERT_GE(scene.cooldowns.size(), 2u);
    EXPECT_FLOAT_EQ(scene.cooldowns[1].seconds, 0.0f);
    EXPECT_EQ(weapon.CurrentAmmoInClip(), 4); // fired with the shots it had left
}

TEST(WeaponReloadTest, AnEarlyReloadLeftToRunFillsTheClip) {
    WeaponHeroScene scene;
    EnemyController& enemy = scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    Weapon& weapon = scene.Equip(Pistol(scene, 8, 1.2f));
    scene.StepFor(0.1);
    enemy.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    scene.StepFor(0.5);
    EXPECT_TRUE(weapon.IsReloadingEarly());
    scene.StepFor(1.3);
    EXPECT_FALSE(weapon.IsReloadingEarly());
    EXPECT_EQ(weapon.CurrentAmmoInClip(), 8);
    EXPECT_EQ(scene.reloads.size(), 1u); // a full clip starts no further reload
}

TEST(WeaponReloadTest, AFullClipWithNothingInRangeStartsNoReload) {
    WeaponHeroScene scene;
    Weapon& weapon = scene.Equip(Pistol(scene));
    scene.StepFor(1.0);
    EXPECT_FALSE(weapon.IsReloadingEarly());
    EXPECT_TRUE(scene.cooldowns.empty());
    EXPECT_TRUE(scene.reloads.empty());
    EXPECT_TRUE(scene.shots.empty());
}

struct ClipCase {
    int level;
    int index;
    int expected;
};

class WeaponClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(WeaponClipTest, TheMainHandClipGrowsAboveLevelFifteenAndTheConfigKeepsItsOwn) {
    WeaponHeroScene scene;
    const auto config = Pistol(scene, 8);
    const ClipCase c = GetParam();
    WeaponHeroScene::EquipOptions options;
    options.level = c.level;
    options.index = c.index;
    EXPECT_EQ(scene.Equip(config, options).ClipSize(), c.expected);
    EXPECT_EQ(config->ClipSize(), 8);
    // Equipped again (the next run, or the hero clone's copy), the clip does not creep up.
    EXPECT_EQ(scene.Equip(config, options).ClipSize(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, WeaponClipTest,
                         ::testing::Values(ClipCase{15, 0, 8}, ClipCase{16, 0, 9}, ClipCase{20, 0, 13},
                                           ClipCase{20, 1, 8}));

TEST(WeaponReviveTest, AfterDeathAndReviveTheWeaponFiresAgainWithItsGrownClip) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    WeaponHeroScene::EquipOptions options;
    options.level = 16;
    Weapon& weapon = scene.Equip(Pistol(scene, 8), options);
    scene.StepFor(0.2);
    scene.hero->shooter->SetActive(false);
    const std::size_t shotsAtDeath = scene.shots.size();
    scene.StepFor(1.0);
    EXPECT_EQ(scene.shots.size(), shotsAtDeath);
    scene.hero->shooter->SetActive(true);
    weapon.Enable();
    scene.StepFor(0.1);
    EXPECT_EQ(scene.shots.size(), shotsAtDeath + 1);
    EXPECT_EQ(weapon.ClipSize(), 9);
}

TEST(WeaponScanTest, AtMostFiftyEnemiesAndThreeChestsAreConsidered) {
    WeaponHeroScene scene;
    for (int i = 0; i < 51; ++i) {
        const float angle = static_cast<float>(i) * 0.123f;
        scene.Enemy(EnemyType::Bluo, {2.0f * std::cos(angle), 2.0f * std::sin(angle)});
    }
    for (int i = 0; i < 4; ++i) {
        scene.Chest({-1.0f + 0.7f * static_cast<float>(i), -3.0f});
    }
    Weapon& weapon = scene.Equip(Pistol(scene));
    EXPECT_EQ(weapon.EnemiesInRange().size(), 50u);
    EXPECT_EQ(weapon.ChestInRange().size(), 3u);
}

TEST(WeaponScanTest, EachWeaponOfADoublePairPrefersTheNearestTargetOnItsOwnSide) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {0.6f, 1.2f});
    scene.Enemy(EnemyType::Bluo, {-1.5f, 2.5f});
    WeaponHeroScene::EquipOptions right;
    right.isDouble = true;
    right.localPosition = {0.1f, 0.0f, 0.0f};
    WeaponHeroScene::EquipOptions left = right;
    left.index = 1;
    left.localPosition = {-0.1f, 0.0f, 0.0f};
    const auto config = Pistol(scene);
    Weapon& main = scene.Equip(config, right);
    Weapon& second = scene.Equip(config, left);
    ASSERT_EQ(main.EnemiesInRange().size(), 2u);
    ASSERT_EQ(second.EnemiesInRange().size(), 2u);
    EXPECT_GT(main.EnemiesInRange()[0]->GetTransform().Position().x, 0.0f);
    EXPECT_LT(second.EnemiesInRange()[0]->GetTransform().Position().x, 0.0f);
    // The pair shows on the double visuals, each weapon on its own counter.
    EXPECT_FALSE(scene.hero->single->ActiveSelf());
    EXPECT_TRUE(scene.hero->pair->ActiveSelf());
    EXPECT_EQ(scene.hero->DoubleAmmoBottom()->GetComponent<engine::TextMesh>()->Text(),
              std::to_string(second.CurrentAmmoInClip()));
}

TEST(WeaponScanTest, TheSpotlightFollowsThePriorityInTheWiderCircle) {
    WeaponHeroScene scene;
    EnemyController& far = scene.Enemy(EnemyType::Bluo, {7.0f, 0.0f}); // outside the firing circle
    scene.Equip(Pistol(scene));
    scene.StepFor(kFrame);
    EXPECT_TRUE(SpotlightOn(far));

    EnemyController& near = scene.Enemy(EnemyType::Bluo, {6.0f, 0.0f});
    scene.StepFor(2 * kFrame);
    EXPECT_TRUE(SpotlightOn(near));
    EXPECT_FALSE(SpotlightOn(far)); // no longer the nearest

    EnemyController& boss = scene.Enemy(EnemyType::BluoBoss, {0.0f, 8.0f});
    scene.StepFor(2 * kFrame);
    EXPECT_TRUE(SpotlightOn(boss));
    EXPECT_TRUE(SpotlightOn(near)); // the nearest enemy keeps what it had

    ChestDroppable& chest = scene.Chest({-8.0f, 0.0f});
    scene.StepFor(2 * kFrame);
    EXPECT_TRUE(SpotlightOn(chest));
    EXPECT_TRUE(SpotlightOn(boss));
}

TEST(WeaponAugmentTest, ALevelChangeRefillsTheClipAndReadsDamageAndRangeAgain) {
    WeaponHeroScene scene;
    GameplayStatsController& run =
        scene.World().CreateGameObject("Run").AddComponent<GameplayStatsController>();
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    WeaponHeroScene::EquipOptions options;
    options.runStats = &run;
    Weapon& weapon = scene.Equip(Pistol(scene, 8), options);
    EXPECT_FLOAT_EQ(scene.hero->range->Radius(), 1.7f * 3.0f);
    scene.StepFor(0.6);
    ASSERT_EQ(weapon.CurrentAmmoInClip(), 6);
    run.weaponAttackDamage = 50.0f;
    run.weaponAttackRange = 100.0f;
    EXPECT_EQ(weapon.Damage(), 10); // read when the level changes, not before
    weapon.OnAugmentIncrement(AugmentType::Ricochet, 1);
    EXPECT_EQ(weapon.Damage(), 15);
    EXPECT_EQ(weapon.CurrentAmmoInClip(), 8);
    EXPECT_FLOAT_EQ(scene.hero->range->Radius(), 1.7f * 6.0f);
    EXPECT_FLOAT_EQ(scene.hero->doubleRange->Radius(), 2.5f * 6.0f);
    EXPECT_FLOAT_EQ(weapon.GetWeaponRange(), 1.7f * 6.0f);
    EXPECT_EQ(scene.hero->SingleAmmo()->GetComponent<engine::TextMesh>()->Text(), "8");
    scene.StepFor(1.0); // the ring pulses to its new size
    EXPECT_FLOAT_EQ(scene.hero->ring->GetTransform().LocalScale().x, 3.0f);
}

TEST(WeaponCloneTest, TheClonesCopyFiresCloneBulletsAndTellsTheHudNothing) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    weapon_test::TestCarrier& clone = scene.MakeCarrier("Clone");
    WeaponHeroScene::EquipOptions options;
    options.clone = true;
    Weapon& weapon = scene.Equip(Pistol(scene, 2), options, &clone);
    weapon.RegisterClonedWeapon();
    EXPECT_FALSE(weapon.IsOriginalPlayer());
    EXPECT_FALSE(clone.range->GetGameObject().ActiveSelf());
    const std::vector<ProjectileController*> flying = scene.Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying[0]->IsCloneBullet());
    scene.StepFor(1.5);
    EXPECT_TRUE(scene.cooldowns.empty());
    EXPECT_TRUE(scene.reloads.empty());
    EXPECT_TRUE(scene.shots.empty());
}

TEST(WeaponBulletTest, APowersExtraBulletCarriesItsDamageAndMarks) {
    WeaponHeroScene scene;
    Weapon& weapon = scene.Equip(Pistol(scene));
    weapon.CreateBullet({1.0f, 1.0f}, {0.0f, 1.0f}, 33, AugmentType::Penetrate, true);
    const std::vector<ProjectileController*> flying = scene.Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->InitialDamage() % 33, 0); // 33, or 66 on a crit
    EXPECT_TRUE(flying[0]->FakeBullet());
    EXPECT_EQ(flying[0]->GetTransform().Position(), engine::Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(scene.spawned, std::vector<AugmentType>{AugmentType::Penetrate});
    EXPECT_EQ(weapon.CurrentAmmoInClip(), 8);
}

TEST(AmmoCounterTest, CountsFromNineThousandNineHundredNinetyNineShowAsEndless) {
    WeaponHeroScene scene;
    AmmoVisualUnit& unit = *scene.hero->SingleAmmo();
    unit.UpdateAmmoCount(9998);
    EXPECT_EQ(unit.GetComponent<engine::TextMesh>()->Text(), "9998");
    unit.UpdateAmmoCount(9999);
    EXPECT_EQ(unit.GetComponent<engine::TextMesh>()->Text(), "\u221E");
}

} // namespace

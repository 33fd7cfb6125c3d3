/*
 * Checks what sets the shotgun, rifle and sniper apart: the pellet fan and distance bands, the
 * stray and the growing clip, the choice of target and the piercing bullet. Pure calculations such
 * as the fan angles and damage bands are called directly with tables of cases. The rest runs in a
 * hero scene where enemies are placed first, because equipping fires the first shot at once, and
 * the recorded shots are then compared with the aim. One test drives a bare bullet without any
 * weapon to check that a contact is settled only once.
 */
#include "weapons/WeaponHeroScene.h"

#include "core/utilities/QuaternionExtension.h"
#include "weapons/Shotgun.h"
#include "weapons/ShotgunProjectileController.h"
#include "weapons/SniperProjectileController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vexium;
using weapon_test::kFrame;
using weapon_test::WeaponHeroScene;

namespace {

// The spread is the angle between neighbouring pellets, not the width of the whole fan: 5 pellets
// at 10 degrees cover 40.
struct FanCase {
    int count;
    float spread;
    std::vector<float> angles;
};

class ShotgunFanTest : public ::testing::TestWithParam<FanCase> {};

TEST_P(ShotgunFanTest, ThePelletsSpreadEvenlyAboutTheAim) {
    const std::vector<float> angles = Shotgun::PelletAngles(GetParam().count, GetParam().spread);
    ASSERT_EQ(angles.size(), GetParam().angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i) {
        EXPECT_FLOAT_EQ(angles[i], GetParam().angles[i]) << i;
    }
}

// Pellet i lies at (i - (count - 1) / 2) * spread. With two pellets at 10 degrees that is -0.5 *
// 10 = -5 and 0.5 * 10 = 5, so an even count has no pellet on the aim itself. A count of zero
// gives an empty list.
INSTANTIATE_TEST_SUITE_P(Counts, ShotgunFanTest,
                         ::testing::Values(FanCase{3, 12.0f, {-12.0f, 0.0f, 12.0f}},
                                           FanCase{5, 10.0f, {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}},
                                           FanCase{2, 10.0f, {-5.0f, 5.0f}}, FanCase{1, 10.0f, {0.0f}},
                                           FanCase{0, 10.0f, {}}));

// Degrees from the aim, positive counter-clockwise.
float AngleFromAim(engine::Vector2 aim, engine::Vector2 direction) {
    return engine::Vector2::SignedAngle(aim, direction);
}

TEST(ShotgunTest, EachShotIsAFanOfFullDamagePelletsAndOneCasing) {
    WeaponHeroScene scene;
    // Straight above the hero, which makes (0, 1) the aim the pellets are measured from.
    scene.Enemy(EnemyType::Bluo, {0.0f, 2.0f});
    Weapon& shotgun = scene.Equip(scene.Config(WeaponProjectileType::Shotgun, [](WeaponTuning& t) {
        t.projectileCount = 5;
        t.spread = 10.0f;
        // A crit would double a pellet's initial damage and break the comparison with the weapon's
        // damage.
        t.critChance = 0.0f;
    }));
    ASSERT_EQ(scene.shots.size(), 5u);
    std::vector<float> angles;
    for (const auto& shot : scene.shots) {
        angles.push_back(AngleFromAim({0.0f, 1.0f}, shot.direction));
    }
    const std::vector<float> expected = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
    // Compared by index, so the pellets must also leave in order, from the most clockwise to the
    // most counter-clockwise.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(angles[i], expected[i], 1e-3f);
    }
    for (ProjectileController* pellet : scene.Flying()) {
        EXPECT_EQ(pellet->InitialDamage(), shotgun.Damage());
        EXPECT_NE(dynamic_cast<ShotgunProjectileController*>(pellet), nullptr);
    }
    EXPECT_EQ(shotgun.CurrentAmmoInClip(), shotgun.ClipSize() - 1); // one shot off the clip
}

// The carried values are what the pellet brings to the hit, and the last two are what the band
// makes of them.
struct BandCase {
    float distance;
    int carried;
    bool carriedCrit;
    int damage;
    bool crit;
};

class ShotgunBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(ShotgunBandTest, ThePelletsHitDependsOnTheEnemysDistanceFromTheHero) {
    // Range 2, damage 8.
    const BandCase c = GetParam();
    const ShotgunProjectileController::Band band =
        ShotgunProjectileController::DamageBand(c.distance, 2.0f, 8, c.carried, c.carriedCrit);
    EXPECT_EQ(band.damage, c.damage);
    EXPECT_EQ(band.crit, c.crit);
}

// The close and middle bands start from the weapon's damage of 8 and ignore the carried amount,
// which is why a carried 16 becomes 8 at distance 2.8. Only the far band uses what is carried,
// halved in whole numbers: 5 becomes 2.
INSTANTIATE_TEST_SUITE_P(Bands, ShotgunBandTest,
                         ::testing::Values(BandCase{1.0f, 8, false, 16, true},  // close: a crit for twice
                                           BandCase{2.0f, 8, false, 16, true},  // exactly the range still
                                           BandCase{2.8f, 16, false, 8, false}, // up to 2 / 1.4 of it: plain
                                           BandCase{2.8f, 16, true, 8, true},   // a rolled crit stays set
                                           BandCase{3.0f, 8, false, 4, false},  // further: half it carries
                                           BandCase{3.0f, 5, false, 2, false}));

// A bullet that counts how often its hit rules are applied.
class CountingBullet : public ProjectileController {
public:
    using ProjectileController::ProjectileController;
    int applied = 0;

protected:
    // Replaces the real rules with a count, so bare objects without health or a weapon config are
    // enough for the test.
    void ApplyHitRules(const engine::GameObject&) override { ++applied; }
};

// A bullet remembers whom it has settled with during the current step. Asking again about the same
// enemy does nothing, another object is settled separately, and a step clears the memory so that a
// later contact counts again.
TEST(ProjectileHitTest, AHitIsSettledOnceWhicheverSideOfTheContactAsksFirst) {
    engine::World world;
    engine::GameObject& enemy = world.CreateGameObject("Enemy");
    engine::GameObject& other = world.CreateGameObject("Other");
    CountingBullet& bullet = world.CreateGameObject("Bullet").AddComponent<CountingBullet>();
    bullet.ResolveHit(enemy);
    bullet.ResolveHit(enemy); // the other handler of the same contact
    EXPECT_EQ(bullet.applied, 1);
    bullet.ResolveHit(other);
    EXPECT_EQ(bullet.applied, 2);
    world.Step(0.02);
    bullet.ResolveHit(enemy); // a later contact with the same enemy
    EXPECT_EQ(bullet.applied, 3);
}

class RifleSpreadTest : public ::testing::TestWithParam<float> {};

TEST_P(RifleSpreadTest, BulletsStrayCounterClockwiseWithinTheSpreadAndFaceTheAim) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    const float spread = GetParam();
    scene.Equip(scene.Config(WeaponProjectileType::Rifle, [spread](WeaponTuning& t) {
        t.spread = spread;
        // Keeps a reload from cutting into the two seconds of fire, which must yield at least ten
        // shots.
        t.clipSize = 1000;
    }));
    scene.StepFor(2.0);
    ASSERT_GE(scene.shots.size(), 10u);
    // Both start outside the -180 to 180 degrees a signed angle can take, so the first shot
    // replaces them.
    float lowest = 360.0f;
    float highest = -360.0f;
    for (const auto& shot : scene.shots) {
        const float angle = AngleFromAim({1.0f, 0.0f}, shot.direction);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_GE(lowest, -1e-3f);
    EXPECT_LE(highest, spread + 1e-3f);
    if (spread > 0.0f) {
        // For a spread of 10 the shots must differ by more than 2.5 degrees, which rules out a
        // constant offset.
        EXPECT_GT(highest - lowest, spread / 4.0f); // they do stray
    }
    for (ProjectileController* bullet : scene.Flying()) {
        // The sprite is turned to the exact aim even when the flight direction strays from it.
        EXPECT_EQ(bullet->GetTransform().Rotation(),
                  QuaternionExtension::LookTowardsDirection2D({1.0f, 0.0f}));
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, RifleSpreadTest, ::testing::Values(0.0f, 10.0f));

struct RifleClipCase {
    int level;
    int expected;
};

class RifleClipTest : public ::testing::TestWithParam<RifleClipCase> {};

// The clip is 30 + 2 * (level - 15) from level fifteen on: 32 at 16 and 40 at 20.
TEST_P(RifleClipTest, TheRifleClipGrowsByTwoPerLevelAboveFifteen) {
    WeaponHeroScene scene;
    WeaponHeroScene::EquipOptions options;
    options.level = GetParam().level;
    Weapon& rifle = scene.Equip(
        scene.Config(WeaponProjectileType::Rifle, [](WeaponTuning& t) { t.clipSize = 30; }), options);
    EXPECT_EQ(rifle.ClipSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, RifleClipTest,
                         ::testing::Values(RifleClipCase{15, 30}, RifleClipCase{16, 32},
                                           RifleClipCase{20, 40}));

struct SniperAimCase {
    WeaponProjectileType weapon;
    engine::Vector2 expected;
};

class SniperAimTest : public ::testing::TestWithParam<SniperAimCase> {};

// The nearest boss here is the mini boss at 3, which the sniper refuses. It then falls back to the
// nearest enemy at 2, not to the full boss at 4. The pistol shows the ordinary choice, which does
// take the mini boss.
TEST_P(SniperAimTest, TheSniperTakesABossButPassesOverANearerMiniBoss) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});            // nearest
    scene.Enemy(EnemyType::MiniBossBazooka, {0.0f, 3.0f}); // nearest of the bosses
    scene.Enemy(EnemyType::BluoBoss, {-4.0f, 0.0f});
    scene.Equip(scene.Config(GetParam().weapon));
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_NEAR(scene.shots[0].direction.x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(scene.shots[0].direction.y, GetParam().expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Weapons, SniperAimTest,
                         ::testing::Values(SniperAimCase{WeaponProjectileType::Sniper, {1.0f, 0.0f}},
                                           SniperAimCase{WeaponProjectileType::Pistol, {0.0f, 1.0f}}));

// With no mini boss in the way, the boss at 4 is preferred to the ordinary enemy at 2.
TEST(SniperTest, ABossWithoutANearerMiniBossIsTheSnipersTarget) {
    WeaponHeroScene scene;
    scene.Enemy(EnemyType::Bluo, {2.0f, 0.0f});
    scene.Enemy(EnemyType::BluoBoss, {-4.0f, 0.0f});
    scene.Equip(scene.Config(WeaponProjectileType::Sniper));
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_NEAR(scene.shots[0].direction.x, -1.0f, 1e-3f);
}

TEST(SniperTest, ABulletPassesThroughEveryEnemyOnItsLineAndEndsAtTheRangeEdge) {
    WeaponHeroScene scene;
    for (const float x : {1.5f, 2.5f, 3.5f}) {
        scene.Enemy(EnemyType::Bluo, {x, 0.0f});
    }
    scene.Equip(scene.Config(WeaponProjectileType::Sniper, [](WeaponTuning& t) { t.critChance = 0.0f; }));
    ASSERT_EQ(scene.Flying().size(), 1u);
    ProjectileController& bullet = *scene.Flying()[0];
    EXPECT_NE(dynamic_cast<SniperProjectileController*>(&bullet), nullptr);
    scene.StepFor(0.3);
    // One text per enemy: the bullet strikes each of the three once and is still flying
    // afterwards.
    EXPECT_EQ(scene.texts.size(), 3u);
    EXPECT_FALSE(bullet.IsReleased()); // range 4.5: the circle reaches 7.65
    scene.StepFor(0.3);
    EXPECT_TRUE(bullet.IsReleased());
}

} // namespace

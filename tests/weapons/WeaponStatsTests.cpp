/*
 * Checks the arithmetic that turns a weapon's authored tuning, its upgrade levels and the run's
 * percentages into final values. The table tests put plain numbers into a WeaponStatSources and
 * pass it to a WeaponSO, so each formula is tested alone. The controller tests then bind a level
 * list and a run record and show that a config connected to them gives the same results. The rest
 * covers loading configs by name and turning a name into a bullet kind.
 */
#include "data/weapons/WeaponStat.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "flow/run/GameplayStatsController.h"
#include "weapons/WeaponProjectileType.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponStatsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Round values keep the results easy to work out by hand: 60 rpm is one shot a second, and with
// 100 damage one percent is one point. An attackSpeedMultiplier of 0 means attack speed levels add
// nothing unless a test sets it.
WeaponTuning Tuning() {
    WeaponTuning t;
    t.attackDamage = 100;
    t.damageMultiplier = 2.5f;
    t.rpm = 60.0f;
    t.attackSpeedMultiplier = 0.0f;
    t.reloadTime = 2.0f;
    t.attackRange = 4.0f;
    t.critChance = 10.0f;
    t.critChanceMultiplier = 2.0f;
    t.knockBackChance = 5.0f;
    return t;
}

// The level part is damageMultiplier times damageLevel. weaponAttackDamage is a percentage of
// attackDamage and may be negative.
struct DamageCase {
    int attackDamage;
    float damageMultiplier;
    float damageLevel;
    float weaponAttackDamage;
    int expected;
};

class AttackDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Each bonus loses its fraction before it is added. For 15 damage with two bonuses of 1.5 the
// result is 15 + 1 + 1 = 17, while adding first and truncating later would give 18.
TEST_P(AttackDamageTest, BasePlusEachTruncatedTerm) {
    const DamageCase c = GetParam();
    WeaponTuning t = Tuning();
    t.attackDamage = c.attackDamage;
    t.damageMultiplier = c.damageMultiplier;
    const WeaponSO weapon("Pistol", t, {});
    WeaponStatSources s;
    s.damageLevel = c.damageLevel;
    s.weaponAttackDamage = c.weaponAttackDamage;
    EXPECT_EQ(weapon.AttackDamage(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, AttackDamageTest,
    ::testing::Values(DamageCase{100, 2.5f, 3.0f, 10.0f, 117}, // 100 + trunc(7.5) + trunc(10)
                      DamageCase{15, 1.5f, 1.0f, 10.0f, 17},   // 15 + trunc(1.5) + trunc(1.5)
                      DamageCase{15, 0.0f, 0.0f, -10.0f, 14},  // trunc(-1.5) is -1
                      DamageCase{7, 0.9f, 1.0f, 0.0f, 7},      // each term truncates alone
                      DamageCase{10, 1.0f, 0.0f, 0.0f, 10}));

// weaponAttackSpeed and weaponReloadTime are percentages, the reload times and the interval are
// seconds, and rpm is shots per minute.
struct TimingCase {
    float rpm;
    float attackSpeedMultiplier;
    float attackSpeedLevel;
    float weaponAttackSpeed;
    float reloadTime;
    float weaponReloadTime;
    float expectedInterval;
    float expectedReload;
};

class TimingTest : public ::testing::TestWithParam<TimingCase> {};

// The interval is 60 divided by the final rate, which is rpm scaled by the run percentage plus
// multiplier times level. In the last case that is 60 * 1.5 + 10 * 3 = 120, so 0.5 seconds.
// Scaling the level part too would give 135 and about 0.44. Reload is a plain percentage: 2
// seconds at -20 is 1.6.
TEST_P(TimingTest, IntervalFromShotsPerMinuteAndReloadFromPercent) {
    const TimingCase c = GetParam();
    WeaponTuning t = Tuning();
    t.rpm = c.rpm;
    t.attackSpeedMultiplier = c.attackSpeedMultiplier;
    t.reloadTime = c.reloadTime;
    const WeaponSO weapon("Pistol", t, {});
    WeaponStatSources s;
    s.attackSpeedLevel = c.attackSpeedLevel;
    s.weaponAttackSpeed = c.weaponAttackSpeed;
    s.weaponReloadTime = c.weaponReloadTime;
    EXPECT_FLOAT_EQ(weapon.IntervalBetweenRounds(s), c.expectedInterval);
    EXPECT_FLOAT_EQ(weapon.ReloadTime(s), c.expectedReload);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, TimingTest,
    ::testing::Values(TimingCase{60.0f, 0.0f, 5.0f, 0.0f, 2.0f, 0.0f, 1.0f, 2.0f},
                      TimingCase{60.0f, 0.0f, 5.0f, 50.0f, 2.0f, -20.0f, 1.0f / 1.5f, 1.6f},
                      // The run percentage scales the authored rate only; the level part is added unscaled.
                      TimingCase{60.0f, 10.0f, 3.0f, 50.0f, 1.0f, 100.0f, 60.0f / 120.0f, 2.0f}));

TEST(WeaponStatsFormulaTest, RangeScalesWithTheRunPercentage) {
    const WeaponSO weapon("Pistol", Tuning(), {});
    WeaponStatSources s;
    EXPECT_FLOAT_EQ(weapon.AttackRange(s), 4.0f);
    // A quarter more of the authored 4 is 5. Range has no level part in these sources.
    s.weaponAttackRange = 25.0f;
    EXPECT_FLOAT_EQ(weapon.AttackRange(s), 5.0f);
}

// The inputs are levels and percentages, while both expected values are probabilities from 0 to 1.
struct ChanceCase {
    float critLevel;
    float weaponCritChance;
    float knockBackLevel;
    float expectedCrit;
    float expectedKnockBack;
};

class ChanceTest : public ::testing::TestWithParam<ChanceCase> {};

// The middle case adds 10 authored, 2 levels * 2 = 4 and half of the authored 10 = 5, giving 19
// percent. In the last, 100 levels would make 210 percent, so the cap of 0.4 applies. Knock back
// is 5 percent per level: 0.05 for one level, 0.2 for four.
TEST_P(ChanceTest, CritCappedAtFortyPercentAndKnockBackOnlyFromLevels) {
    const ChanceCase c = GetParam();
    const WeaponSO weapon("Pistol", Tuning(), {});
    WeaponStatSources s;
    s.critChanceLevel = c.critLevel;
    s.weaponCritChance = c.weaponCritChance;
    s.knockBackLevel = c.knockBackLevel;
    EXPECT_FLOAT_EQ(weapon.CritProbability(s), c.expectedCrit);
    EXPECT_FLOAT_EQ(weapon.KnockBackProbability(s), c.expectedKnockBack);
}

INSTANTIATE_TEST_SUITE_P(Formulas, ChanceTest,
                         ::testing::Values(ChanceCase{0.0f, 0.0f, 0.0f, 0.10f, 0.0f},
                                           // The run percentage scales the authored chance, not the levels.
                                           ChanceCase{2.0f, 50.0f, 1.0f, (10.0f + 4.0f + 5.0f) / 100.0f,
                                                      0.05f},
                                           ChanceCase{100.0f, 0.0f, 4.0f, 0.4f, 0.2f}));

TEST(WeaponStatsFormulaTest, RollsNeverCritMoreThanTheCapAndNeverKnockBackWithoutLevels) {
    WeaponTuning t = Tuning();
    // Far above the cap, so without it each roll would be a crit.
    t.critChance = 500.0f;
    const WeaponSO weapon("Pistol", t, {});
    engine::Random random(1234);
    int crits = 0;
    int knockBacks = 0;
    constexpr int kRolls = 20000;
    for (int i = 0; i < kRolls; ++i) {
        crits += weapon.CritChance(random) ? 1 : 0;
        knockBacks += weapon.IsKnockBack(random) ? 1 : 0;
    }
    // At a chance of 0.4 the share over 20000 rolls has a standard deviation of about 0.0035. The
    // allowance of 0.02 is more than five times that, wide enough for chance but not for a wrong
    // cap.
    EXPECT_NEAR(static_cast<double>(crits) / kRolls, 0.4, 0.02);
    // Exactly zero, although the tuning has a knockBackChance of 5: that number only counts when
    // multiplied by a level, and no levels are bound here.
    EXPECT_EQ(knockBacks, 0);
}

WeaponStat Stat(WeaponStatsType type, int level) {
    return WeaponStat{"", type, level};
}

TEST(WeaponStatsControllerTest, StatLevelsOfTheEquippedWeapon) {
    engine::World world;
    WeaponStatsController& stats = world.CreateGameObject("Weapon").AddComponent<WeaponStatsController>();

    stats.Bind(nullptr, WeaponVariant{});
    // A saved weapon without a stat list counts level 1 for every stat.
    EXPECT_EQ(stats.MDamageLevel(), 1);
    EXPECT_FLOAT_EQ(stats.MKnockBackLevel(), 1.0f);

    WeaponVariant weapon;
    weapon.Stats = {Stat(WeaponStatsType::Damage, 4), Stat(WeaponStatsType::CritChance, 2),
                    Stat(WeaponStatsType::Damage, 9)};
    // Binding again replaces the earlier state. The list is no longer empty, so the level 1
    // fallback stops applying, even to the stats it leaves out.
    stats.Bind(nullptr, weapon);
    EXPECT_EQ(stats.MDamageLevel(), 4); // the first entry of a type counts
    EXPECT_FLOAT_EQ(stats.MCritChanceLevel(), 2.0f);
    EXPECT_FLOAT_EQ(stats.MAttackSpeedLevel(), 0.0f); // a stat the list lacks is level 0
    EXPECT_FLOAT_EQ(stats.Damage(), 0.0f);            // no run record: no percentages
}

TEST(WeaponStatsControllerTest, TheConfigReadsTheBoundRunRecordLive) {
    engine::World world;
    GameplayStatsController& run =
        world.CreateGameObject("GameManager").AddComponent<GameplayStatsController>();
    WeaponStatsController& stats = world.CreateGameObject("Weapon").AddComponent<WeaponStatsController>();
    WeaponVariant equipped;
    equipped.Stats = {Stat(WeaponStatsType::Damage, 3)};
    stats.Bind(&run, equipped);
    WeaponSO weapon("Pistol", Tuning(), {});

    EXPECT_EQ(weapon.AttackDamage(), 100); // nothing bound yet: the authored value
    // From here the config asks the controller for levels and percentages, so the controller has
    // to stay alive while the config is used.
    weapon.SetStatsController(&stats);
    // Three levels at 2.5 each make 7.5, truncated to 7.
    EXPECT_EQ(weapon.AttackDamage(), 107);
    // The record is changed after Bind and nothing is bound again, so the new values only show if
    // they are read at each call. Damage becomes 100 + 7 + 10 = 117, and reload 2 * (1 - 0.5) = 1
    // second.
    run.weaponAttackDamage = 10.0f;
    run.weaponReloadTime = -50.0f;
    EXPECT_EQ(weapon.AttackDamage(), 117);
    EXPECT_FLOAT_EQ(weapon.ReloadTime(), 1.0f);
}

TEST(WeaponConfigTest, EverySixConfigLoadsUnderItsBulletKindName) {
    engine::World world;
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        const auto weapon = WeaponSO::Load(world.Assets(), entry.name, {});
        ASSERT_NE(weapon, nullptr) << entry.name;
        // Goes from kind to name to config and back to kind, so a config stored under a name the
        // parser does not know would fail for every kind except the Pistol fallback.
        EXPECT_EQ(WeaponProjectileTypeFromAssetName(weapon->Name()), entry.value);
        EXPECT_GT(weapon->IntervalBetweenRounds(), 0.0f) << entry.name;
        EXPECT_GT(weapon->ClipSize(), 0) << entry.name;
    }
}

TEST(WeaponConfigTest, AMissingConfigIsLoggedAndGivesNone) {
    engine::World world;
    // The capture has to exist before the load, or the error would be logged before anything
    // listens for it.
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    EXPECT_EQ(WeaponSO::Load(world.Assets(), "Crossbow", {}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Weapons/Crossbow"));
}

struct NameCase {
    std::string name;
    WeaponProjectileType expected;
};

class BulletKindNameTest : public ::testing::TestWithParam<NameCase> {};

// Names must match in case: "Shotgun" is found, while "shotgun" falls back to Pistol like an
// unknown name. A number is read as the enum's value, so "2" gives Shotgun.
TEST_P(BulletKindNameTest, ParsesNamesAndNumbersAndFallsBackToPistol) {
    EXPECT_EQ(WeaponProjectileTypeFromAssetName(GetParam().name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, BulletKindNameTest,
                         ::testing::Values(NameCase{"Lopata", WeaponProjectileType::Lopata},
                                           NameCase{"Shotgun", WeaponProjectileType::Shotgun},
                                           NameCase{"2", WeaponProjectileType::Shotgun},
                                           NameCase{"shotgun", WeaponProjectileType::Pistol},
                                           NameCase{"Crossbow", WeaponProjectileType::Pistol},
                                           NameCase{"", WeaponProjectileType::Pistol}));

} // namespace

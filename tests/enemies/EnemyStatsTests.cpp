/*
 * Checks how an enemy's health, damage, speeds and hidden gold are worked out from its template's
 * base values, the run's percentages, and the multipliers of a location or a spawn. The formulas
 * are first called directly with plain numbers. Enemies are then spawned in a bare test world,
 * where StartRun provides the percentages, and finally in a booted run whose location has
 * multipliers. Percentages have to be set before the spawn, because InitializeEnemy works out the
 * stats and a living enemy keeps them.
 */
#include "enemies/EnemyTestWorld.h"

#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyMultipliersControlService.h"
#include "enemies/EnemyStatsFormulas.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

// The percentage is in points, so 30 means 30 percent, while the multiplier is a plain factor. The
// rows below fill the fields by position, so their order matters.
struct WholeStatCase {
    int base;
    float percent;
    float multiplier;
    int expected;
};

class WholeStatFormula : public ::testing::TestWithParam<WholeStatCase> {};

// Health and damage share one rule, so each row is run through both functions with the same
// expected value.
TEST_P(WholeStatFormula, TruncatesTheRaiseThenTheMultipliedTotal) {
    const WholeStatCase& c = GetParam();
    EXPECT_EQ(EnemyStatsFormulas::MaxHP(c.base, c.percent, c.multiplier), c.expected);
    EXPECT_EQ(EnemyStatsFormulas::Damage(c.base, c.percent, c.multiplier), c.expected);
}

// The row 10, 15, 1.25 shows that there are two truncations: the raise of 1.5 becomes 1, and 11 ×
// 1.25 = 13.75 becomes 13. Truncating only at the end would give 11.5 × 1.25 = 14.375, so 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeStatFormula,
    ::testing::Values(WholeStatCase{25, 30.0f, 1.5f, 48}, // 25 + trunc(7.5) = 32, × 1.5
                      WholeStatCase{25, 0.0f, 1.0f, 25}, WholeStatCase{25, 0.0f, 2.0f, 50},
                      WholeStatCase{10, 15.0f, 1.0f, 11},  // the raise of 1.5 truncates to 1
                      WholeStatCase{10, 15.0f, 1.25f, 13}, // 11 × 1.25 = 13.75
                      WholeStatCase{40, -30.0f, 1.0f, 28}, // negative percentages lower the value
                      WholeStatCase{10, -15.0f, 1.0f, 9},  // trunc(-1.5) = -1: toward zero
                      WholeStatCase{0, 200.0f, 3.0f, 0}));

TEST(EnemyStatsFormulasTest, SpeedsAndGoldFollowTheirOwnRules) {
    // A percentage raises the move speed directly: 2 × 1.25 = 2.5, and -50 halves it.
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::MoveSpeed(2.0f, 25.0f), 2.5f);
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::MoveSpeed(2.0f, -50.0f), 1.0f);
    // Attack speed is an interval between attacks, so a higher percentage shortens it: 1.2 × (1 -
    // 0.25) = 0.9, while -50 lengthens it to 1.8.
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::AttackSpeed(1.2f, 25.0f), 0.9f);
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::AttackSpeed(1.2f, -50.0f), 1.8f);
    // At 100 percent the interval is used up. An absolute tolerance is needed here, as the
    // relative one of EXPECT_FLOAT_EQ shrinks to almost nothing around zero.
    EXPECT_NEAR(EnemyStatsFormulas::AttackSpeed(1.2f, 100.0f), 0.0f, 1e-6f);
    // Gold takes a multiplier but no percentage, and is truncated: 3 × 1.5 = 4.5 gives 4.
    EXPECT_EQ(EnemyStatsFormulas::HiddenGold(3, 1.5f), 4);
    EXPECT_EQ(EnemyStatsFormulas::HiddenGold(3, 1.0f), 3);
}

class EnemyStats : public EnemyTestWorld {
protected:
    EnemyStatsController& Stats(EnemyController& enemy) { return *enemy.StatsController(); }

    // Collects log messages from before the first spawn, so that a test can count them, without
    // echoing them.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(EnemyStats, TheWorkedExampleReachesTheDamageIntake) {
    GameplayStatsController& run = StartRun();
    run.enemyMaxHP = 30.0f;
    const auto modifiers = std::make_shared<const LocationEnemiesParamsModifiers>(1.5f, 2.0f);
    EnemyController& bluo = Spawn(Template(EnemyType::Bluo), {}, modifiers); // 25 health, 10 damage

    // Health is 25 + trunc(7.5) = 32, times 1.5 = 48. Damage has no percentage in this run, so it
    // is 10 × 2 = 20.
    EXPECT_EQ(Stats(bluo).MaxHP(), 48);
    EXPECT_EQ(Stats(bluo).Damage(), 20);
    EXPECT_EQ(bluo.AttachedEnemyDamageable()->HP().Value(), 48) << "the stats come before the damage intake";
    EXPECT_EQ(bluo.AttachedEnemyDamageable()->Damage(), 20);
}

TEST_F(EnemyStats, EachLifeTakesTheRunsPercentagesAndModifiersAsTheyStandAtItsSpawn) {
    GameplayStatsController& run = StartRun();
    run.enemyDamage = 50.0f;
    run.enemyMoveSpeed = 25.0f;
    run.enemyAttackSpeed = 50.0f;
    EnemyController& bluo =
        Spawn(Template(EnemyType::Bluo), {}, std::make_shared<const LocationEnemiesParamsModifiers>());
    // The default modifiers leave the values unscaled, so only the percentages count: damage 10 +
    // 5 = 15, move speed 1.6 × 1.25 = 2, attack interval 1 × (1 - 0.5) = 0.5.
    EXPECT_EQ(Stats(bluo).Damage(), 15);
    EXPECT_FLOAT_EQ(Stats(bluo).MoveSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(Stats(bluo).AttackSpeed(), 0.5f);
    EXPECT_EQ(Stats(bluo).HiddenGoldAmount(), 2) << "hidden gold ignores the run's percentages";

    run.enemyDamage = 0.0f;
    EXPECT_EQ(Stats(bluo).Damage(), 15) << "a living enemy keeps its stats";
    // Switching off and on stands for the enemy going back to its pool and out again; the
    // InitializeEnemy call that follows then reads the run anew and finds a damage percentage of
    // 0.
    bluo.GetGameObject().SetActive(false);
    bluo.GetGameObject().SetActive(true);
    bluo.InitializeEnemy(nullptr);
    EXPECT_EQ(Stats(bluo).Damage(), 10);
}

TEST_F(EnemyStats, PercentagesBeyondAHundredHoldIntervalsAndSpeedsAtZeroAndSayItOnce) {
    GameplayStatsController& run = StartRun();
    // Unlimited, these would give an interval of 1 × (1 - 1.5) = -0.5 and a speed of 1.6 × (1 -
    // 1.2) = -0.32; both are held at zero instead.
    run.enemyAttackSpeed = 150.0f;
    run.enemyMoveSpeed = -120.0f;
    EnemyController& bluo = Spawn(EnemyType::Bluo);
    EXPECT_EQ(Stats(bluo).AttackSpeed(), 0.0f);
    EXPECT_EQ(Stats(bluo).MoveSpeed(), 0.0f);
    // Works out both limited values a second time. Two stats over two initialisations must still
    // leave a single message in the log.
    bluo.InitializeEnemy(nullptr);
    EXPECT_EQ(log_.Count("held at 0"), 1u);
}

// StartRun is not called here, so the enemy has no run statistics to read and shows its template's
// own values, the bases for the sums in the other tests.
TEST_F(EnemyStats, WithoutARunEveryPercentageIsZero) {
    EnemyController& bluo = Spawn(EnemyType::Bluo);
    EXPECT_EQ(Stats(bluo).MaxHP(), 25);
    EXPECT_EQ(Stats(bluo).Damage(), 10);
    EXPECT_FLOAT_EQ(Stats(bluo).AttackSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(Stats(bluo).MoveSpeed(), 1.6f);
}

TEST_F(EnemyStats, WithoutARunningLocationThereIsNoLocationMultiplier) {
    EnemyMultipliersControlService& service = world.CreateGameObject("EnemyMultipliersControlService")
                                                  .AddComponent<EnemyMultipliersControlService>();
    service.SetEnemyLocationMultipliersContainer(std::make_shared<const EnemyLocationMultipliersContainerSo>(
        *EnemyLocationMultipliersContainerSo::Load(world.Assets())));
    service.InitializeService();
    // Registered so that the spawn below takes place with the service present, and does not pass
    // merely because there is none. The fixture's constructor empties the container again for the
    // next test.
    ServicesContainer::AddService(service);
    StartRun();
    // The multipliers are loaded and a run has begun, but no location is running, so the service
    // has no entry to give and health stays at 25.
    EXPECT_EQ(service.GetActiveLocationMultiplier(), nullptr);
    EnemyController& bluo = Spawn(EnemyType::Bluo);
    EXPECT_EQ(Stats(bluo).MaxHP(), 25);
}

TEST(EnemyLocationMultipliers, EveryLocationHasAnEntryAndAnUnknownNameIsRefused) {
    engine::World world;
    const std::optional<EnemyLocationMultipliersContainerSo> container =
        EnemyLocationMultipliersContainerSo::Load(world.Assets());
    ASSERT_TRUE(container.has_value());
    // Goes through the enum's own list of names, so a location added there without an entry in the
    // data file fails here.
    for (const EnumNameEntry<LocationType>& location : EnumNames<LocationType>::entries) {
        EXPECT_TRUE(container->ContainsKey(location.value)) << location.name;
    }
    // Apart from the location's name the entry is complete and its multipliers are plain ones,
    // which leaves the name as the reason for the refusal.
    const nlohmann::json unknown = {{"locationsMultipliers",
                                     {{{"locationType", "Moon"},
                                       {"hpMultiplier", 1.0},
                                       {"damageMultiplier", 1.0},
                                       {"uniqueDamageMultiplier", 1.0},
                                       {"goldMultiplier", 1.0}}}}};
    EXPECT_THROW(EnemyLocationMultipliersContainerSo::FromJson(unknown), std::exception);
}

// A run of the booted game in the fourth location, whose enemies have 1.5 times the health, 1.3 times
// the damage and 1.35 times the hidden gold.
class EnemyStatsInARun : public ::testing::Test {
protected:
    EnemyStatsInARun() {
        vexium::PubSubService::Clear();
        // A constructor cannot use gtest's fatal assertions, so a failed boot is passed over here
        // and the test itself checks Booted first.
        if (session_.Booted()) {
            // Locations are counted from zero, so 3 is the fourth. It is chosen before the run
            // starts, so that the run begins there.
            session_.Locations().SubmitActiveLocation(3);
            session_.StartRun();
        }
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(session_.World().Assets());
        charger_ = EnemyPrefabFactory::Make(*library.Find(EnemyType::Charger), EnemyChannels{});
    }
    ~EnemyStatsInARun() override { vexium::PubSubService::Clear(); }

    // Goes straight from the template to InitializeEnemy, with no pool listener, since only the
    // stats are read. Null modifiers leave the scaling to the running location. The returned
    // reference belongs to an enemy owned by the session's world.
    EnemyStatsController& Spawn(std::shared_ptr<const LocationEnemiesParamsModifiers> modifiers) {
        engine::GameObject& object = session_.World().Instantiate(charger_);
        EnemyController& enemy = *object.GetComponent<EnemyController>();
        enemy.InitializeEnemy(std::move(modifiers));
        return *enemy.StatsController();
    }

    // The order of these members matters: the session is built on the folder's path and is
    // destroyed before the folder, and the log capture is in place before the session boots.
    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
    engine::Prefab charger_;
};

TEST_F(EnemyStatsInARun, TheLocationScalesHealthDamageAndGoldUnlessTheSpawnBringsItsOwnModifiers) {
    ASSERT_TRUE(session_.Booted());
    const EnemyStatsController& plain = Spawn(nullptr); // 70 health, 18 damage, 3 gold
    // Health is 70 × 1.5 = 105, damage 18 × 1.3 = 23.4 truncated to 23, and gold 3 × 1.35 = 4.05
    // truncated to 4.
    EXPECT_EQ(plain.MaxHP(), 105);
    EXPECT_EQ(plain.Damage(), 23);
    EXPECT_EQ(plain.HiddenGoldAmount(), 4);

    // Modifiers of 1 still count as the spawn's own. If they were combined with the location's
    // instead of replacing them, health would stay at 105.
    const EnemyStatsController& own =
        Spawn(std::make_shared<const LocationEnemiesParamsModifiers>(1.0f, 1.0f));
    EXPECT_EQ(own.MaxHP(), 70) << "the spawn's modifiers replace the location's";
    EXPECT_EQ(own.Damage(), 18);
    EXPECT_EQ(own.HiddenGoldAmount(), 4) << "gold follows the location whatever the spawn brings";
}

} // namespace

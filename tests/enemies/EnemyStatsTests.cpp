#include "enemies/EnemyTestWorld.h"

#include "enemies/EnemyStatsFormulas.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

struct WholeStatCase {
    int base;
    float percent;
    float multiplier;
    int expected;
};

class WholeStatFormula : public ::testing::TestWithParam<WholeStatCase> {};

TEST_P(WholeStatFormula, TruncatesTheRaiseThenTheMultipliedTotal) {
    const WholeStatCase& c = GetParam();
    EXPECT_EQ(EnemyStatsFormulas::MaxHP(c.base, c.percent, c.multiplier), c.expected);
    EXPECT_EQ(EnemyStatsFormulas::Damage(c.base, c.percent, c.multiplier), c.expected);
}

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
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::MoveSpeed(2.0f, 25.0f), 2.5f);
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::MoveSpeed(2.0f, -50.0f), 1.0f);
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::AttackSpeed(1.2f, 25.0f), 0.9f);
    EXPECT_FLOAT_EQ(EnemyStatsFormulas::AttackSpeed(1.2f, -50.0f), 1.8f);
    EXPECT_NEAR(EnemyStatsFormulas::AttackSpeed(1.2f, 100.0f), 0.0f, 1e-6f);
    EXPECT_EQ(EnemyStatsFormulas::HiddenGold(3, 1.5f), 4);
    EXPECT_EQ(EnemyStatsFormulas::HiddenGold(3, 1.0f), 3);
}

class EnemyStats : public EnemyTestWorld {
protected:
    EnemyStatsController& Stats(EnemyController& enemy) { return *enemy.StatsController(); }

    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(EnemyStats, SpawnModifiersScaleHealthAndDamage) {
    const auto modifiers = std::make_shared<const LocationEnemiesParamsModifiers>(1.5f, 2.0f);
    EnemyController& bluo = Spawn(Template(EnemyType::Bluo), {}, modifiers); // 25 health, 10 damage
    EXPECT_EQ(Stats(bluo).MaxHP(), 37);
    EXPECT_EQ(Stats(bluo).Damage(), 20);
    EXPECT_EQ(bluo.AttachedEnemyDamageable()->HP().Value(), 37) << "the stats come before the damage intake";
    EXPECT_EQ(bluo.AttachedEnemyDamageable()->Damage(), 20);
}

TEST_F(EnemyStats, WithoutARunEveryPercentageIsZero) {
    EnemyController& bluo = Spawn(EnemyType::Bluo);
    EXPECT_EQ(Stats(bluo).MaxHP(), 25);
    EXPECT_EQ(Stats(bluo).Damage(), 10);
    EXPECT_FLOAT_EQ(Stats(bluo).AttackSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(Stats(bluo).MoveSpeed(), 1.6f);
}

} // namespace

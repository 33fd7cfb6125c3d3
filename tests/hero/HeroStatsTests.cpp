// The hero's effective stats: base x evolve perk x run modifier, truncated toward zero.

#include "core/SaveTestSupport.h"
#include "data/evolve/EvolveDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroStatsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

using namespace vexium;

namespace {

// These owners are process-wide and would carry perks and run state from one test into the next,
// so the fixture clears them both before and after a test.
void ResetOwners() {
    GameManager::ResetInstance();
    DailyWeeklyTasksDataController::ResetInstance();
    EvolveDataController::ResetInstance();
}

// Percent gained per level, as whole numbers: 10 makes a factor of 1.1 at level one.
struct Perks {
    int dodge = 0;
    int health = 0;
    int armor = 0;
    int speed = 0;
};

// Percent with a sign, turned into a factor of 1 + value / 100: 20 gives 1.2 and -10 gives 0.9.
// Zero leaves the stat as it is.
struct RunModifiers {
    float moveSpeed = 0.0f;
    float maxHP = 0.0f;
    float dodge = 0.0f;
    float armor = 0.0f;
    float regen = 0.0f;
};

// The table fills this by position, so the order of the fields matters. maxHP, armor and
// regenAmount are whole numbers and show the truncation; speed and dodge keep their fractions.
struct Expected {
    float moveSpeed;
    int maxHP;
    float dodge;
    int armor;
    int regenAmount;
};

struct StatsCase {
    const char* name;
    HeroStatsSO base;
    Perks perks;
    RunModifiers run;
    Expected expected;
    // Lets GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const StatsCase& c) { return out << c.name; }
};

// moveSpeed, maxMoveSpeed, minMoveSpeed, maxHP, regenAmount, regenRate, dodgeChance, armor.
const HeroStatsSO kBase(5.0f, 8.0f, 1.5f, 100, 3, 2.0f, 5.0f, 5);

class HeroStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOwners();
        session_.emplace(folder_.Path(), save_test::kOffline);
        engine::GameObject& data = World().CreateGameObject("PlayerData");
        data.AddComponent<DailyWeeklyTasksDataController>().LoadData();
        evolve_ = &data.AddComponent<EvolveDataController>();
        evolve_->LoadData();
        engine::GameObject& manager = World().CreateGameObject("GameManager");
        // The run modifiers live on the manager's object and are there before GameManager is
        // added. The tests write to them through stats_, and the heroes read them through the run
        // handed over in CreateHero.
        stats_ = &manager.AddComponent<GameplayStatsController>();
        manager.AddComponent<GameManager>();
    }
    void TearDown() override {
        // The world goes first, then the process-wide owners, so no component outlives the reset
        // while still in the world.
        session_.reset();
        ResetOwners();
    }

    engine::World& World() { return session_->World(); }

    // One level of every perk, each level worth the given percentage.
    void BuyPerks(const Perks& perks) {
        LevelTreeConfigSO config;
        config.statsMultipliers = {{perks.dodge, TreePerks::Dodge},
                                   {perks.health, TreePerks::Health},
                                   {perks.armor, TreePerks::Armor},
                                   {perks.speed, TreePerks::Speed}};
        evolve_->SetConfigSO(std::make_shared<const LevelTreeConfigSO>(config));
        for (const TreePerks perk :
             {TreePerks::Dodge, TreePerks::Health, TreePerks::Armor, TreePerks::Speed}) {
            // Buys a level only from level 0, so a repeated call cannot reach level two and double
            // the percentage.
            if (evolve_->GetPerkLevelByType(perk) == 0) {
                evolve_->SubmitPerkLevelByType(perk);
            }
        }
    }

    // Each call makes another hero in the same world, with its base stats and run set while the
    // prefab is being built. Perks must be bought before the call to count for that hero. The
    // world owns the returned component.
    HeroStatsController& CreateHero(const HeroStatsSO& base) {
        const auto stats = std::make_shared<const HeroStatsSO>(base);
        const engine::Prefab hero("Hero", [stats, run = GameManager::I()->Run()](engine::GameObject& root) {
            HeroStatsController& heroStats = root.AddComponent<HeroStatsController>();
            heroStats.SetHeroStats(stats);
            heroStats.SetRunContext(run);
        });
        return *World().Instantiate(hero).GetComponent<HeroStatsController>();
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<save_test::Session> session_;
    EvolveDataController* evolve_ = nullptr;
    GameplayStatsController* stats_ = nullptr;
};

// Joins the world set-up above with a table row as the parameter; every row gets a fresh fixture
// and save folder.
class HeroStatsTableTest : public HeroStatsTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(HeroStatsTableTest, EffectiveStatsMultiplyBasePerkAndRunAndTruncateTowardZero) {
    const StatsCase& c = GetParam();
    // Comes ahead of CreateHero because a hero takes its perk levels once. The run modifiers could
    // also be set later, since they are looked up on every read.
    BuyPerks(c.perks);
    stats_->heroMoveSpeed = c.run.moveSpeed;
    stats_->heroMaxHP = c.run.maxHP;
    stats_->heroDodgeChance = c.run.dodge;
    stats_->heroArmor = c.run.armor;
    stats_->heroRegen = c.run.regen;
    const HeroStatsController& hero = CreateHero(c.base);

    EXPECT_FLOAT_EQ(hero.MoveSpeed(), c.expected.moveSpeed);
    EXPECT_EQ(hero.MaxHP(), c.expected.maxHP);
    EXPECT_FLOAT_EQ(hero.Dodge(), c.expected.dodge);
    EXPECT_EQ(hero.Armor(), c.expected.armor);
    EXPECT_EQ(hero.RegenAmount(), c.expected.regenAmount);
}

// The speed is limited after multiplying: 5 x 3 = 15 is held at 8, and 5 x 0.1 = 0.5 is raised to
// 1.5. A perk of -50 leaves dodge at 5 and not 2.5. The row names become part of the test names,
// so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Formulas, HeroStatsTableTest,
    ::testing::Values(
        StatsCase{"BaseOnly", kBase, {}, {}, {5.0f, 100, 5.0f, 5, 3}},
        // 5 x 1.1 x 1.2 = 6.6; 100 x 1.0 x 0.9 = 90.
        StatsCase{
            "PerkAndRunMultiply", kBase, {0, 0, 0, 10}, {20.0f, -10.0f, 0, 0, 0}, {6.6f, 90, 5.0f, 5, 3}},
        StatsCase{"SpeedHeldAtItsBounds", kBase, {0, 0, 0, 0}, {200.0f, 0, 0, 0, 0}, {8.0f, 100, 5.0f, 5, 3}},
        StatsCase{"SpeedHeldAtItsFloor", kBase, {0, 0, 0, 0}, {-90.0f, 0, 0, 0, 0}, {1.5f, 100, 5.0f, 5, 3}},
        // 100 x 1.15 x 1.05 = 120.75; 5 x 1.2 x 1.5 = 9; 3 x 1.5 = 4.5; dodge 5 x 1.1 x 2 = 11.
        StatsCase{"FractionsAreCut",
                  kBase,
                  {10, 15, 20, 0},
                  {0, 5.0f, 100.0f, 50.0f, 50.0f},
                  {5.0f, 120, 11.0f, 9, 4}},
        // -155 % gives -55 health; -183 % gives -2.49 regeneration, cut to -2 (not floored to -3).
        StatsCase{"TruncationIsTowardZero", kBase, {}, {0, -155.0f, 0, 0, -183.0f}, {5.0f, -55, 5.0f, 5, -2}},
        StatsCase{"APerkOfZeroOrLessChangesNothing", kBase, {-50, -20, 0, -10}, {}, {5.0f, 100, 5.0f, 5, 3}},
        // Regeneration has no perk: the health perk leaves it alone.
        StatsCase{"RegenerationHasNoPerk", kBase, {0, 50, 0, 0}, {}, {5.0f, 150, 5.0f, 5, 3}}),
    [](const ::testing::TestParamInfo<StatsCase>& param) { return std::string(param.param.name); });

TEST_F(HeroStatsTest, PerksAreReadOncePerHeroAndRunModifiersOnEveryRead) {
    BuyPerks({0, 0, 0, 10});
    HeroStatsController& hero = CreateHero(kBase);
    EXPECT_FLOAT_EQ(hero.BaseMoveSpeed(), 5.5f);

    // Level two adds to level one instead of compounding: 5 x 1.2 = 6.0, where 1.1 x 1.1 would
    // give 6.05. The first hero keeps 5.5.
    evolve_->SubmitPerkLevelByType(TreePerks::Speed);
    EXPECT_FLOAT_EQ(hero.BaseMoveSpeed(), 5.5f) << "a perk bought during the run waits for the next hero";
    EXPECT_FLOAT_EQ(CreateHero(kBase).BaseMoveSpeed(), 6.0f);

    stats_->heroMoveSpeed = 20.0f;
    // Uses the first hero's perk level and the new modifier: 5.5 x 1.2 = 6.6. BaseMoveSpeed above
    // leaves the run modifier out.
    EXPECT_FLOAT_EQ(hero.MoveSpeed(), 6.6f) << "a pick applies at once";
}

TEST_F(HeroStatsTest, DodgeRollsAgainstTheEffectiveDodge) {
    // A fixed seed makes the rolls the same on each run, so the count below cannot fail by chance
    // on one run and pass on the next.
    World().Rng().Seed(7);
    const HeroStatsController& never = CreateHero(HeroStatsSO(5.0f, 8.0f, 1.5f, 100, 3, 2.0f, 0.0f, 5));
    const HeroStatsController& half = CreateHero(HeroStatsSO(5.0f, 8.0f, 1.5f, 100, 3, 2.0f, 50.0f, 5));
    int dodged = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(never.DodgeChance());
        dodged += half.DodgeChance() ? 1 : 0;
    }
    // At 50 percent, 1000 rolls give about 500 dodges with a standard deviation near 16. The
    // bounds lie some six deviations away, loose enough to survive a change in the order of the
    // draws.
    EXPECT_GT(dodged, 400);
    EXPECT_LT(dodged, 600);
}

} // namespace

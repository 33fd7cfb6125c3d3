/*
 * Checks the owner of the perk levels: what a purchase changes and saves, which percentage a level
 * is worth, and when a cloud copy or a bad perk type is turned away. Boot starts a new session on
 * the test's folder and loads the tasks owner and the evolve owner, so a later Boot reads what an
 * earlier one saved. Purchases are also counted by the tasks owner, which is why both exist in
 * each session. The last two tests need no owner and look at the perk tree alone, as shipped and
 * as parsed from JSON.
 */
#include "core/SaveTestSupport.h"
#include "core/utilities/ArgumentException.h"
#include "data/evolve/EvolveDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Session;

namespace {

// The clock is fixed here at each start, so a reboot inside a test brings no change of day or week
// between two readings of the task counts.
const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);
// The name used in an offline session. Tests delete, compare and look for this file, so it must
// match what the owner writes.
constexpr const char* kEvolveFile = "EvolveData_offline.dat";

// Both owners are reached through static instances that outlast a session, so they are cleared
// between sessions and after the last one.
void ResetOwners() {
    DailyWeeklyTasksDataController::ResetInstance();
    EvolveDataController::ResetInstance();
}

// Percentages per level that tell the perks apart.
std::shared_ptr<const LevelTreeConfigSO> TestConfig() {
    LevelTreeConfigSO config;
    // The percentages differ, so a mix-up of two perks shows in the result. Armor is listed twice
    // on purpose: 5 must win over the later 99.
    config.statsMultipliers = {{3, TreePerks::Dodge},
                               {7, TreePerks::Health},
                               {5, TreePerks::Armor},
                               {11, TreePerks::Speed},
                               {99, TreePerks::Armor}};
    // AoeDamageReduction is left out, and the test of a perk without a percentage depends on that
    // gap.
    config.advancedStatsMultipliers = {{2, TreePerksAdvanced::HealthFromHearts},
                                       {10, TreePerksAdvanced::CoinsFromEnemies},
                                       {4, TreePerksAdvanced::DamageFromRanged},
                                       {6, TreePerksAdvanced::XpMultiplier}};
    return std::make_shared<const LevelTreeConfigSO>(config);
}

// The folder lasts for the whole test while the session is replaced at each start. References to
// an owner, and those returned by Tasks, are good only until the next Start or Boot.
class EvolveDataControllerTest : public ::testing::Test {
protected:
    // Builds the session and both owners but loads nothing; Boot adds the loading. The old session
    // ends before the instances are cleared and the same folder is opened again.
    EvolveDataController& Start() {
        session_.reset();
        ResetOwners();
        session_.emplace(folder_.Path(), save_test::kOffline);
        World().Clock().SetFixed(kStart);
        engine::GameObject& boot = World().CreateGameObject("PlayerData");
        boot.AddComponent<DailyWeeklyTasksDataController>();
        EvolveDataController& evolve = boot.AddComponent<EvolveDataController>();
        // Each start brings a new owner, so the percentages have to be handed over again; they are
        // not part of the saved progress.
        evolve.SetConfigSO(TestConfig());
        return evolve;
    }

    EvolveDataController& Boot() {
        EvolveDataController& evolve = Start();
        // The tasks owner is loaded as well, because a purchase adds to its counts and tests
        // compare them across reboots.
        DailyWeeklyTasksDataController::I()->LoadData();
        evolve.LoadData();
        return evolve;
    }

    const DailyWeeklyTasksDataClass& Tasks() const { return DailyWeeklyTasksDataController::I()->Progress(); }

    engine::World& World() { return session_->World(); }
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
    // Raw bytes, so a test can tell that a failed call left the file exactly as it was.
    std::string EvolveFileBytes() const { return save_test::ReadFile(File(kEvolveFile)); }

    void TearDown() override {
        // The session that holds the owners ends before their instances are cleared, in the same
        // order as in Start.
        session_.reset();
        ResetOwners();
    }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    // Collects over the whole test, reboots included, so a test that repeats a message check has
    // to clear it in between.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(EvolveDataControllerTest, ABasicPerkIsWorthItsLevelsAndTheTooltipShowsTheFirstLevelBeforeItIsBought) {
    EvolveDataController& evolve = Boot();
    // The four values stand for Dodge, Health, Armor and Speed, in that order. They are 0 before a
    // purchase, while the query by type below already gives the worth of the first level.
    EXPECT_EQ(evolve.GetPerkMultiplier(), (EvolveDataController::PerkMultipliers{0, 0, 0, 0}));
    EXPECT_EQ(evolve.GetPerkMultiplierByType(TreePerks::Armor), 5) << "the first entry of a perk counts";

    for (int i = 0; i < 3; ++i) {
        evolve.SubmitPerkLevelByType(TreePerks::Armor);
    }
    evolve.SubmitPerkLevelByType(TreePerks::Speed);

    // Three Armor levels at 5 make 15, and one Speed level at 11 makes 11.
    EXPECT_EQ(evolve.GetPerkMultiplier(), (EvolveDataController::PerkMultipliers{0, 0, 15, 11}));
    EXPECT_EQ(evolve.GetPerkMultiplierByType(TreePerks::Armor), 15);
    // Dodge is still at level 0, so the tooltip value is that of one level, 3.
    EXPECT_EQ(evolve.GetPerkMultiplierByType(TreePerks::Dodge), 3);
}

TEST_F(EvolveDataControllerTest, AnAdvancedPerkActsOnlyOnceBought) {
    EvolveDataController& evolve = Boot();

    // The two queries differ only at level 0: this one gives the effect in play, the next one the
    // tooltip. After two purchases both give 2 * 10 = 20.
    EXPECT_EQ(evolve.GetAdvancedPerkMultiplier(TreePerksAdvanced::CoinsFromEnemies), 0);
    EXPECT_EQ(evolve.GetAdvancedPerkMultiplierByType(TreePerksAdvanced::CoinsFromEnemies), 10)
        << "the tooltip shows what the first level gives";

    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::CoinsFromEnemies);
    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::CoinsFromEnemies);

    EXPECT_EQ(evolve.GetAdvancedPerkMultiplier(TreePerksAdvanced::CoinsFromEnemies), 20);
    EXPECT_EQ(evolve.GetAdvancedPerkMultiplierByType(TreePerksAdvanced::CoinsFromEnemies), 20);
}

TEST_F(EvolveDataControllerTest, APerkWithoutAPercentageIsWorthNothing) {
    EvolveDataController& evolve = Boot();
    // The purchase goes through although the configuration has no entry for this perk; only its
    // worth is 0.
    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::AoeDamageReduction);
    EXPECT_EQ(evolve.GetAdvancedPerkMultiplier(TreePerksAdvanced::AoeDamageReduction), 0);
    EXPECT_EQ(evolve.GetAdvancedPerkMultiplierByType(TreePerksAdvanced::AoeDamageReduction), 0);

    // The owner must also work with no configuration at all: the level can still be bought, and
    // the worth is 0 instead of a crash.
    evolve.SetConfigSO(nullptr);
    evolve.SubmitPerkLevelByType(TreePerks::Health);
    EXPECT_EQ(evolve.GetPerkMultiplier(), (EvolveDataController::PerkMultipliers{0, 0, 0, 0}));
    EXPECT_EQ(evolve.GetPerkMultiplierByType(TreePerks::Health), 0);
}

TEST_F(EvolveDataControllerTest, EachPurchaseRaisesItsOwnFieldAndIsCounted) {
    struct Case {
        const char* name;
        std::function<void(EvolveDataController&)> buy;
        // A pointer to the member that the purchase should raise, so one loop can check nine
        // different fields.
        int LevelTreeStatLevels::*field;
    };
    const std::vector<Case> cases = {
        {"Dodge", [](EvolveDataController& e) { e.SubmitPerkLevelByType(TreePerks::Dodge); },
         &LevelTreeStatLevels::DodgeLevel},
        {"Health", [](EvolveDataController& e) { e.SubmitPerkLevelByType(TreePerks::Health); },
         &LevelTreeStatLevels::HealthLevel},
        {"Armor", [](EvolveDataController& e) { e.SubmitPerkLevelByType(TreePerks::Armor); },
         &LevelTreeStatLevels::ArmorLevel},
        {"Speed", [](EvolveDataController& e) { e.SubmitPerkLevelByType(TreePerks::Speed); },
         &LevelTreeStatLevels::SpeedLevel},
        {"HealthFromHearts",
         [](EvolveDataController& e) {
             e.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::HealthFromHearts);
         },
         &LevelTreeStatLevels::HealthFromHearts},
        {"CoinsFromEnemies",
         [](EvolveDataController& e) {
             e.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::CoinsFromEnemies);
         },
         &LevelTreeStatLevels::CoinsFromEnemies},
        {"DamageFromRanged",
         [](EvolveDataController& e) {
             e.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::DamageFromRanged);
         },
         &LevelTreeStatLevels::DamageFromRanged},
        {"XpMultiplier",
         [](EvolveDataController& e) { e.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::XpMultiplier); },
         &LevelTreeStatLevels::XpMultiplier},
        {"AoeDamageReduction",
         [](EvolveDataController& e) {
             e.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::AoeDamageReduction);
         },
         &LevelTreeStatLevels::AoeDamageReduction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts without saved levels, since otherwise the purchase of the round before
        // would be loaded again. On the first round there is no file, and remove then simply
        // returns false.
        std::filesystem::remove(File(kEvolveFile));
        EvolveDataController& evolve = Boot();
        // The tasks file is not deleted, so its count grows from round to round and only the
        // difference means anything.
        const int tasksBefore = Tasks().DailyEvolveTimes;

        c.buy(evolve);

        LevelTreeStatLevels expected;
        // Sets the one field of this case to 1 and leaves the others at their defaults. Comparing
        // the whole struct then also catches a purchase that raises a second field.
        expected.*c.field = 1;
        EXPECT_EQ(evolve.Progress().LevelTreeStatLevels, expected);
        EXPECT_EQ(evolve.Progress().UpgradeTimes, 1);
        EXPECT_EQ(Tasks().DailyEvolveTimes - tasksBefore, 1);
        // A new session reads the same levels, so the purchase was saved without a separate call.
        EXPECT_EQ(Boot().Progress().LevelTreeStatLevels, expected);
    }
}

TEST_F(EvolveDataControllerTest, LevelsAreReadFromTheirOwnFields) {
    EvolveDataController& evolve = Boot();
    evolve.SubmitPerkLevelByType(TreePerks::Health);
    evolve.SubmitPerkLevelByType(TreePerks::Health);
    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::XpMultiplier);

    EXPECT_EQ(evolve.GetPerkLevelByType(TreePerks::Health), 2);
    EXPECT_EQ(evolve.GetPerkLevelByType(TreePerks::Armor), 0);
    EXPECT_EQ(evolve.GetAdvancedPerkLevelByType(TreePerksAdvanced::XpMultiplier), 1);
    EXPECT_EQ(evolve.GetAdvancedPerkLevelByType(TreePerksAdvanced::DamageFromRanged), 0);
    // Two Health levels at 7 make 14. The XpMultiplier level does not show, because this result
    // covers the basic perks only.
    EXPECT_EQ(evolve.GetPerkMultiplier(), (EvolveDataController::PerkMultipliers{0, 14, 0, 0}));
}

TEST_F(EvolveDataControllerTest, PurchasesOfBothKindsAreCountedTogether) {
    EvolveDataController& evolve = Boot();
    // The weekly count is read here, while the test of single purchases reads the daily one.
    const int tasksBefore = Tasks().WeeklyEvolveTimes;

    evolve.SubmitPerkLevelByType(TreePerks::Dodge);
    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::HealthFromHearts);
    evolve.SubmitAdvancedPerkLevelByType(TreePerksAdvanced::DamageFromRanged);

    // One basic and two advanced purchases add up in a single count, which is saved too.
    EXPECT_EQ(evolve.Progress().UpgradeTimes, 3);
    EXPECT_EQ(Tasks().WeeklyEvolveTimes - tasksBefore, 3);
    EXPECT_EQ(Boot().Progress().UpgradeTimes, 3);
}

TEST_F(EvolveDataControllerTest, APerkTypeOutsideItsListFailsBeforeAnythingChanges) {
    EvolveDataController& evolve = Boot();
    // Puts one purchase on record, so that there are levels and a file which a failed call could
    // damage.
    evolve.SubmitPerkLevelByType(TreePerks::Speed);
    // Held by value, so a later change in the owner can't alter the copy it is compared with.
    const SaveEvolveDataClass before = evolve.Progress();
    const std::string file = EvolveFileBytes();

    // There are four basic and five advanced perks, numbered from 0, so 4 and 5 are the first
    // values past the end; -1 lies below the start. Readers are tried as well as purchases,
    // because they have to refuse a bad type instead of returning 0.
    const std::vector<std::function<void()>> calls = {
        [&] { evolve.SubmitPerkLevelByType(static_cast<TreePerks>(4)); },
        [&] { evolve.SubmitAdvancedPerkLevelByType(static_cast<TreePerksAdvanced>(5)); },
        [&] { evolve.GetPerkLevelByType(static_cast<TreePerks>(-1)); },
        [&] { evolve.GetAdvancedPerkLevelByType(static_cast<TreePerksAdvanced>(9)); },
        [&] { evolve.GetPerkMultiplierByType(static_cast<TreePerks>(4)); },
        [&] { evolve.GetAdvancedPerkMultiplier(static_cast<TreePerksAdvanced>(5)); },
        [&] { evolve.GetAdvancedPerkMultiplierByType(static_cast<TreePerksAdvanced>(5)); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        // Caught by hand and not with EXPECT_THROW, because the parameter name inside the error is
        // checked too. An exception of another type is not caught here and fails the test.
        try {
            calls[i]();
            // Reached only when the call returned normally.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "type");
        }
    }
    // Compared once after all the calls, so a change made by just one of them is enough to fail.
    EXPECT_EQ(evolve.Progress(), before);
    EXPECT_EQ(EvolveFileBytes(), file);
}

TEST_F(EvolveDataControllerTest, AResetLogsItsTextsAndWritesNothing) {
    EvolveDataController& evolve = Boot();
    EXPECT_TRUE(log_.Contains("There is no Evolve data!"));
    EXPECT_TRUE(log_.Contains("No save Evolve data to delete."));
    // Starting without a file goes through the delete message as well, but must not create a file.
    EXPECT_FALSE(std::filesystem::exists(File(kEvolveFile)));
    // Creates the file, so the reset below has something to delete.
    evolve.SubmitPerkLevelByType(TreePerks::Dodge);

    evolve.ResetData();

    EXPECT_TRUE(log_.Contains("Reset Evolve data complete!"));
    EXPECT_FALSE(std::filesystem::exists(File(kEvolveFile)));
    // The owner goes back to default progress in memory, and the check above shows that those
    // defaults are not written out.
    EXPECT_EQ(evolve.Progress(), SaveEvolveDataClass{});
}

TEST_F(EvolveDataControllerTest, ACloudCopyIsTakenOnlyWithoutALocalFile) {
    SaveEvolveDataClass cloud;
    cloud.LevelTreeStatLevels.ArmorLevel = 4;
    cloud.UpgradeTimes = 4;

    EvolveDataController& empty = Boot();
    // No file exists yet, so the copy is accepted. It is also saved at once, and the next Boot
    // relies on that.
    empty.SetProgress(cloud);
    EXPECT_EQ(empty.Progress(), cloud);

    SaveEvolveDataClass second = cloud;
    // Differs from the first copy in one level, 9 instead of 4, so the check can tell which of the
    // two was kept.
    second.LevelTreeStatLevels.ArmorLevel = 9;
    EvolveDataController& existing = Boot();
    // The file written from the first copy now counts as local progress, so the second copy is
    // ignored, in memory and on disk.
    existing.SetProgress(second);

    EXPECT_EQ(existing.Progress(), cloud);
    EXPECT_EQ(Boot().Progress(), cloud);
}

TEST_F(EvolveDataControllerTest, ACloudCopyWithANegativeLevelOrCountIsRefused) {
    // Each entry spoils a single value, in a different part of the record: a basic level, an
    // advanced level and the purchase count.
    const std::vector<std::pair<const char*, void (*)(SaveEvolveDataClass&)>> cases = {
        {"a basic perk", [](SaveEvolveDataClass& c) { c.LevelTreeStatLevels.SpeedLevel = -1; }},
        {"an advanced perk", [](SaveEvolveDataClass& c) { c.LevelTreeStatLevels.AoeDamageReduction = -5; }},
        {"the purchase count", [](SaveEvolveDataClass& c) { c.UpgradeTimes = -1; }},
    };
    for (const auto& [name, spoil] : cases) {
        // A copy is taken only when there is no local file. If one were left over, the copy would
        // be turned away for that reason and the negative value would go untested.
        std::filesystem::remove(File(kEvolveFile));
        EvolveDataController& evolve = Boot();
        SaveEvolveDataClass cloud;
        cloud.LevelTreeStatLevels.ArmorLevel = 4;
        cloud.UpgradeTimes = 4;
        // The copy is sound up to this point, with 4 levels and 4 purchases, so the refusal can
        // only come from the spoiled value.
        spoil(cloud);
        // Drops earlier lines; otherwise the warning of the first round would satisfy the check in
        // the later ones.
        log_.Clear();

        evolve.SetProgress(cloud);

        EXPECT_EQ(evolve.Progress(), SaveEvolveDataClass{}) << name;
        // A refused copy leaves no file behind, so the next start is still that of a new player.
        EXPECT_FALSE(std::filesystem::exists(File(kEvolveFile))) << name;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Refused a cloud copy")) << name;
    }
}

TEST_F(EvolveDataControllerTest, TheShippedTreeGivesEveryPerkAPercentage) {
    // Only the session's assets are needed here, so no owner is created and the test percentages
    // stay out of it.
    session_.emplace(folder_.Path(), save_test::kOffline);
    // The tree the start-up hands to the owner.
    const std::optional<LevelTreeConfigSO> shipped = LevelTreeConfigSO::Load(World().Assets());

    // Must stop the test on failure, because the lines below read through the optional.
    ASSERT_TRUE(shipped.has_value());
    // A set counts a perk once however often it is listed, so the sizes at the end prove that the
    // perks are all covered and not just that there are enough rows.
    std::set<TreePerks> basic;
    for (const StatsMultipliers& entry : shipped->statsMultipliers) {
        // A row with 0 would still enter the set and pass the size check, though it would make the
        // perk worthless.
        EXPECT_GT(entry.multiplier, 0);
        basic.insert(entry.type);
    }
    std::set<TreePerksAdvanced> advanced;
    for (const AdvancedStatsMultipliers& entry : shipped->advancedStatsMultipliers) {
        EXPECT_GT(entry.multiplier, 0);
        advanced.insert(entry.type);
    }
    EXPECT_EQ(basic.size(), 4U);
    EXPECT_EQ(advanced.size(), 5U);
}

TEST(LevelTreeConfig, TheNodesAreReadInOrderAndAnUnsoundNodeIsRefused) {
    const char* const percentages = R"("statsMultipliers": [], "advancedStatsMultipliers": [])";
    // A tree without levelItems is valid and simply has no nodes.
    const LevelTreeConfigSO none =
        LevelTreeConfigSO::FromJson(nlohmann::json::parse(std::string("{") + percentages + "}"));
    EXPECT_TRUE(none.levelItems.empty());

    // Starts with a comma because it is appended right after the percentages inside the same
    // object.
    const std::string nodes = R"(, "levelItems": [
        {"title": "A", "description": "a", "type": "Armor", "itemLevel": 2, "playerLevelRequired": 0,
         "price": 10},
        {"title": "B", "description": "b", "type": "Speed", "itemLevel": 1, "playerLevelRequired": 7,
         "price": 20, "advancedLevelItems": [{"title": "C", "description": "c", "type": "XpMultiplier",
         "itemLevel": 3, "coinsPrice": 30, "vexiumPrice": 40}]}])";
    const LevelTreeConfigSO tree =
        LevelTreeConfigSO::FromJson(nlohmann::json::parse(std::string("{") + percentages + nodes + "}"));
    // Stops the test before the indexes below could reach past the end of a shorter list.
    ASSERT_EQ(tree.levelItems.size(), 2u);
    EXPECT_EQ(tree.levelItems[0].type, TreePerks::Armor);
    EXPECT_EQ(tree.levelItems[0].itemLevel, 2);
    // The first node does not mention advancedLevelItems, and a missing list reads as an empty
    // one.
    EXPECT_TRUE(tree.levelItems[0].advancedLevelItems.empty());
    EXPECT_EQ(tree.levelItems[1].playerLevelRequired, 7);
    ASSERT_EQ(tree.levelItems[1].advancedLevelItems.size(), 1u);
    const AdvancedLevelItem& advanced = tree.levelItems[1].advancedLevelItems[0];
    EXPECT_EQ(advanced.type, TreePerksAdvanced::XpMultiplier);
    EXPECT_EQ(advanced.itemLevel, 3);
    EXPECT_EQ(advanced.coinsPrice, 30);
    EXPECT_EQ(advanced.vexiumPrice, 40);

    for (const char* spoiled : {R"("price": -1)", R"("itemLevel": -2)", R"("vexiumPrice": -40)"}) {
        std::string bad = nodes;
        // Keeps the key up to and including its colon, so "price": -1 gives "price": as the text
        // to look for.
        const std::string field = std::string(spoiled).substr(0, std::string(spoiled).find(':') + 1);
        // Finds the first place only. For price and itemLevel that is node A; vexiumPrice occurs
        // once, in the advanced node C, so nested nodes are covered too. The opening quote keeps
        // "price": from matching inside "coinsPrice":.
        const std::size_t at = bad.find(field);
        ASSERT_NE(at, std::string::npos) << spoiled;
        // Replaces the key and its value up to the next comma or closing brace: "price": 10
        // becomes "price": -1. The text stays well-formed JSON, so the error comes from the check
        // of the node and not from the parser.
        bad.replace(at, bad.find_first_of(",}", at) - at, spoiled);
        EXPECT_ANY_THROW(
            LevelTreeConfigSO::FromJson(nlohmann::json::parse(std::string("{") + percentages + bad + "}")))
            << spoiled;
    }
}

} // namespace

// The run's loot ledger: what it adds up, when it listens, and its totals.

#include "core/SaveTestSupport.h"
#include "core/events/PubSubService.h"
#include "data/evolve/EvolveDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/platform/Log.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroActiveSessionLootService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace vexium;

namespace {

using Entries = std::vector<HeroActiveSessionLootService::LootEntry>;

// Loot reaches the ledger as a published event and not through a call on it, so a report counts
// just when the ledger takes it at the moment of publishing.
void Collect(LootRewardType type, float amount) {
    PubSubService::Publish(AddLootRewardEvent(type, amount));
}

// Each test gets its own world with the player data and a ledger. The event bus and the two data
// controllers are static and outlive a world, so they are reset on both sides of a test. Otherwise
// a listener or an instance from one test could reach the next.
class LootLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        session_.emplace(folder_.Path(), save_test::kOffline);
        engine::GameObject& data = session_->World().CreateGameObject("PlayerData");
        data.AddComponent<DailyWeeklyTasksDataController>().LoadData();
        evolve_ = &data.AddComponent<EvolveDataController>();
        evolve_->LoadData();
        ledger_ = &session_->World().CreateGameObject("Ledger").AddComponent<HeroActiveSessionLootService>();
        // Initialising twice is part of the test: if the second call added another listener, a
        // report would be counted twice and the totals below would double.
        ledger_->InitializeService();
        ledger_->InitializeService();
    }
    void TearDown() override {
        // The world goes first, while the static controllers its objects may refer to are still in
        // place.
        session_.reset();
        Reset();
    }
    static void Reset() {
        PubSubService::Clear();
        DailyWeeklyTasksDataController::ResetInstance();
        EvolveDataController::ResetInstance();
    }

    // Installs a config with one multiplier step, then submits one level of the perk. With 15,
    // gained experience counts 1.15 times.
    void BuyExperiencePerk(int percent) {
        LevelTreeConfigSO config;
        config.advancedStatsMultipliers = {{percent, TreePerksAdvanced::XpMultiplier}};
        evolve_->SetConfigSO(std::make_shared<const LevelTreeConfigSO>(config));
        evolve_->SubmitAdvancedPerkLevelByType(TreePerksAdvanced::XpMultiplier);
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<save_test::Session> session_;
    EvolveDataController* evolve_ = nullptr;
    HeroActiveSessionLootService* ledger_ = nullptr;
};

TEST_F(LootLedgerTest, OpenLedgerAddsUpPerKindInFirstReportOrderAndCountsEachReportOnce) {
    ledger_->StartSession();
    Collect(LootRewardType::Experience, 0.5f);
    Collect(LootRewardType::Gold, 15.0f);
    Collect(LootRewardType::Experience, 0.5f);
    Collect(LootRewardType::Gold, 15.9f);

    EXPECT_EQ(ledger_->lootRewardsList(),
              Entries({{LootRewardType::Experience, 1.0f}, {LootRewardType::Gold, 30.9f}}));
    // Truncation comes after the adding: two reports of 0.5 make 1, while truncating each report
    // would give 0.
    EXPECT_EQ(ledger_->GetGainedExperience(), 1);
    EXPECT_EQ(ledger_->GetGainedCoins(), 30) << "truncated";
    EXPECT_EQ(ledger_->GetGainedVexiums(), 0) << "an absent kind counts as 0";

    Entries copy = ledger_->lootRewardsList();
    copy.clear();
    EXPECT_EQ(ledger_->lootRewardsList().size(), 2u) << "the list is a copy";
}

TEST_F(LootLedgerTest, ExperiencePerkRaisesTheTruncatedTotalAndTruncatesAgain) {
    BuyExperiencePerk(15);
    ledger_->StartSession();
    // The fraction has to go before the perk applies: 10.9 times 1.15 is 12.535, which would give
    // 12 and not 11.
    Collect(LootRewardType::Experience, 10.9f);
    EXPECT_EQ(ledger_->GetGainedExperience(), 11) << "10.9 -> 10 -> 11.5 -> 11";
}

TEST_F(LootLedgerTest, ShardsCountOnlyFromAWholeShard) {
    ledger_->StartSession();
    Collect(LootRewardType::Shards, 0.9f);
    EXPECT_FALSE(ledger_->HasShardsRewards());
    Collect(LootRewardType::Shards, 0.1f);
    EXPECT_TRUE(ledger_->HasShardsRewards());
}

TEST_F(LootLedgerTest, LootOutsideARunIsDroppedAndEachRunStartsEmpty) {
    Collect(LootRewardType::Gold, 50.0f);
    ledger_->StartSession();
    EXPECT_EQ(ledger_->GetGainedCoins(), 0);
    Collect(LootRewardType::Gold, 20.0f);
    ledger_->FinishSession();
    EXPECT_EQ(ledger_->GetGainedCoins(), 0);
    // Gold between two runs must not wait for the next one, so the list is checked for being empty
    // and not just for a total of 0.
    Collect(LootRewardType::Gold, 70.0f);
    ledger_->StartSession();
    EXPECT_TRUE(ledger_->lootRewardsList().empty());
}

} // namespace

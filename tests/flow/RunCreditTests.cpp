// The end of a run saved all or nothing: cut at each of its writes, by a write that fails or by the
// process stopping between two writes, the game finds the run wholly credited or not at all when it
// starts again.

#include "core/events/PubSubService.h"
#include "core/saving/RunCredit.h"
#include "data/augments/AugmentsDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/persist/FileFaults.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/AddLootRewardEvent.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>
#include <string>

using namespace vexium;
using run_test::RunSession;

namespace {

// What a run credits, across every record its end writes.
struct Credited {
    int coins = 0;
    int vexiums = 0;
    int runs = 0;
    int bestScore = 0;
    int piggyBank = 0;
    int shards = 0;
    int weeklyKills = 0;
    int experience = 0;
    int openLocations = 0;
    int activeLocation = 0;
    int locationBestScore = 0;

    bool operator==(const Credited&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Credited& c) {
        return out << "{coins " << c.coins << ", vexium " << c.vexiums << ", runs " << c.runs << ", best "
                   << c.bestScore << ", piggy " << c.piggyBank << ", shards " << c.shards << ", weekly kills "
                   << c.weeklyKills << ", experience " << c.experience << ", open locations "
                   << c.openLocations << ", active " << c.activeLocation << ", location best "
                   << c.locationBestScore << "}";
    }
};

Credited ReadCredited(RunSession& run) {
    Credited c;
    const SaveDataClass& hub = DataController::I()->Progress();
    c.coins = hub.CurrentCoinsAmount;
    c.vexiums = hub.CurrentVexiumsAmount;
    c.runs = hub.TotalRunsPerformed;
    c.bestScore = hub.BestScore;
    c.piggyBank = hub.PiggyBankCurrentAmount;
    // A first shard unlocks (level 1, one shard less), here or at the next load.
    for (const WeaponVariant& weapon : WeaponDataController::I()->Progress().WeaponList) {
        c.shards += weapon.ShardsAmount + weapon.Level;
    }
    for (const AugmentVariant& augment : AugmentsDataController::I()->Progress().AugmentsList) {
        c.shards += augment.ShardsAmount + augment.Level;
    }
    const int* const kills =
        DailyWeeklyTasksDataController::I()->Progress().WeeklyCounter(DailyWeeklyTaskType::KillNEnemies);
    c.weeklyKills = kills != nullptr ? *kills : -1;
    c.experience = ServicesContainer::GetService<PlayerExperienceService>()->Experience();
    LocationsDataService& locations = run.Locations();
    c.openLocations = locations.CountOpenLocations();
    c.activeLocation = locations.GetActiveLocation();
    c.locationBestScore = locations.LocationsData().empty() ? -1 : locations.LocationsData()[0].BestScore;
    return c;
}

// The data folder's writes as a test cuts them: from the armed moment on it counts the files put in
// place, and at the chosen one either that write fails, or the process stops there as a kill would
// stop it, so that write and every file step after it never happen.
class WriteCut : public engine::FileFaults {
public:
    enum class Cut { Fail, Kill };

    void Count() { Arm(-1, Cut::Fail); }
    void Arm(int at, Cut cut) {
        armed_ = true;
        at_ = at;
        cut_ = cut;
        writes_ = 0;
        killed_ = false;
    }
    int Writes() const { return writes_; }

    engine::FileFault At(engine::FileStep step, const std::filesystem::path& /*path*/) override {
        if (!armed_) {
            return engine::FileFault::None();
        }
        if (killed_) {
            return engine::FileFault::Stop();
        }
        if (step != engine::FileStep::Rename || writes_++ != at_) {
            return engine::FileFault::None();
        }
        if (cut_ == Cut::Kill) {
            killed_ = true;
            return engine::FileFault::Stop();
        }
        return engine::FileFault::Fail(ENOSPC);
    }

private:
    bool armed_ = false;
    int at_ = -1;
    Cut cut_ = Cut::Fail;
    int writes_ = 0;
    bool killed_ = false;
};

class RunCreditTest : public ::testing::Test {
protected:
    // A won run with gains of every kind, played up to the plaque's Continue; a fresh folder each time.
    // The account is at level 4, so the run pays Vexium and fills the piggy bank too.
    void PlayUpToContinue(RunSession& run) {
        ASSERT_TRUE(run.Booted());
        run.SetAccountLevel(4);
        before_ = ReadCredited(run);
        run.StartRun();
        run.Advance(2.5); // the run is counted
        for (const auto& [type, amount] : {std::pair{LootRewardType::Gold, 40.0f},
                                           {LootRewardType::Vexium, 5.0f},
                                           {LootRewardType::Experience, 30.0f},
                                           {LootRewardType::Shards, 3.0f}}) {
            PubSubService::Publish(AddLootRewardEvent(type, amount));
        }
        run.Manager().GetComponent<GameplayStatsController>()->enemiesKilled = 25;
        GameManager::PlayerWon();
        ASSERT_TRUE(run.Session().StepUntil([&run] { return run.Session().Shown("ButtonContainer"); }, 15.0));
    }
    void Continue(RunSession& run) { ASSERT_TRUE(engine::ClickButton(run.World(), "ContinueButton")); }

    // What a restart on the folder finds.
    Credited AfterRestart(const std::filesystem::path& folder) {
        RunSession restarted(folder);
        EXPECT_TRUE(restarted.Booted());
        EXPECT_FALSE(std::filesystem::exists(folder / RunCredit::kFileName))
            << "the credit is finished at the start";
        return ReadCredited(restarted);
    }

    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    Credited before_;
};

TEST_F(RunCreditTest, EveryCutOfTheRunsEndLeavesTheRunWhollyCreditedOrNotAtAll) {
    // The run's end cut nowhere: what it credits, and how many files it puts in place.
    Credited credited;
    int writes = 0;
    Credited start;
    {
        save_test::TempFolder folder;
        const auto cut = std::make_shared<WriteCut>();
        {
            RunSession run(folder.Path(), save_test::kOffline, cut);
            PlayUpToContinue(run);
            start = before_;
            cut->Count();
            Continue(run);
            writes = cut->Writes();
        }
        credited = AfterRestart(folder.Path());
    }
    ASSERT_GT(writes, 2) << "the credit and the records it holds";
    ASSERT_NE(credited, start);
    EXPECT_EQ(credited.coins - start.coins, 40);
    EXPECT_EQ(credited.vexiums - start.vexiums, 5);
    EXPECT_EQ(credited.runs - start.runs, 1);
    EXPECT_EQ(credited.bestScore, 25);
    EXPECT_EQ(credited.piggyBank - start.piggyBank, 2);
    EXPECT_EQ(credited.shards - start.shards, 3);
    EXPECT_EQ(credited.weeklyKills - start.weeklyKills, 25);
    EXPECT_GT(credited.experience, start.experience);
    EXPECT_EQ(credited.openLocations, 2);
    EXPECT_EQ(credited.activeLocation, 1);
    EXPECT_EQ(credited.locationBestScore, 25);

    for (const WriteCut::Cut kind : {WriteCut::Cut::Kill, WriteCut::Cut::Fail}) {
        for (int at = 0; at < writes; ++at) {
            SCOPED_TRACE(std::string(kind == WriteCut::Cut::Kill ? "stopped at" : "failed") + " write " +
                         std::to_string(at + 1) + " of " + std::to_string(writes));
            save_test::TempFolder folder;
            const auto cut = std::make_shared<WriteCut>();
            {
                RunSession run(folder.Path(), save_test::kOffline, cut);
                PlayUpToContinue(run);
                ASSERT_EQ(before_, start);
                cut->Arm(at, kind);
                Continue(run);
            }
            const Credited found = AfterRestart(folder.Path());
            EXPECT_TRUE(found == start || found == credited)
                << "found " << found << "\n  not credited " << start << "\n  credited " << credited;
        }
    }
}

} // namespace

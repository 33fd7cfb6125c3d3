#include "core/SaveTestSupport.h"
#include "core/utilities/ArgumentException.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using Type = DailyWeeklyTaskType;

namespace {

const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);
constexpr const char* kFile = "DailyWeeklyTasksData_offline.dat";

int Points(const std::vector<DailyWeeklyTask>& tasks) {
    int points = 0;
    for (const DailyWeeklyTask& task : tasks) {
        points += task.XpReward;
    }
    return points;
}

std::vector<int> Ids(const std::vector<DailyWeeklyTask>& tasks) {
    std::vector<int> ids;
    for (const DailyWeeklyTask& task : tasks) {
        ids.push_back(task.Id);
    }
    return ids;
}

DailyWeeklyTask Task(int id, int xp, Type type = Type::KillNEnemies) {
    DailyWeeklyTask task;
    task.Id = id;
    task.Type = type;
    task.Name = "Task " + std::to_string(id);
    task.XpReward = xp;
    task.RequiredTarget = 1;
    task.GoTo = GoToOption::Home;
    return task;
}

// A record in the middle of its periods (all three deadlines still ahead of kStart).
DailyWeeklyTasksDataClass Current() {
    DailyWeeklyTasksDataClass progress;
    progress.DailyRefreshTime = kStart.AddHours(10);
    progress.WeeklyRefreshTime = kStart.AddHours(100);
    progress.SkipRefreshTime = kStart.AddHours(2);
    progress.CanSkip = true;
    progress.ActiveDailyTasks = {Task(1, 10), Task(2, 20), Task(7, 20), Task(9, 10)};
    progress.ActiveWeeklyTasks = {Task(3, 10), Task(4, 20), Task(21, 20)};
    return progress;
}

class TasksDataControllerTest : public ::testing::Test {
protected:
    DailyWeeklyTasksDataController& Boot(engine::DateTime now = kStart) {
        session_.reset();
        DailyWeeklyTasksDataController::ResetInstance();
        session_.emplace(folder_.Path(), save_test::kOffline);
        World().Clock().SetFixed(now);
        DailyWeeklyTasksDataController& tasks =
            World().CreateGameObject("PlayerData").AddComponent<DailyWeeklyTasksDataController>();
        tasks.LoadData();
        return tasks;
    }

    DailyWeeklyTasksDataController& BootWith(const DailyWeeklyTasksDataClass& progress,
                                             engine::DateTime now = kStart) {
        session_.reset();
        EXPECT_TRUE(engine::SaveRecordFile(engine::DataFolder(folder_.Path()), kFile, progress));
        return Boot(now);
    }

    // What the file holds, read without a rollover.
    DailyWeeklyTasksDataClass Saved() const {
        auto loaded =
            engine::LoadRecordFile<DailyWeeklyTasksDataClass>(engine::DataFolder(folder_.Path()), kFile);
        EXPECT_TRUE(loaded.Ok()) << loaded.Message();
        return loaded.Ok() ? loaded.Value() : DailyWeeklyTasksDataClass{};
    }

    void RemoveFile() { std::filesystem::remove(folder_.Path() / kFile); }
    engine::World& World() { return session_->World(); }
    bool FileExists() const { return std::filesystem::exists(folder_.Path() / kFile); }

    void TearDown() override { session_.reset(); }

    save_test::TempFolder folder_;
    std::optional<save_test::Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(TasksDataControllerTest, DrawnSetsStartWithThePersistentTasksAndStayUnder120Points) {
    DailyWeeklyTasksDataController& tasks = Boot();
    const DailyWeeklyTaskTables& tables = tasks.Tables();
    ASSERT_FALSE(tables.possibleDailyTasks.empty());
    ASSERT_FALSE(tables.possibleWeeklyTasks.empty());

    struct List {
        const char* name;
        const std::vector<DailyWeeklyTask>& persistent;
        const std::vector<DailyWeeklyTask>& possible;
        std::function<const std::vector<DailyWeeklyTask>&()> active;
    };
    const std::vector<List> lists = {
        {"daily", tables.persistentDailyTasks, tables.possibleDailyTasks,
         [&tasks]() -> const std::vector<DailyWeeklyTask>& { return tasks.Progress().ActiveDailyTasks; }},
        {"weekly", tables.persistentWeeklyTasks, tables.possibleWeeklyTasks,
         [&tasks]() -> const std::vector<DailyWeeklyTask>& { return tasks.Progress().ActiveWeeklyTasks; }},
    };
    for (const List& list : lists) {
        std::set<std::vector<int>> distinctSets;
        for (int draw = 0; draw < 200; ++draw) {
            tasks.ResetData();
            const std::vector<DailyWeeklyTask>& set = list.active();
            ASSERT_GE(set.size(), list.persistent.size()) << list.name;
            EXPECT_TRUE(std::equal(list.persistent.begin(), list.persistent.end(), set.begin())) << list.name;
            const int points = Points(set);
            EXPECT_TRUE(points == 100 || points == 110) << list.name << " set worth " << points;
            std::set<int> ids;
            for (auto drawn = set.begin() + static_cast<std::ptrdiff_t>(list.persistent.size());
                 drawn != set.end(); ++drawn) {
                EXPECT_NE(std::find(list.possible.begin(), list.possible.end(), *drawn), list.possible.end())
                    << list.name << " drew task " << drawn->Id;
                EXPECT_TRUE(ids.insert(drawn->Id).second)
                    << list.name << " drew task " << drawn->Id << " twice";
                EXPECT_EQ(drawn->Status, DailyWeeklyTaskStatus::Closed);
            }
            distinctSets.insert(Ids(set));
        }
        EXPECT_GT(distinctSets.size(), 20U) << list.name << " sets are drawn at random";
    }
}

TEST_F(TasksDataControllerTest, ANewPlayerGetsFreshSetsAndEveryBootDrawsAgainUntilTheFirstSave) {
    DailyWeeklyTasksDataController& tasks = Boot();

    const DailyWeeklyTasksDataClass& progress = tasks.Progress();
    EXPECT_TRUE(log_.Contains("There is no DailyWeeklyTasks data!"));
    EXPECT_TRUE(log_.Contains("No save DailyWeeklyTasks data to delete."));
    EXPECT_EQ(progress.DailyRefreshTime, kStart.AddHours(24));
    EXPECT_EQ(progress.WeeklyRefreshTime, kStart.AddHours(168));
    EXPECT_EQ(progress.SkipRefreshTime, kStart.AddHours(4));
    EXPECT_TRUE(progress.CanSkip);
    EXPECT_EQ(progress.ActiveDailyTasksProgress, 0);
    EXPECT_EQ(progress.DailyRewardsStatus,
              std::vector<DailyWeeklyTaskStatus>(5, DailyWeeklyTaskStatus::Closed));
    EXPECT_EQ(Ids(progress.ActiveDailyTasks).front(), 1);
    EXPECT_FALSE(FileExists());

    tasks.UserSkipped();
    const DailyWeeklyTasksDataClass written = tasks.Progress();
    EXPECT_EQ(Boot(kStart.AddHours(1)).Progress(), written);
}

TEST_F(TasksDataControllerTest, TheLoadThatSeesAPeriodOverStartsTheNextOne) {
    DailyWeeklyTasksDataClass stored = Current();
    stored.ActiveDailyTasks[2].Status = DailyWeeklyTaskStatus::Claimed;
    stored.ActiveDailyTasksProgress = 20;
    stored.ActiveWeeklyTasksProgress = 30;
    stored.DailyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
    stored.WeeklyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
    stored.DailyEnemiesKilled = 500;
    stored.WeeklyEnemiesKilled = 900;
    stored.DailyFreezeEnemiesInOneGame = 12;
    stored.WeeklyFreezeEnemies = 40;

    struct Case {
        const char* name;
        double hoursLater;
        bool daily;
        bool weekly;
    };
    const std::vector<Case> cases = {
        {"before every deadline", 1, false, false},
        {"exactly at the daily deadline", 10, false, false},
        {"after the daily deadline", 11, true, false},
        {"after both", 101, true, true},
    };
    for (const Case& c : cases) {
        const engine::DateTime now = kStart.AddHours(c.hoursLater);
        DailyWeeklyTasksDataController& tasks = BootWith(stored, now);
        const DailyWeeklyTasksDataClass& p = tasks.Progress();

        EXPECT_EQ(p.DailyRefreshTime, c.daily ? now.AddHours(24) : stored.DailyRefreshTime) << c.name;
        EXPECT_EQ(p.ActiveDailyTasksProgress, c.daily ? 0 : 20) << c.name;
        EXPECT_EQ(p.DailyEnemiesKilled, c.daily ? 0 : 500) << c.name;
        EXPECT_EQ(p.DailyFreezeEnemiesInOneGame, c.daily ? 0 : 12) << c.name;
        EXPECT_EQ(p.DailyRewardsStatus[0],
                  c.daily ? DailyWeeklyTaskStatus::Closed : DailyWeeklyTaskStatus::Claimed)
            << c.name;
        if (c.daily) {
            EXPECT_NE(p.ActiveDailyTasks, stored.ActiveDailyTasks) << c.name << ": a new daily set";
        } else {
            EXPECT_EQ(p.ActiveDailyTasks, stored.ActiveDailyTasks) << c.name;
        }

        EXPECT_EQ(p.WeeklyRefreshTime, c.weekly ? now.AddHours(168) : stored.WeeklyRefreshTime) << c.name;
        EXPECT_EQ(p.ActiveWeeklyTasksProgress, c.weekly ? 0 : 30) << c.name;
        EXPECT_EQ(p.WeeklyEnemiesKilled, c.weekly ? 0 : 900) << c.name;
        EXPECT_EQ(p.WeeklyFreezeEnemies, c.weekly ? 0 : 40) << c.name;
        EXPECT_EQ(p.ActiveWeeklyTasks == stored.ActiveWeeklyTasks, !c.weekly) << c.name;

        EXPECT_EQ(Saved(), p) << c.name << ": the load saves";
    }
}

TEST_F(TasksDataControllerTest, ARunningGameKeepsItsSetsPastTheDeadline) {
    DailyWeeklyTasksDataController& tasks = BootWith(Current());
    World().Clock().SetFixed(kStart.AddHours(200));

    tasks.UpdateTaskRequirement(Type::KillNBosses, 1);
    World().StepSeconds(1.0);

    EXPECT_EQ(tasks.Progress().ActiveDailyTasks, Current().ActiveDailyTasks);
    EXPECT_EQ(Saved().DailyBossesKilled, 1);
    EXPECT_EQ(Saved().DailyRefreshTime, Current().DailyRefreshTime);
}

TEST_F(TasksDataControllerTest, TheSkipReturnsAtTheFirstLoadFourHoursAfterIt) {
    struct Case {
        double hoursLater;
        bool canSkip;
    };
    const std::vector<Case> cases = {{3, false}, {4, false}, {5, true}};
    for (const Case& c : cases) {
        RemoveFile();
        Boot().UserSkipped();
        EXPECT_FALSE(Saved().CanSkip);

        const engine::DateTime now = kStart.AddHours(c.hoursLater);
        const DailyWeeklyTasksDataClass& p = Boot(now).Progress();

        EXPECT_EQ(p.CanSkip, c.canSkip) << c.hoursLater;
        EXPECT_EQ(p.SkipRefreshTime, c.canSkip ? now.AddHours(4) : kStart.AddHours(4)) << c.hoursLater;
    }
}

TEST_F(TasksDataControllerTest, EachKindCountsOnItsOwnCounters) {
    struct Case {
        Type type;
        int DailyWeeklyTasksDataClass::*daily;
        int DailyWeeklyTasksDataClass::*weekly;
    };
    using R = DailyWeeklyTasksDataClass;
    const std::vector<Case> cases = {
        {Type::KillNEnemies, &R::DailyEnemiesKilled, &R::WeeklyEnemiesKilled},
        {Type::KillNEliteEnemies, &R::DailyEliteEnemiesKilled, &R::WeeklyEliteEnemiesKilled},
        {Type::KillNBosses, &R::DailyBossesKilled, &R::WeeklyBossesKilled},
        {Type::KillNRangedEnemies, &R::DailyRangedEnemiesKilled, &R::WeeklyRangedEnemiesKilled},
        {Type::KillNEnemiesWithFireDamage, &R::DailyEnemiesKilledWithFireDamage,
         &R::WeeklyEnemiesKilledWithFireDamage},
        {Type::KillNEnemiesWithAirStrike, &R::DailyEnemiesKilledWithAirStrike,
         &R::WeeklyEnemiesKilledWithAirStrike},
        {Type::KillNEnemiesWithToxicVenom, &R::DailyToxicVenomEnemiesKilled,
         &R::WeeklyToxicVenomEnemiesKilled},
        {Type::KillNEnemiesWithExplosion, &R::DailyExplosionEnemiesKilled, &R::WeeklyExplosionEnemiesKilled},
        {Type::UpgradeWeaponNTimes, &R::DailyUpgradeWeaponTimes, &R::WeeklyUpgradeWeaponTimes},
        {Type::UpgradeWeaponStatsNTimes, &R::DailyUpgradeWeaponStatsTimes, &R::WeeklyUpgradeWeaponStatsTimes},
        {Type::EvolveNTimes, &R::DailyEvolveTimes, &R::WeeklyEvolveTimes},
        {Type::UpgradeAugmentNTimes, &R::DailyUpgradeAugmentTimes, &R::WeeklyUpgradeAugmentTimes},
        {Type::CollectNShards, &R::DailyCollectShards, &R::WeeklyCollectShards},
        {Type::CollectNMagnets, &R::DailyCollectMagnets, &R::WeeklyCollectMagnets},
        {Type::CollectNLocationRewards, &R::DailyCollectLocationRewards, &R::WeeklyCollectLocationRewards},
        {Type::OpenNLootBoxes, &R::DailyOpenLootBoxes, &R::WeeklyOpenLootBoxes},
        {Type::WatchNRewardedVideos, &R::DailyWatchRewardedVideos, &R::WeeklyWatchRewardedVideos},
    };
    DailyWeeklyTasksDataController& tasks = BootWith(Current());
    for (const Case& c : cases) {
        R expected = tasks.Progress();
        expected.*c.daily += 7;
        expected.*c.weekly += 7;

        tasks.UpdateTaskRequirement(c.type, 3);
        tasks.UpdateTaskRequirement(c.type, 4);

        EXPECT_EQ(tasks.Progress(), expected) << static_cast<int>(c.type);
        EXPECT_EQ(tasks.Progress().DailyCounter(c.type), &(tasks.Progress().*c.daily));
        EXPECT_EQ(tasks.Progress().WeeklyCounter(c.type), &(tasks.Progress().*c.weekly));
    }
}

TEST_F(TasksDataControllerTest, FreezesInOneGameKeepTheLatestRunAndFreezesCountWeeklyOnly) {
    DailyWeeklyTasksDataController& tasks = BootWith(Current());

    tasks.UpdateTaskRequirement(Type::FreezeNEnemiesInOneGame, 40);
    tasks.UpdateTaskRequirement(Type::FreezeNEnemiesInOneGame, 12);
    tasks.UpdateTaskRequirement(Type::FreezeNEnemies, 40);
    tasks.UpdateTaskRequirement(Type::FreezeNEnemies, 12);

    DailyWeeklyTasksDataClass expected = Current();
    expected.DailyFreezeEnemiesInOneGame = 12;
    expected.WeeklyFreezeEnemies = 52;
    EXPECT_EQ(tasks.Progress(), expected);
    EXPECT_EQ(tasks.Progress().WeeklyCounter(Type::FreezeNEnemiesInOneGame), nullptr);
    EXPECT_EQ(tasks.Progress().DailyCounter(Type::FreezeNEnemies), nullptr);
}

TEST_F(TasksDataControllerTest, AnUnknownKindFailsAndChangesNothing) {
    DailyWeeklyTasksDataController& tasks = BootWith(Current());
    for (const int value : {-1, 19, 100}) {
        try {
            tasks.UpdateTaskRequirement(static_cast<Type>(value), 5);
            ADD_FAILURE() << value << ": no exception";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "type");
        }
    }
    EXPECT_EQ(tasks.Progress(), Current());
    EXPECT_FALSE(tasks.IsSavePending());
}

TEST_F(TasksDataControllerTest, ABurstOfReportsIsWrittenOnceHalfASecondAfterTheLast) {
    DailyWeeklyTasksDataController& tasks = Boot();
    ASSERT_FALSE(FileExists());

    for (int report = 0; report < 5; ++report) {
        tasks.UpdateTaskRequirement(Type::KillNEnemies, 10);
        World().StepSeconds(0.075);
    }
    World().StepSeconds(0.4);
    EXPECT_FALSE(FileExists()) << "0.475 s after the last report";
    EXPECT_TRUE(tasks.IsSavePending());

    World().StepSeconds(0.1);
    ASSERT_TRUE(FileExists());
    EXPECT_EQ(Saved().DailyEnemiesKilled, 50);
    EXPECT_FALSE(tasks.IsSavePending());

    RemoveFile();
    World().StepSeconds(2.0);
    EXPECT_FALSE(FileExists()) << "one write for the whole burst";
}

TEST_F(TasksDataControllerTest, TheDelayedSaveHappensWhileTimeIsStopped) {
    DailyWeeklyTasksDataController& tasks = Boot();
    World().Time().SetTimeScale(0.0);

    tasks.UpdateTaskRequirement(Type::CollectNMagnets, 1);
    World().StepSeconds(0.6);

    ASSERT_TRUE(FileExists());
    EXPECT_EQ(Saved().DailyCollectMagnets, 1);
}

TEST_F(TasksDataControllerTest, APendingSaveIsWrittenWhenTheGameIsLeft) {
    struct Case {
        const char* name;
        std::function<void(engine::World&, DailyWeeklyTasksDataController&)> leave;
    };
    const std::vector<Case> cases = {
        {"paused",
         [](engine::World& world, DailyWeeklyTasksDataController&) { world.SendApplicationPause(true); }},
        {"quit", [](engine::World& world, DailyWeeklyTasksDataController&) { world.SendApplicationQuit(); }},
        {"owner destroyed",
         [](engine::World& world, DailyWeeklyTasksDataController& tasks) {
             world.Destroy(tasks.GetGameObject());
             world.Step(0.0);
         }},
    };
    for (const Case& c : cases) {
        RemoveFile();
        DailyWeeklyTasksDataController& tasks = Boot();
        World().Step(1.0 / 60.0); // application events reach started components
        tasks.UpdateTaskRequirement(Type::OpenNLootBoxes, 2);

        c.leave(World(), tasks);

        ASSERT_TRUE(FileExists()) << c.name;
        EXPECT_EQ(Saved().DailyOpenLootBoxes, 2) << c.name;
    }

    RemoveFile();
    Boot().UpdateTaskRequirement(Type::OpenNLootBoxes, 3);
    session_.reset();
    ASSERT_TRUE(FileExists()) << "the process ends";
    EXPECT_EQ(Saved().WeeklyOpenLootBoxes, 3);

    RemoveFile();
    Boot();
    World().Step(1.0 / 60.0);
    World().SendApplicationPause(true);
    World().SendApplicationQuit();
    EXPECT_FALSE(FileExists()) << "nothing pending, nothing written";
}

TEST_F(TasksDataControllerTest, AResetDropsAPendingSave) {
    DailyWeeklyTasksDataController& tasks = Boot();
    tasks.UpdateTaskRequirement(Type::EvolveNTimes, 1);

    tasks.ResetData();
    World().StepSeconds(1.0);
    World().SendApplicationQuit();

    EXPECT_FALSE(FileExists());
    EXPECT_EQ(tasks.Progress().DailyEvolveTimes, 0);
}

TEST_F(TasksDataControllerTest, ClaimsPutPointsOnTheBarAndReportTheFirstClosedChest) {
    DailyWeeklyTasksDataClass stored = Current();
    stored.ActiveDailyTasksProgress = 10;
    DailyWeeklyTasksDataController& tasks = BootWith(stored);

    tasks.ClaimTaskByIndex(7, false); // 20 points, third in the list
    EXPECT_EQ(tasks.Progress().ActiveDailyTasksProgress, 30);
    EXPECT_EQ(tasks.Progress().ActiveDailyTasks[2].Status, DailyWeeklyTaskStatus::Claimed);
    EXPECT_TRUE(log_.Contains("daily_tasks_amount_claimed_1"));
    EXPECT_TRUE(log_.Contains("daily_bar_rewards_nr_1_reached"));
    EXPECT_EQ(Saved(), tasks.Progress()) << "a claim saves at once";

    tasks.SaveTasksProgressBarRewardsStatus(0, false);
    log_.Clear();
    tasks.ClaimTaskByIndex(9, false); // 10 points
    EXPECT_EQ(tasks.Progress().ActiveDailyTasksProgress, 40);
    EXPECT_TRUE(log_.Contains("daily_tasks_amount_claimed_2"));
    EXPECT_TRUE(log_.Contains("daily_bar_rewards_nr_2_reached"));
    EXPECT_FALSE(log_.Contains("daily_bar_rewards_nr_1_reached"));

    log_.Clear();
    tasks.ClaimTaskByIndex(3, true); // 10 weekly points: below the first chest
    EXPECT_EQ(tasks.Progress().ActiveWeeklyTasksProgress, 10);
    EXPECT_TRUE(log_.Contains("weekly_tasks_amount_claimed_1"));
    EXPECT_FALSE(log_.Contains("bar_rewards"));

    const DailyWeeklyTasksDataClass saved = Saved();
    EXPECT_EQ(saved.DailyRewardsStatus[0], DailyWeeklyTaskStatus::Claimed);
    EXPECT_EQ(saved, tasks.Progress());
}

TEST_F(TasksDataControllerTest, AChestIsReportedOnlyOnceItsPointsAreReached) {
    DailyWeeklyTasksDataClass stored = Current();
    stored.ActiveWeeklyTasksProgress = 30;
    stored.WeeklyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
    DailyWeeklyTasksDataController& tasks = BootWith(stored);

    tasks.ClaimTaskByIndex(3, true); // 40 points: chest 2 is reached
    EXPECT_TRUE(log_.Contains("weekly_bar_rewards_nr_2_reached"));

    tasks.SaveTasksProgressBarRewardsStatus(1, true);
    log_.Clear();
    tasks.ClaimTaskByIndex(4, true); // 60 points: chest 3 is reached
    EXPECT_TRUE(log_.Contains("weekly_bar_rewards_nr_3_reached"));

    log_.Clear();
    tasks.ClaimTaskByIndex(21, true); // 80 points, chest 3 still closed: it is the one reported
    EXPECT_TRUE(log_.Contains("weekly_bar_rewards_nr_3_reached"));
    EXPECT_FALSE(log_.Contains("weekly_bar_rewards_nr_4_reached"));
}

TEST_F(TasksDataControllerTest, ClaimingAnUnknownTaskOrChestChangesNothing) {
    DailyWeeklyTasksDataController& tasks = BootWith(Current());
    const DailyWeeklyTasksDataClass before = tasks.Progress();
    RemoveFile();

    EXPECT_THROW(tasks.ClaimTaskByIndex(3, false), std::out_of_range) << "a weekly id in the daily set";
    EXPECT_THROW(tasks.ClaimTaskByIndex(99, true), std::out_of_range);
    EXPECT_THROW(tasks.SaveTasksProgressBarRewardsStatus(5, false), std::out_of_range);
    EXPECT_THROW(tasks.SaveTasksProgressBarRewardsStatus(-1, true), std::out_of_range);

    EXPECT_EQ(tasks.Progress(), before);
    EXPECT_FALSE(FileExists());
}

} // namespace

#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/hub/Counters.h"

#include "core/saving/RunCredit.h"
#include "core/utilities/ArgumentException.h"
#include "core/utilities/CustomUtilities.h"
#include "online/platform/KCustomAnalytics.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexium {

namespace {

constexpr DataOwnerFile kTasksFile{"/DailyWeeklyTasksData_", "There is no DailyWeeklyTasks data!",
                                   "Reset DailyWeeklyTasks data complete!",
                                   "No save DailyWeeklyTasks data to delete."};

constexpr double kDailyPeriodHours = 24.0;
constexpr double kWeeklyPeriodHours = 168.0;
constexpr double kSkipPeriodHours = 4.0;
// A drawn set stays below this many points, so with the persistent 30 it is worth 100 or 110.
constexpr int kSetPointsLimit = 120;

constexpr std::string_view kDaily = "daily";
constexpr std::string_view kWeekly = "weekly";

std::vector<DailyWeeklyTaskStatus> ClosedChests() {
    return std::vector<DailyWeeklyTaskStatus>(DailyWeeklyTasksDataClass::kBarChests,
                                              DailyWeeklyTaskStatus::Closed);
}

} // namespace

DailyWeeklyTasksDataController::DailyWeeklyTasksDataController() : DataOwnerComponent(kTasksFile) {}

void DailyWeeklyTasksDataController::UpdateTaskRequirement(DailyWeeklyTaskType type, int amount) {
    DailyWeeklyTasksDataClass& progress = MutableProgress();
    int* const daily = progress.DailyCounter(type);
    int* const weekly = progress.WeeklyCounter(type);
    if (daily == nullptr && weekly == nullptr) {
        throw ArgumentOutOfRangeException("type", static_cast<long long>(type),
                                          "Unknown daily or weekly task kind");
    }
    if (type == DailyWeeklyTaskType::FreezeNEnemiesInOneGame) {
        // The freezes of the latest run, so it can go down.
        *daily = amount;
    } else {
        if (daily != nullptr) {
            *daily = AddClamped(*daily, amount);
        }
        if (weekly != nullptr) {
            *weekly = AddClamped(*weekly, amount);
        }
    }
    ScheduleDelayedSave();
}

void DailyWeeklyTasksDataController::ClaimTaskByIndex(int id, bool isWeekly) {
    DailyWeeklyTasksDataClass& progress = MutableProgress();
    std::vector<DailyWeeklyTask>& tasks = isWeekly ? progress.ActiveWeeklyTasks : progress.ActiveDailyTasks;
    const auto task =
        std::find_if(tasks.begin(), tasks.end(), [id](const DailyWeeklyTask& t) { return t.Id == id; });
    if (task == tasks.end()) {
        throw std::out_of_range("No task with id " + std::to_string(id) + " in the " +
                                std::string(isWeekly ? kWeekly : kDaily) + " set");
    }
    int& points = isWeekly ? progress.ActiveWeeklyTasksProgress : progress.ActiveDailyTasksProgress;
    task->Status = DailyWeeklyTaskStatus::Claimed;
    points = AddClamped(points, task->XpReward);

    const std::string_view listName = isWeekly ? kWeekly : kDaily;
    const auto claimed = std::count_if(tasks.begin(), tasks.end(), [](const DailyWeeklyTask& t) {
        return t.Status == DailyWeeklyTaskStatus::Claimed;
    });
    KCustomAnalytics::DailyWeeklyTasksAmountClaimed(listName, static_cast<int>(claimed));

    if (points >= kPointsPerChest) {
        // Only the first chest still closed is reported, again at every claim until it is taken.
        const std::vector<DailyWeeklyTaskStatus>& chests =
            isWeekly ? progress.WeeklyRewardsStatus : progress.DailyRewardsStatus;
        const auto chest = std::find(chests.begin(), chests.end(), DailyWeeklyTaskStatus::Closed);
        if (chest != chests.end()) {
            const int number = static_cast<int>(chest - chests.begin()) + 1;
            if (points >= number * kPointsPerChest) {
                KCustomAnalytics::DailyWeeklyBarRewardReached(listName, number);
            }
        }
    }
    SaveNow();
}

void DailyWeeklyTasksDataController::UserSkipped() {
    DailyWeeklyTasksDataClass& progress = MutableProgress();
    progress.SkipRefreshTime = Now().AddHours(kSkipPeriodHours);
    progress.CanSkip = false;
    SaveNow();
}

void DailyWeeklyTasksDataController::SaveTasksProgressBarRewardsStatus(int index, bool isWeekly) {
    DailyWeeklyTasksDataClass& progress = MutableProgress();
    std::vector<DailyWeeklyTaskStatus>& chests =
        isWeekly ? progress.WeeklyRewardsStatus : progress.DailyRewardsStatus;
    if (index < 0 || static_cast<std::size_t>(index) >= chests.size()) {
        throw std::out_of_range("No bar chest " + std::to_string(index));
    }
    chests[static_cast<std::size_t>(index)] = DailyWeeklyTaskStatus::Claimed;
    SaveNow();
}

const DailyWeeklyTaskTables& DailyWeeklyTasksDataController::Tables() {
    if (!tables_) {
        tables_ = DailyWeeklyTaskTables::Load(GetWorld().Assets());
    }
    return *tables_;
}

DailyWeeklyTasksDataClass DailyWeeklyTasksDataController::MakeDefaultProgress() {
    CancelDelayedSave();
    const engine::DateTime now = Now();
    const DailyWeeklyTaskTables& tables = Tables();
    DailyWeeklyTasksDataClass progress;
    progress.ActiveDailyTasks = DrawSet(tables.persistentDailyTasks, tables.possibleDailyTasks);
    progress.ActiveWeeklyTasks = DrawSet(tables.persistentWeeklyTasks, tables.possibleWeeklyTasks);
    progress.SkipRefreshTime = now.AddHours(kSkipPeriodHours);
    progress.DailyRefreshTime = now.AddHours(kDailyPeriodHours);
    progress.WeeklyRefreshTime = now.AddHours(kWeeklyPeriodHours);
    progress.CanSkip = true;
    return progress;
}

void DailyWeeklyTasksDataController::OnProgressRead() {
    const engine::DateTime now = Now();
    const DailyWeeklyTaskTables& tables = Tables();
    DailyWeeklyTasksDataClass& progress = MutableProgress();
    // Each new period starts at the load that sees the old one over, not at the old deadline.
    if (now > progress.SkipRefreshTime) {
        progress.SkipRefreshTime = now.AddHours(kSkipPeriodHours);
        progress.CanSkip = true;
    }
    if (now > progress.DailyRefreshTime) {
        progress.ActiveDailyTasks = DrawSet(tables.persistentDailyTasks, tables.possibleDailyTasks);
        progress.DailyRefreshTime = now.AddHours(kDailyPeriodHours);
        progress.ActiveDailyTasksProgress = 0;
        progress.ClearDailyCounters();
        progress.DailyRewardsStatus = ClosedChests();
    }
    if (now > progress.WeeklyRefreshTime) {
        progress.ActiveWeeklyTasks = DrawSet(tables.persistentWeeklyTasks, tables.possibleWeeklyTasks);
        progress.WeeklyRefreshTime = now.AddHours(kWeeklyPeriodHours);
        progress.ActiveWeeklyTasksProgress = 0;
        progress.ClearWeeklyCounters();
        progress.WeeklyRewardsStatus = ClosedChests();
    }
    SaveNow();
}

void DailyWeeklyTasksDataController::OnApplicationPause(bool paused) {
    if (paused) {
        SavePendingNow();
    }
}

void DailyWeeklyTasksDataController::OnApplicationQuit() {
    SavePendingNow();
}

void DailyWeeklyTasksDataController::OnDestroy() {
    SavePendingNow();
}

std::vector<DailyWeeklyTask>
DailyWeeklyTasksDataController::DrawSet(const std::vector<DailyWeeklyTask>& persistent,
                                        const std::vector<DailyWeeklyTask>& possible) {
    std::vector<DailyWeeklyTask> set = persistent;
    int points = 0;
    for (const DailyWeeklyTask& task : persistent) {
        points += task.XpReward;
    }
    std::vector<DailyWeeklyTask> order = possible;
    CustomUtilities::Shuffle(order, GetWorld().Rng());
    for (const DailyWeeklyTask& task : order) {
        // The first task that would reach the limit ends the draw; later, cheaper ones are not tried.
        if (points + task.XpReward >= kSetPointsLimit) {
            break;
        }
        set.push_back(task);
        points += task.XpReward;
    }
    return set;
}

void DailyWeeklyTasksDataController::ScheduleDelayedSave() {
    if (RunCredit::Current().IsHolding()) {
        // The end of a run is being credited: its counters join the credit now, in memory, and reach
        // the disk with the rest of the run or not at all.
        SaveNow();
        return;
    }
    CancelDelayedSave();
    savePending_ = true;
    saveDataDelayRoutine_ = GetWorld().Tasks().ScheduleCallback(
        kSaveDelaySeconds, engine::TimeKind::Real,
        [this] {
            savePending_ = false;
            SaveData();
        },
        DestroyCancellationToken());
}

void DailyWeeklyTasksDataController::CancelDelayedSave() {
    saveDataDelayRoutine_.Cancel();
    savePending_ = false;
}

void DailyWeeklyTasksDataController::SaveNow() {
    CancelDelayedSave();
    SaveData();
}

void DailyWeeklyTasksDataController::SavePendingNow() {
    if (savePending_) {
        SaveNow();
    }
}

engine::DateTime DailyWeeklyTasksDataController::Now() const {
    return GetWorld().Clock().Now();
}

} // namespace vexium

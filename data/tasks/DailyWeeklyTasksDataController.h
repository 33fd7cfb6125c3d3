#pragma once

#include "data/hub/DataOwnerComponent.h"
#include "data/tasks/DailyWeeklyTaskTables.h"
#include "data/tasks/DailyWeeklyTaskType.h"
#include "data/tasks/DailyWeeklyTasksDataClass.h"
#include "engine/async/ScheduledCallback.h"

#include <optional>
#include <vector>

namespace vexium {

// Owner of the daily and weekly tasks: draws a new daily set every 24 hours and a weekly set every 168
// hours (only when the file loads at boot, so a running process keeps its sets), counts the progress
// that other parts report, claims tasks onto two points bars with five chests each, and allows one
// skip by rewarded ad every 4 hours. The record is local only.
//
// Progress reports are written by one delayed save shortly after the last of a burst. The delay
// counts real time, so it also runs out while the game is paused, and a pending save is written at
// once when the application is paused, quits, or the owner goes away.
class DailyWeeklyTasksDataController
    : public DataOwnerComponent<DailyWeeklyTasksDataController, DailyWeeklyTasksDataClass> {
public:
    static constexpr double kSaveDelaySeconds = 0.5;
    // Bar points per chest: chest i (0-4) is reached at (i + 1) x 20 points.
    static constexpr int kPointsPerChest = 20;

    DailyWeeklyTasksDataController();

    // Counts progress of one kind and schedules the delayed save. A kind outside the enumeration is
    // an ArgumentOutOfRangeException ("type") and changes nothing.
    void UpdateTaskRequirement(DailyWeeklyTaskType type, int amount);
    // Claims the task of the daily or weekly set whose Id is `id` (not its position) and puts its
    // points on the bar; saves. An id that is not in the set is std::out_of_range and changes nothing.
    void ClaimTaskByIndex(int id, bool isWeekly);
    // Blocks the skip until a load at least 4 hours later; saves.
    void UserSkipped();
    // Chest `index` (0-4) of the daily or weekly bar becomes Claimed; saves. Another index is
    // std::out_of_range and changes nothing.
    void SaveTasksProgressBarRewardsStatus(int index, bool isWeekly);

    // The fixed task tables, read from the game's data at first use.
    const DailyWeeklyTaskTables& Tables();
    // Whether progress is waiting for the delayed save.
    bool IsSavePending() const { return savePending_; }

protected:
    DailyWeeklyTasksDataController& GetCurrentInstance() override { return *this; }
    // Fresh sets and deadlines. A save still pending is dropped: a reset writes nothing.
    DailyWeeklyTasksDataClass MakeDefaultProgress() override;
    // The rollover of the boot load.
    void OnProgressRead() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The persistent tasks, then drawn possible tasks while the set stays under 120 points.
    std::vector<DailyWeeklyTask> DrawSet(const std::vector<DailyWeeklyTask>& persistent,
                                         const std::vector<DailyWeeklyTask>& possible);
    void ScheduleDelayedSave();
    void CancelDelayedSave();
    // Writes the record now; a pending delayed save is no longer needed.
    void SaveNow();
    void SavePendingNow();
    engine::DateTime Now() const;

    std::optional<DailyWeeklyTaskTables> tables_;
    engine::ScheduledCallback saveDataDelayRoutine_;
    bool savePending_ = false;
};

} // namespace vexium

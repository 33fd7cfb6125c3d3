#pragma once

#include "data/tasks/DailyWeeklyTask.h"
#include "data/tasks/DailyWeeklyTaskStatus.h"
#include "data/tasks/DailyWeeklyTaskType.h"
#include "engine/platform/DateTime.h"

#include <string_view>
#include <vector>

namespace vexium {

// The daily and weekly task sets, their deadlines, the points and chests of their two bars, and one
// daily and one weekly counter per task kind. Timestamps are UTC. A new record has no tasks, deadlines
// just after the minimum date (so the first load draws new sets) and five closed chests per bar.
struct DailyWeeklyTasksDataClass {
    static constexpr std::string_view kTypeName = "DailyWeeklyTasksDataClass";
    // Chests per bar.
    static constexpr int kBarChests = 5;

    DailyWeeklyTasksDataClass();

    engine::DateTime DailyRefreshTime;
    engine::DateTime SkipRefreshTime;
    bool CanSkip = true;
    engine::DateTime WeeklyRefreshTime;
    // Persistent tasks first.
    std::vector<DailyWeeklyTask> ActiveDailyTasks;
    std::vector<DailyWeeklyTask> ActiveWeeklyTasks;
    // Points on the bars: the summed rewards of the claimed tasks.
    int ActiveDailyTasksProgress = 0;
    int ActiveWeeklyTasksProgress = 0;
    // The chests at 20, 40, 60, 80 and 100 points.
    std::vector<DailyWeeklyTaskStatus> DailyRewardsStatus;
    std::vector<DailyWeeklyTaskStatus> WeeklyRewardsStatus;

    int DailyEnemiesKilled = 0;
    int WeeklyEnemiesKilled = 0;
    int DailyEliteEnemiesKilled = 0;
    int WeeklyEliteEnemiesKilled = 0;
    int DailyBossesKilled = 0;
    int WeeklyBossesKilled = 0;
    int DailyRangedEnemiesKilled = 0;
    int WeeklyRangedEnemiesKilled = 0;
    int DailyEnemiesKilledWithFireDamage = 0;
    int WeeklyEnemiesKilledWithFireDamage = 0;
    int DailyEnemiesKilledWithAirStrike = 0;
    int WeeklyEnemiesKilledWithAirStrike = 0;
    int DailyToxicVenomEnemiesKilled = 0;
    int WeeklyToxicVenomEnemiesKilled = 0;
    int DailyExplosionEnemiesKilled = 0;
    int WeeklyExplosionEnemiesKilled = 0;
    // The freezes of the latest run, not a sum.
    int DailyFreezeEnemiesInOneGame = 0;
    int WeeklyFreezeEnemies = 0;
    int DailyUpgradeWeaponTimes = 0;
    int WeeklyUpgradeWeaponTimes = 0;
    int DailyUpgradeWeaponStatsTimes = 0;
    int WeeklyUpgradeWeaponStatsTimes = 0;
    int DailyEvolveTimes = 0;
    int WeeklyEvolveTimes = 0;
    int DailyUpgradeAugmentTimes = 0;
    int WeeklyUpgradeAugmentTimes = 0;
    int DailyCollectShards = 0;
    int WeeklyCollectShards = 0;
    int DailyCollectMagnets = 0;
    int WeeklyCollectMagnets = 0;
    int DailyCollectLocationRewards = 0;
    int WeeklyCollectLocationRewards = 0;
    int DailyOpenLootBoxes = 0;
    int WeeklyOpenLootBoxes = 0;
    int DailyWatchRewardedVideos = 0;
    int WeeklyWatchRewardedVideos = 0;

    // The counter a task of this kind is compared with, or nullptr: FreezeNEnemiesInOneGame has only a
    // daily counter, FreezeNEnemies only a weekly one.
    int* DailyCounter(DailyWeeklyTaskType type);
    const int* DailyCounter(DailyWeeklyTaskType type) const;
    int* WeeklyCounter(DailyWeeklyTaskType type);
    const int* WeeklyCounter(DailyWeeklyTaskType type) const;
    // Every daily (or weekly) counter back to 0.
    void ClearDailyCounters();
    void ClearWeeklyCounters();

    bool operator==(const DailyWeeklyTasksDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(DailyRefreshTime, SkipRefreshTime, CanSkip, WeeklyRefreshTime, ActiveDailyTasks, ActiveWeeklyTasks,
           ActiveDailyTasksProgress, ActiveWeeklyTasksProgress, DailyRewardsStatus, WeeklyRewardsStatus);
        ar(DailyEnemiesKilled, WeeklyEnemiesKilled, DailyEliteEnemiesKilled, WeeklyEliteEnemiesKilled,
           DailyBossesKilled, WeeklyBossesKilled, DailyRangedEnemiesKilled, WeeklyRangedEnemiesKilled,
           DailyEnemiesKilledWithFireDamage, WeeklyEnemiesKilledWithFireDamage,
           DailyEnemiesKilledWithAirStrike, WeeklyEnemiesKilledWithAirStrike, DailyToxicVenomEnemiesKilled,
           WeeklyToxicVenomEnemiesKilled, DailyExplosionEnemiesKilled, WeeklyExplosionEnemiesKilled,
           DailyFreezeEnemiesInOneGame, WeeklyFreezeEnemies, DailyUpgradeWeaponTimes,
           WeeklyUpgradeWeaponTimes, DailyUpgradeWeaponStatsTimes, WeeklyUpgradeWeaponStatsTimes,
           DailyEvolveTimes, WeeklyEvolveTimes, DailyUpgradeAugmentTimes, WeeklyUpgradeAugmentTimes,
           DailyCollectShards, WeeklyCollectShards, DailyCollectMagnets, WeeklyCollectMagnets,
           DailyCollectLocationRewards, WeeklyCollectLocationRewards, DailyOpenLootBoxes, WeeklyOpenLootBoxes,
           DailyWatchRewardedVideos, WeeklyWatchRewardedVideos);
    }
};

} // namespace vexium

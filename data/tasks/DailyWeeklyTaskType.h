#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The kind of a daily or weekly task, which also selects the counters it advances.
enum class DailyWeeklyTaskType {
    KillNEnemies = 0,
    KillNEliteEnemies = 1,
    KillNBosses = 2,
    KillNRangedEnemies = 3,
    KillNEnemiesWithFireDamage = 4,
    KillNEnemiesWithAirStrike = 5,
    KillNEnemiesWithToxicVenom = 6,
    KillNEnemiesWithExplosion = 7,
    FreezeNEnemiesInOneGame = 8,
    FreezeNEnemies = 9,
    UpgradeWeaponNTimes = 10,
    UpgradeWeaponStatsNTimes = 11,
    EvolveNTimes = 12,
    UpgradeAugmentNTimes = 13,
    CollectNShards = 14,
    CollectNMagnets = 15,
    CollectNLocationRewards = 16,
    OpenNLootBoxes = 17,
    WatchNRewardedVideos = 18,
};

template <> struct EnumNames<DailyWeeklyTaskType> {
    static constexpr EnumNameEntry<DailyWeeklyTaskType> entries[] = {
        {DailyWeeklyTaskType::KillNEnemies, "KillNEnemies"},
        {DailyWeeklyTaskType::KillNEliteEnemies, "KillNEliteEnemies"},
        {DailyWeeklyTaskType::KillNBosses, "KillNBosses"},
        {DailyWeeklyTaskType::KillNRangedEnemies, "KillNRangedEnemies"},
        {DailyWeeklyTaskType::KillNEnemiesWithFireDamage, "KillNEnemiesWithFireDamage"},
        {DailyWeeklyTaskType::KillNEnemiesWithAirStrike, "KillNEnemiesWithAirStrike"},
        {DailyWeeklyTaskType::KillNEnemiesWithToxicVenom, "KillNEnemiesWithToxicVenom"},
        {DailyWeeklyTaskType::KillNEnemiesWithExplosion, "KillNEnemiesWithExplosion"},
        {DailyWeeklyTaskType::FreezeNEnemiesInOneGame, "FreezeNEnemiesInOneGame"},
        {DailyWeeklyTaskType::FreezeNEnemies, "FreezeNEnemies"},
        {DailyWeeklyTaskType::UpgradeWeaponNTimes, "UpgradeWeaponNTimes"},
        {DailyWeeklyTaskType::UpgradeWeaponStatsNTimes, "UpgradeWeaponStatsNTimes"},
        {DailyWeeklyTaskType::EvolveNTimes, "EvolveNTimes"},
        {DailyWeeklyTaskType::UpgradeAugmentNTimes, "UpgradeAugmentNTimes"},
        {DailyWeeklyTaskType::CollectNShards, "CollectNShards"},
        {DailyWeeklyTaskType::CollectNMagnets, "CollectNMagnets"},
        {DailyWeeklyTaskType::CollectNLocationRewards, "CollectNLocationRewards"},
        {DailyWeeklyTaskType::OpenNLootBoxes, "OpenNLootBoxes"},
        {DailyWeeklyTaskType::WatchNRewardedVideos, "WatchNRewardedVideos"},
    };
};

} // namespace vexium

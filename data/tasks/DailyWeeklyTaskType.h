#pragma once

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

} // namespace vexium

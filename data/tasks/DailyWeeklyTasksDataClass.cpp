#include "data/tasks/DailyWeeklyTasksDataClass.h"

#include <array>
#include <cstddef>

namespace vexium {

namespace {

using Counter = int DailyWeeklyTasksDataClass::*;

struct CounterPair {
    Counter daily;
    Counter weekly;
};

using Record = DailyWeeklyTasksDataClass;

// By task kind, in the order of DailyWeeklyTaskType.
constexpr std::array<CounterPair, 19> kCounters = {{
    {&Record::DailyEnemiesKilled, &Record::WeeklyEnemiesKilled},
    {&Record::DailyEliteEnemiesKilled, &Record::WeeklyEliteEnemiesKilled},
    {&Record::DailyBossesKilled, &Record::WeeklyBossesKilled},
    {&Record::DailyRangedEnemiesKilled, &Record::WeeklyRangedEnemiesKilled},
    {&Record::DailyEnemiesKilledWithFireDamage, &Record::WeeklyEnemiesKilledWithFireDamage},
    {&Record::DailyEnemiesKilledWithAirStrike, &Record::WeeklyEnemiesKilledWithAirStrike},
    {&Record::DailyToxicVenomEnemiesKilled, &Record::WeeklyToxicVenomEnemiesKilled},
    {&Record::DailyExplosionEnemiesKilled, &Record::WeeklyExplosionEnemiesKilled},
    {&Record::DailyFreezeEnemiesInOneGame, nullptr},
    {nullptr, &Record::WeeklyFreezeEnemies},
    {&Record::DailyUpgradeWeaponTimes, &Record::WeeklyUpgradeWeaponTimes},
    {&Record::DailyUpgradeWeaponStatsTimes, &Record::WeeklyUpgradeWeaponStatsTimes},
    {&Record::DailyEvolveTimes, &Record::WeeklyEvolveTimes},
    {&Record::DailyUpgradeAugmentTimes, &Record::WeeklyUpgradeAugmentTimes},
    {&Record::DailyCollectShards, &Record::WeeklyCollectShards},
    {&Record::DailyCollectMagnets, &Record::WeeklyCollectMagnets},
    {&Record::DailyCollectLocationRewards, &Record::WeeklyCollectLocationRewards},
    {&Record::DailyOpenLootBoxes, &Record::WeeklyOpenLootBoxes},
    {&Record::DailyWatchRewardedVideos, &Record::WeeklyWatchRewardedVideos},
}};

const CounterPair* PairOf(DailyWeeklyTaskType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kCounters.size() ? &kCounters[index] : nullptr;
}

} // namespace

DailyWeeklyTasksDataClass::DailyWeeklyTasksDataClass()
    : DailyRefreshTime(engine::DateTime::MinValue().AddHours(24.0)),
      SkipRefreshTime(engine::DateTime::MinValue().AddHours(4.0)),
      WeeklyRefreshTime(engine::DateTime::MinValue().AddHours(168.0)),
      DailyRewardsStatus(kBarChests, DailyWeeklyTaskStatus::Closed),
      WeeklyRewardsStatus(kBarChests, DailyWeeklyTaskStatus::Closed) {}

int* DailyWeeklyTasksDataClass::DailyCounter(DailyWeeklyTaskType type) {
    const CounterPair* pair = PairOf(type);
    return pair != nullptr && pair->daily != nullptr ? &(this->*(pair->daily)) : nullptr;
}

const int* DailyWeeklyTasksDataClass::DailyCounter(DailyWeeklyTaskType type) const {
    return const_cast<DailyWeeklyTasksDataClass*>(this)->DailyCounter(type);
}

int* DailyWeeklyTasksDataClass::WeeklyCounter(DailyWeeklyTaskType type) {
    const CounterPair* pair = PairOf(type);
    return pair != nullptr && pair->weekly != nullptr ? &(this->*(pair->weekly)) : nullptr;
}

const int* DailyWeeklyTasksDataClass::WeeklyCounter(DailyWeeklyTaskType type) const {
    return const_cast<DailyWeeklyTasksDataClass*>(this)->WeeklyCounter(type);
}

void DailyWeeklyTasksDataClass::ClearDailyCounters() {
    for (const CounterPair& pair : kCounters) {
        if (pair.daily != nullptr) {
            this->*(pair.daily) = 0;
        }
    }
}

void DailyWeeklyTasksDataClass::ClearWeeklyCounters() {
    for (const CounterPair& pair : kCounters) {
        if (pair.weekly != nullptr) {
            this->*(pair.weekly) = 0;
        }
    }
}

} // namespace vexium

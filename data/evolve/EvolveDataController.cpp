#include "data/evolve/EvolveDataController.h"

#include "core/utilities/ArgumentException.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"

#include <algorithm>
#include <limits>

namespace vexium {

namespace {

constexpr DataOwnerFile kEvolveFile{"/EvolveData_", "There is no Evolve data!", "Reset Evolve data complete!",
                                    "No save Evolve data to delete."};

// The field of the record that counts a perk.
template <class Levels> auto& LevelOf(Levels& levels, TreePerks type) {
    switch (type) {
    case TreePerks::Dodge:
        return levels.DodgeLevel;
    case TreePerks::Health:
        return levels.HealthLevel;
    case TreePerks::Armor:
        return levels.ArmorLevel;
    case TreePerks::Speed:
        return levels.SpeedLevel;
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Unknown basic perk");
}

template <class Levels> auto& LevelOf(Levels& levels, TreePerksAdvanced type) {
    switch (type) {
    case TreePerksAdvanced::HealthFromHearts:
        return levels.HealthFromHearts;
    case TreePerksAdvanced::CoinsFromEnemies:
        return levels.CoinsFromEnemies;
    case TreePerksAdvanced::DamageFromRanged:
        return levels.DamageFromRanged;
    case TreePerksAdvanced::XpMultiplier:
        return levels.XpMultiplier;
    case TreePerksAdvanced::AoeDamageReduction:
        return levels.AoeDamageReduction;
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Unknown advanced perk");
}

int Percentage(int level, int multiplier) {
    const long long product = static_cast<long long>(level) * multiplier;
    return static_cast<int>(
        std::clamp<long long>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Entry, class Type> int FirstMultiplier(const std::vector<Entry>& entries, Type type) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [type](const Entry& entry) { return entry.type == type; });
    return found != entries.end() ? found->multiplier : 0;
}

} // namespace

EvolveDataController::EvolveDataController() : DataOwnerComponent(kEvolveFile) {}

void EvolveDataController::SetProgress(const SaveEvolveDataClass& progress) {
    TakeCloudProgress(progress);
}

bool EvolveDataController::IsAcceptableCloudProgress(const SaveEvolveDataClass& progress) const {
    const LevelTreeStatLevels& l = progress.LevelTreeStatLevels;
    const int levels[] = {l.DodgeLevel,       l.ArmorLevel,       l.HealthLevel,
                          l.SpeedLevel,       l.HealthFromHearts, l.CoinsFromEnemies,
                          l.DamageFromRanged, l.XpMultiplier,     l.AoeDamageReduction};
    return progress.UpgradeTimes >= 0 &&
           std::all_of(std::begin(levels), std::end(levels), [](int level) { return level >= 0; });
}

int EvolveDataController::GetPerkLevelByType(TreePerks type) const {
    return LevelOf(Progress().LevelTreeStatLevels, type);
}

int EvolveDataController::GetAdvancedPerkLevelByType(TreePerksAdvanced type) const {
    return LevelOf(Progress().LevelTreeStatLevels, type);
}

EvolveDataController::PerkMultipliers EvolveDataController::GetPerkMultiplier() const {
    const LevelTreeStatLevels& levels = Progress().LevelTreeStatLevels;
    return PerkMultipliers{
        Percentage(levels.DodgeLevel, GetSimpleMultiplierByType(TreePerks::Dodge)),
        Percentage(levels.HealthLevel, GetSimpleMultiplierByType(TreePerks::Health)),
        Percentage(levels.ArmorLevel, GetSimpleMultiplierByType(TreePerks::Armor)),
        Percentage(levels.SpeedLevel, GetSimpleMultiplierByType(TreePerks::Speed)),
    };
}

int EvolveDataController::GetPerkMultiplierByType(TreePerks type) const {
    const int level = GetPerkLevelByType(type);
    const int multiplier = GetSimpleMultiplierByType(type);
    return level == 0 ? multiplier : Percentage(level, multiplier);
}

int EvolveDataController::GetAdvancedPerkMultiplier(TreePerksAdvanced type) const {
    return Percentage(GetAdvancedPerkLevelByType(type), GetAdvancedMultiplierByType(type));
}

int EvolveDataController::GetAdvancedPerkMultiplierByType(TreePerksAdvanced type) const {
    const int level = GetAdvancedPerkLevelByType(type);
    const int multiplier = GetAdvancedMultiplierByType(type);
    return level == 0 ? multiplier : Percentage(level, multiplier);
}

void EvolveDataController::SubmitPerkLevelByType(TreePerks type) {
    CountPurchase(LevelOf(MutableProgress().LevelTreeStatLevels, type));
}

void EvolveDataController::SubmitAdvancedPerkLevelByType(TreePerksAdvanced type) {
    CountPurchase(LevelOf(MutableProgress().LevelTreeStatLevels, type));
}

void EvolveDataController::CountPurchase(int& level) {
    if (level < std::numeric_limits<int>::max()) {
        level += 1;
    }
    SaveEvolveDataClass& progress = MutableProgress();
    if (progress.UpgradeTimes < std::numeric_limits<int>::max()) {
        progress.UpgradeTimes += 1;
    }
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(DailyWeeklyTaskType::EvolveNTimes, 1);
    }
    SaveData();
}

int EvolveDataController::GetSimpleMultiplierByType(TreePerks type) const {
    return configSO_ ? FirstMultiplier(configSO_->statsMultipliers, type) : 0;
}

int EvolveDataController::GetAdvancedMultiplierByType(TreePerksAdvanced type) const {
    return configSO_ ? FirstMultiplier(configSO_->advancedStatsMultipliers, type) : 0;
}

} // namespace vexium

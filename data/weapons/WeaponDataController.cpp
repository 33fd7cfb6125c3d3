#include "data/weapons/WeaponDataController.h"
#include "data/hub/Counters.h"

#include "data/hub/DataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/platform/Log.h"
#include "online/platform/KCustomAnalytics.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

namespace vexium {

namespace {

constexpr DataOwnerFile kWeaponFile{"/WeaponDataController", "There is no Weapon data!",
                                    "Reset Weapon data complete!", "No Weapon data to delete."};

template <class T> std::string NameOf(T value) {
    for (const EnumNameEntry<T>& entry : EnumNames<T>::entries) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

void ReportTask(DailyWeeklyTaskType type, int amount) {
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(type, amount);
    }
}

// The current coins, or nothing when the hub is not in the scene.
std::optional<int> CurrentCoins() {
    const DataController* const hub = DataController::I();
    if (hub == nullptr) {
        return std::nullopt;
    }
    return hub->Progress().CurrentCoinsAmount;
}

} // namespace

WeaponDataController::WeaponDataController() : DataOwnerComponent(kWeaponFile) {}

void WeaponDataController::Awake() {
    DataOwnerComponent::Awake();
    table_ = WeaponDataTable::Load(GetWorld().Assets());
}

void WeaponDataController::LoadData() {
    RequireTable();
    DataOwnerComponent::LoadData();
}

void WeaponDataController::OnProgressRead() {
    SetProgress(Progress(), true);
}

SaveWeaponDataClass WeaponDataController::MakeDefaultProgress() {
    SaveWeaponDataClass progress;
    progress.WeaponList = RequireTable().DefaultWeapons();
    progress.EquippedWeapon = WeaponType::Pistol;
    return progress;
}

bool WeaponDataController::IsAcceptableCloudProgress(const SaveWeaponDataClass& progress) const {
    const std::size_t slotCount = RequireTable().AugmentSlots().size();
    const auto sound = [slotCount](const WeaponVariant& weapon) {
        const bool slotsSound = weapon.AugmentSlots.size() == slotCount &&
                                std::all_of(weapon.AugmentSlots.begin(), weapon.AugmentSlots.end(),
                                            [](AugmentType slot) { return EnumExtensions::IsDefined(slot); });
        const bool statsSound =
            std::all_of(weapon.Stats.begin(), weapon.Stats.end(), [](const WeaponStat& stat) {
                return EnumExtensions::IsDefined(stat.Type) && stat.Level >= 0;
            });
        return weapon.Level >= 0 && weapon.ShardsAmount >= 0 && EnumExtensions::IsDefined(weapon.Tier) &&
               slotsSound && statsSound;
    };
    const std::vector<WeaponVariant>& list = progress.WeaponList;
    const bool equippedListed =
        std::any_of(list.begin(), list.end(), [&progress](const WeaponVariant& weapon) {
            return weapon.Type == progress.EquippedWeapon;
        });
    return equippedListed && std::all_of(list.begin(), list.end(), sound);
}

const WeaponDataTable& WeaponDataController::RequireTable() const {
    if (!table_) {
        // Without the table every saved weapon would look unknown and be dropped at the next save.
        throw std::runtime_error("WeaponDataController: the weapon table \"" +
                                 std::string(WeaponDataTable::kAssetPath) + "\" is not available");
    }
    return *table_;
}

SaveWeaponDataClass WeaponDataController::MatchToDefaults(const SaveWeaponDataClass& saved) const {
    const WeaponDataTable& table = RequireTable();
    SaveWeaponDataClass matched;
    matched.EquippedWeapon = saved.EquippedWeapon;
    std::set<WeaponType> taken;
    for (const WeaponVariant& entry : saved.WeaponList) {
        if (table.FindDefaultWeapon(entry.Type) == nullptr || !taken.insert(entry.Type).second) {
            continue;
        }
        WeaponVariant weapon = entry;
        // Records written before a locked weapon's first shard unlocked it.
        if (weapon.Level == 0 && weapon.ShardsAmount >= 1) {
            weapon.Level = 1;
            weapon.ShardsAmount -= 1;
        }
        matched.WeaponList.push_back(std::move(weapon));
    }
    for (const WeaponVariant& weapon : table.DefaultWeapons()) {
        if (!taken.contains(weapon.Type)) {
            matched.WeaponList.push_back(weapon);
        }
    }
    return matched;
}

void WeaponDataController::SetProgress(const SaveWeaponDataClass& progress, bool isLocal) {
    if (!table_) {
        engine::Log::Error("WeaponDataController: a record was not taken, the weapon table is not available");
        return;
    }
    SaveWeaponDataClass matched = MatchToDefaults(progress);
    if (!isLocal) {
        TakeCloudProgress(matched);
        return;
    }
    MutableProgress() = std::move(matched);
    SaveData();
}

std::optional<std::size_t> WeaponDataController::FindWeapon(WeaponType type) const {
    const std::vector<WeaponVariant>& list = Progress().WeaponList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [type](const WeaponVariant& weapon) { return weapon.Type == type; });
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

WeaponVariant WeaponDataController::GetEquippedWeapon() const {
    return GetWeaponByType(Progress().EquippedWeapon);
}

WeaponVariant WeaponDataController::GetWeaponByType(WeaponType type) const {
    const std::optional<std::size_t> index = FindWeapon(type);
    return index ? Progress().WeaponList[*index] : WeaponVariant{};
}

void WeaponDataController::EquipWeapon(WeaponType type) {
    if (!FindWeapon(type)) {
        return;
    }
    MutableProgress().EquippedWeapon = type;
    KCustomAnalytics::EventLog("weapon_" + NameOf(type) + "_equipped");
    SaveData();
}

std::string WeaponDataController::GetWeaponSpriteByType(WeaponType type) const {
    if (!weaponSpritesSO_) {
        return {};
    }
    for (const WeaponSprite& sprite : weaponSpritesSO_->weaponSprites) {
        if (sprite.type == type) {
            return sprite.image;
        }
    }
    return {};
}

std::shared_ptr<WeaponSO> WeaponDataController::GetWeaponSOByType(WeaponType type) const {
    if (!weaponWeaponSO_) {
        return nullptr;
    }
    for (const WeaponsSO& row : weaponWeaponSO_->weaponSO) {
        if (row.type == type) {
            return row.weapon;
        }
    }
    return nullptr;
}

void WeaponDataController::EquipAugment(int slotIndex, AugmentType augment) {
    const std::optional<std::size_t> index = FindWeapon(Progress().EquippedWeapon);
    if (!index || slotIndex < 0) {
        return;
    }
    std::vector<AugmentType>& slots = MutableProgress().WeaponList[*index].AugmentSlots;
    if (static_cast<std::size_t>(slotIndex) >= slots.size()) {
        return;
    }
    slots[static_cast<std::size_t>(slotIndex)] = augment;
    SaveData();
    if (IsAugment(augment)) {
        KCustomAnalytics::EventLog("augment_" + NameOf(augment) + "_equipped");
    }
}

std::vector<AugmentType> WeaponDataController::GetEquippedAugments() const {
    return GetEquippedWeapon().AugmentSlots;
}

void WeaponDataController::WeaponEvolved(WeaponType w, int requiredShards, bool isDecrease) {
    const std::optional<std::size_t> index = FindWeapon(w);
    if (!index) {
        return;
    }
    const WeaponDataTable& table = RequireTable();
    WeaponVariant& weapon = MutableProgress().WeaponList[*index];
    if (!isDecrease) {
        ReportTask(DailyWeeklyTaskType::UpgradeWeaponNTimes, 1);
        weapon.Level = AddClamped(weapon.Level, 1);
    } else {
        weapon.Level = std::max(0, weapon.Level - 1);
    }
    const int level = weapon.Level;
    if (const std::optional<int> slot = table.SlotOpenedAtLevel(level);
        slot && static_cast<std::size_t>(*slot) < weapon.AugmentSlots.size()) {
        weapon.AugmentSlots[static_cast<std::size_t>(*slot)] = AugmentType::None;
    }
    weapon.ShardsAmount =
        std::max(0, AddClamped(weapon.ShardsAmount, -static_cast<long long>(requiredShards)));
    if (table.IsStatLevel(level)) {
        // Copied: every upgrade saves, and the list is read afresh each time.
        const std::vector<WeaponStat> stats = weapon.Stats;
        for (const WeaponStat& stat : stats) {
            UpdateStat(stat, w);
        }
    }
    KCustomAnalytics::EventLog("weapon_" + NameOf(w) + "_evolved");
    SaveData();
}

void WeaponDataController::WeaponEvolvedByLevel(WeaponType w, int amount, bool isSilent) {
    const std::optional<std::size_t> index = FindWeapon(w);
    if (!index) {
        return;
    }
    const WeaponDataTable& table = RequireTable();
    const int oldLevel = Progress().WeaponList[*index].Level;
    const int newLevel = AddClamped(oldLevel, amount);
    ReportTask(DailyWeeklyTaskType::UpgradeWeaponNTimes, amount);
    {
        std::vector<AugmentType>& slots = MutableProgress().WeaponList[*index].AugmentSlots;
        for (const WeaponDataTable::SlotOpening& opening : table.SlotOpenings()) {
            const auto slot = static_cast<std::size_t>(opening.slot);
            if (opening.level <= newLevel && slot < slots.size() && slots[slot] == AugmentType::Closed) {
                slots[slot] = AugmentType::None;
            }
        }
    }
    for (long long level = static_cast<long long>(oldLevel) + 1; level <= newLevel; ++level) {
        if (!table.IsStatLevel(static_cast<int>(level))) {
            continue;
        }
        const std::vector<WeaponStat> stats = Progress().WeaponList[*index].Stats;
        for (const WeaponStat& stat : stats) {
            UpdateStat(stat, w);
        }
    }
    WeaponVariant& weapon = MutableProgress().WeaponList[*index];
    weapon.Level = newLevel;
    if (!isSilent) {
        RaiseShardsChanged(weapon.ShardsAmount);
    }
    KCustomAnalytics::EventLog("weapon_" + NameOf(w) + "_evolved");
    SaveData();
}

WeaponStat WeaponDataController::UpdateStat(const WeaponStat& stat, WeaponType weaponType) {
    const std::optional<std::size_t> index = FindWeapon(weaponType);
    if (!index) {
        return stat;
    }
    std::vector<WeaponStat>& stats = MutableProgress().WeaponList[*index].Stats;
    const auto found = std::find_if(stats.begin(), stats.end(),
                                    [&stat](const WeaponStat& own) { return own.Type == stat.Type; });
    if (found == stats.end()) {
        return stat;
    }
    found->Level = AddClamped(found->Level, 1);
    const WeaponStat updated = *found;
    ReportTask(DailyWeeklyTaskType::UpgradeWeaponStatsNTimes, 1);
    SaveData();
    return updated;
}

void WeaponDataController::AddWeaponShard(WeaponType type, int amount, bool silent) {
    const std::optional<std::size_t> index = FindWeapon(type);
    if (!index) {
        return;
    }
    WeaponVariant& weapon = MutableProgress().WeaponList[*index];
    const int total = AddClamped(weapon.ShardsAmount, amount);
    if (total < 0) {
        weapon.ShardsAmount = 0;
    } else if (weapon.Level >= 1) {
        weapon.ShardsAmount = total;
    } else if (total >= 1) {
        weapon.Level = 1;
        weapon.ShardsAmount = total - 1;
    }
    const int shards = weapon.ShardsAmount;
    if (!silent) {
        RaiseShardsChanged(shards);
    }
    if (amount >= 1) {
        ReportTask(DailyWeeklyTaskType::CollectNShards, amount);
    }
    SaveData();
}

bool WeaponDataController::IsAtLeastOneWeaponAvailableToEvolve() const {
    const std::optional<int> coins = CurrentCoins();
    const DataController* const hub = DataController::I();
    if (!table_ || !coins || hub == nullptr || !hub->GetEconomySO()) {
        return false;
    }
    const long long factor = hub->GetEconomySO()->weaponEvolveCoinsPriceMultiplier;
    return std::any_of(Progress().WeaponList.begin(), Progress().WeaponList.end(),
                       [&](const WeaponVariant& weapon) {
                           return weapon.ShardsAmount >= table_->EvolveShardsPrice(weapon.Level) &&
                                  *coins >= factor * (static_cast<long long>(weapon.Level) + 1);
                       });
}

bool WeaponDataController::AnyStatPasses(const WeaponVariant& weapon, int coins) const {
    if (!table_ || !statPriceMultiplier_) {
        return false;
    }
    return std::any_of(weapon.Stats.begin(), weapon.Stats.end(), [&](const WeaponStat& stat) {
        const WeaponDataTable::StatBadgeRule* const rule = table_->FindStatBadgeRule(stat.Type);
        if (rule == nullptr || weapon.Level < rule->minWeaponLevel ||
            (rule->maxStatLevel && stat.Level > *rule->maxStatLevel)) {
            return false;
        }
        const std::optional<int> multiplier = statPriceMultiplier_(weapon.Type);
        if (!multiplier) {
            return false;
        }
        const long long price =
            static_cast<long long>(*multiplier) * (static_cast<long long>(stat.Level) + 1);
        return coins >= price - table_->StatBadgeCoinsBelowPrice();
    });
}

bool WeaponDataController::IsAtLeasOneWeaponStatAvailableToUpgrade() const {
    const std::optional<int> coins = CurrentCoins();
    if (!coins) {
        return false;
    }
    return std::any_of(Progress().WeaponList.begin(), Progress().WeaponList.end(),
                       [&](const WeaponVariant& weapon) { return AnyStatPasses(weapon, *coins); });
}

bool WeaponDataController::IsAtLeastWeaponStatAvailableToUpgrade(WeaponType type) const {
    const std::optional<int> coins = CurrentCoins();
    const std::optional<std::size_t> index = FindWeapon(type);
    return coins && index && AnyStatPasses(Progress().WeaponList[*index], *coins);
}

void WeaponDataController::RaiseShardsChanged(int shards) const {
    if (onShardsValueChangedChannel_) {
        onShardsValueChangedChannel_->RaiseEvent(shards);
    }
}

} // namespace vexium

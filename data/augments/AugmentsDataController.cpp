#include "data/augments/AugmentsDataController.h"

#include "data/augments/ShopCardSO.h"
#include "data/augments/StatsByAugmentSO.h"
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

constexpr DataOwnerFile kAugmentFile{"/AugmentDataController", "There is no Augment data!",
                                     "Reset Augment data complete!", "No Augment data to delete."};

std::string NameOf(AugmentType type) {
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

void ReportTask(DailyWeeklyTaskType type, int amount) {
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(type, amount);
    }
}

} // namespace

AugmentsDataController::AugmentsDataController() : DataOwnerComponent(kAugmentFile) {}

void AugmentsDataController::Awake() {
    DataOwnerComponent::Awake();
    table_ = AugmentDataTable::Load(GetWorld().Assets());
}

const AugmentDataTable& AugmentsDataController::RequireTable() const {
    if (!table_) {
        throw std::runtime_error("AugmentsDataController: the augment table \"" +
                                 std::string(AugmentDataTable::kAssetPath) + "\" is not available");
    }
    return *table_;
}

void AugmentsDataController::Initialize() {
    variantsDict_.clear();
    for (const AugmentVariant& augment : RequireTable().DefaultAugments()) {
        variantsDict_.insert_or_assign(augment.Type, augment);
    }
}

void AugmentsDataController::LoadData() {
    if (variantsDict_.empty()) {
        // Without the definitions every saved augment would look unknown and be dropped at the next
        // save.
        throw std::runtime_error("AugmentsDataController: Initialize must run before LoadData");
    }
    DataOwnerComponent::LoadData();
}

void AugmentsDataController::OnProgressRead() {
    SetProgress(Progress(), true);
}

SaveAugmentDataClass AugmentsDataController::MakeDefaultProgress() {
    return SaveAugmentDataClass{RequireTable().DefaultAugments()};
}

bool AugmentsDataController::IsAcceptableCloudProgress(const SaveAugmentDataClass& progress) const {
    return std::all_of(progress.AugmentsList.begin(), progress.AugmentsList.end(),
                       [](const AugmentVariant& augment) { return augment.Level >= 0; });
}

SaveAugmentDataClass AugmentsDataController::MatchToDefinitions(const SaveAugmentDataClass& saved) const {
    SaveAugmentDataClass matched;
    std::set<AugmentType> taken;
    for (const AugmentVariant& entry : saved.AugmentsList) {
        const auto definition = variantsDict_.find(entry.Type);
        if (definition == variantsDict_.end() || !taken.insert(entry.Type).second) {
            continue;
        }
        AugmentVariant augment = definition->second;
        augment.Level = entry.Level;
        augment.ShardsAmount = entry.ShardsAmount;
        // Records written before a locked augment's first shard unlocked it in the grid.
        if (augment.Level == 0 && augment.ShardsAmount >= 1) {
            augment.Level = 1;
            augment.ShardsAmount -= 1;
        }
        // Rewards used to raise augments past their maximum.
        augment.Level = std::min(augment.Level, augment.MaxLevel);
        matched.AugmentsList.push_back(std::move(augment));
    }
    for (const AugmentVariant& augment : RequireTable().DefaultAugments()) {
        if (!taken.contains(augment.Type)) {
            matched.AugmentsList.push_back(augment);
        }
    }
    return matched;
}

void AugmentsDataController::SetProgress(const SaveAugmentDataClass& progress, bool isLocal) {
    if (variantsDict_.empty() || !table_) {
        engine::Log::Error("AugmentsDataController: a record was not taken, the augment definitions are not "
                           "initialised");
        return;
    }
    SaveAugmentDataClass matched = MatchToDefinitions(progress);
    if (!isLocal) {
        TakeCloudProgress(matched);
        return;
    }
    MutableProgress() = std::move(matched);
    SaveData();
}

std::optional<std::size_t> AugmentsDataController::FindAugment(AugmentType type) const {
    const std::vector<AugmentVariant>& list = Progress().AugmentsList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [type](const AugmentVariant& augment) { return augment.Type == type; });
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

AugmentVariant AugmentsDataController::GetAugmentByType(AugmentType type) const {
    const std::optional<std::size_t> index = FindAugment(type);
    return index ? Progress().AugmentsList[*index] : AugmentVariant{};
}

std::string AugmentsDataController::GetAugmentSpriteByType(AugmentType type) const {
    if (!augmentSpritesSO_) {
        return {};
    }
    for (const AugmentSprite& sprite : augmentSpritesSO_->augmentsSprites) {
        if (sprite.type == type) {
            return sprite.image;
        }
    }
    return {};
}

AugmentRarityView AugmentsDataController::GetAugmentRarityView(ItemTier itemTier) const {
    if (!augmentsRaritySprites_) {
        return {};
    }
    return augmentsRaritySprites_->Item(itemTier);
}

std::string AugmentsDataController::GetAugmentClassSprite(AugmentClass itemTier) const {
    if (!augmentsClassSprites_) {
        return {};
    }
    return augmentsClassSprites_->Item(itemTier);
}

void AugmentsDataController::AugmentEvolved(AugmentType a, int requiredShards, bool isDecrease) {
    const std::optional<std::size_t> index = FindAugment(a);
    if (!index) {
        return;
    }
    AugmentVariant& augment = MutableProgress().AugmentsList[*index];
    if (!isDecrease) {
        if (augment.Level >= augment.MaxLevel) {
            engine::Log::Warning("Augment " + NameOf(a) + " is at its maximum level " +
                                 std::to_string(augment.MaxLevel) + " and was not evolved");
            return;
        }
        ReportTask(DailyWeeklyTaskType::UpgradeAugmentNTimes, 1);
        augment.Level += 1;
    } else {
        augment.Level = std::max(0, augment.Level - 1);
    }
    augment.ShardsAmount =
        std::max(0, AddClamped(augment.ShardsAmount, -static_cast<long long>(requiredShards)));
    KCustomAnalytics::EventLog("augment_" + NameOf(a) + "_evolved");
    SaveData();
}

void AugmentsDataController::AugmentEvolvedByLevel(AugmentType a, int byLevel, bool silent) {
    const std::optional<std::size_t> index = FindAugment(a);
    if (!index) {
        return;
    }
    AugmentVariant& augment = MutableProgress().AugmentsList[*index];
    const int oldLevel = augment.Level;
    const int newLevel = std::min(AddClamped(oldLevel, byLevel), std::max(oldLevel, augment.MaxLevel));
    ReportTask(DailyWeeklyTaskType::UpgradeAugmentNTimes, newLevel - oldLevel);
    augment.Level = newLevel;
    if (!silent) {
        RaiseShardsChanged(augment.ShardsAmount);
    }
    SaveData();
}

bool AugmentsDataController::AddAugmentShard(AugmentType type, int amount, bool silent) {
    std::optional<std::size_t> index = FindAugment(type);
    if (!index) {
        const auto definition = variantsDict_.find(type);
        if (definition == variantsDict_.end()) {
            return false;
        }
        MutableProgress().AugmentsList.push_back(definition->second);
        index = Progress().AugmentsList.size() - 1;
    }
    AugmentVariant& augment = MutableProgress().AugmentsList[*index];
    augment.ShardsAmount = AddClamped(augment.ShardsAmount, amount);
    if (!silent) {
        RaiseShardsChanged(augment.ShardsAmount);
    }
    if (amount >= 1) {
        ReportTask(DailyWeeklyTaskType::CollectNShards, amount);
    }
    SaveData();
    return true;
}

void AugmentsDataController::UnlockAugment(AugmentType type) {
    const std::optional<std::size_t> index = FindAugment(type);
    if (!index) {
        return;
    }
    AugmentVariant& augment = MutableProgress().AugmentsList[*index];
    augment.Level = 1;
    augment.ShardsAmount = AddClamped(augment.ShardsAmount, -1);
    SaveData();
}

bool AugmentsDataController::IsAtLeastOneAugmentAvailableToEvolve() const {
    const DataController* const hub = DataController::I();
    if (!table_ || hub == nullptr || !hub->GetEconomySO()) {
        return false;
    }
    const long long coins = hub->Progress().CurrentCoinsAmount;
    const long long factor = hub->GetEconomySO()->augmentEvolveCoinsPriceMultiplier;
    const std::vector<AugmentVariant>& list = Progress().AugmentsList;
    return std::any_of(list.begin(), list.end(), [&](const AugmentVariant& augment) {
        return augment.Level < augment.MaxLevel &&
               augment.ShardsAmount >= table_->EvolveShardsPrice(augment.Level) &&
               coins >= factor * (static_cast<long long>(augment.Level) + 1);
    });
}

void AugmentsDataController::RaiseShardsChanged(int shards) const {
    if (onShardsValueChangedChannel_) {
        onShardsValueChangedChannel_->RaiseEvent(shards);
    }
}

std::shared_ptr<const ShopCardSO> AugmentsDataController::GetCardByAugmentType(AugmentType type) const {
    return statsByAugment_ ? statsByAugment_->GetShopCard(type) : nullptr;
}

} // namespace vexium

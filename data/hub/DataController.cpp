#include "data/hub/DataController.h"
#include "data/hub/Counters.h"

#include "core/events/PubSubService.h"
#include "core/saving/RunCredit.h"
#include "core/utilities/ArgumentException.h"
#include "data/augments/AugmentsDataController.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/hub/DeviceMusicStatusChangedEvent.h"
#include "data/hub/DevicePreferenceKeys.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

namespace vexium {

namespace {

constexpr DataOwnerFile kMainFile{"/DataController", "There is no Main data!", "Reset Main data complete!",
                                  "No Main data to delete."};

constexpr int kCoinsByAdAttempts = 5;
constexpr double kCoinsAdRefreshHours = 6.0;
constexpr int kPiggyBankCap = 460;
// Before the piggy bank's first level it holds a little more.
constexpr int kPiggyBankCapAtLevelZero = 500;

// Runs one step of the boot load on the owner in use; a failure is logged and stays inside.
template <class Owner, class Step> bool RunLoadStep(Step&& step) {
    Owner* const owner = Owner::I();
    if (owner == nullptr) {
        engine::Log::Error("DataController -> Exception " + engine::ShortTypeName(typeid(Owner)) +
                           " is not in the scene");
        return false;
    }
    try {
        step(*owner);
        return true;
    } catch (const std::exception& exception) {
        engine::Log::Error(std::string("DataController -> Exception ") + exception.what());
    } catch (...) {
        engine::Log::Error("DataController -> Exception (unknown)");
    }
    return false;
}

// Saves cut off by a crash between writing and renaming leave temporary files; nothing writes yet at
// boot, so every one of them is stale.
void RemoveStaleSaveTemporaries() {
    const DataController* const hub = DataController::I();
    if (hub == nullptr) {
        return;
    }
    const engine::DataFolder& folder = hub->GetWorld().Data();
    for (const std::string& name : AuthConnectionProvider::SaveFileNamesOfBothSets()) {
        folder.RemoveStaleTemporaries(name);
    }
    folder.RemoveStaleTemporaries(AuthSaveLoadService::kAuthSavePath);
}

// A run's end that a crash cut off is saved whole before any record is read.
void FinishInterruptedRunCredit() {
    if (const DataController* const hub = DataController::I()) {
        RunCredit::Current().FinishInterrupted(hub->GetWorld().Data());
    }
}

} // namespace

DataController::DataController() : DataOwnerComponent(kMainFile) {}

void DataController::LoadDataSync() {
    RemoveStaleSaveTemporaries();
    FinishInterruptedRunCredit();
    // Each owner loads in its own guard, so one that fails leaves the others to read their files
    // instead of holding blank records that a later change would write over intact files.
    const bool augmentsReady = RunLoadStep<AugmentsDataController>([](auto& owner) { owner.Initialize(); });
    RunLoadStep<DataController>([](auto& owner) { owner.LoadData(); });
    if (augmentsReady) {
        RunLoadStep<AugmentsDataController>([](auto& owner) { owner.LoadData(); });
    }
    RunLoadStep<EnergyDataController>([](auto& owner) { owner.LoadData(); });
    RunLoadStep<WeaponDataController>([](auto& owner) { owner.LoadData(); });
    RunLoadStep<StoreDataController>([](auto& owner) { owner.LoadData(); });
    RunLoadStep<EvolveDataController>([](auto& owner) { owner.LoadData(); });
    RunLoadStep<DailyWeeklyTasksDataController>([](auto& owner) { owner.LoadData(); });
    RunLoadStep<MonthlyLoginDataController>([](auto& owner) { owner.LoadData(); });
}

void DataController::LoadData() {
    DataOwnerComponent::LoadData();
    ReadDeviceSettings();
}

void DataController::SetProgress(const SaveDataClass& progress) {
    TakeCloudProgress(progress);
}

void DataController::CoinsRewarded(int amount, bool isSilent) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentCoinsAmount = AddClamped(progress.CurrentCoinsAmount, amount);
    progress.TotalCoinsAmount = AddClamped(progress.TotalCoinsAmount, amount);
    if (!isSilent) {
        Raise(onCoinsValueChangedChannel_, progress.CurrentCoinsAmount);
    }
    SaveData();
}

void DataController::CoinsSpend(int amount) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentCoinsAmount = SpendFloored(progress.CurrentCoinsAmount, amount);
    Raise(onCoinsValueChangedChannel_, progress.CurrentCoinsAmount);
    SaveData();
}

void DataController::GemsRewarded(int amount, bool isSilent) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentGemsAmount = AddClamped(progress.CurrentGemsAmount, amount);
    progress.TotalGemsAmount = AddClamped(progress.TotalGemsAmount, amount);
    if (!isSilent) {
        Raise(onGemsValueChangedChannel_, progress.CurrentGemsAmount);
    }
    SaveData();
}

void DataController::GemsSpend(int amount) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentGemsAmount = SpendFloored(progress.CurrentGemsAmount, amount);
    Raise(onGemsValueChangedChannel_, progress.CurrentGemsAmount);
    SaveData();
}

void DataController::VexiumsRewarded(int amount, bool silent) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentVexiumsAmount = AddClamped(progress.CurrentVexiumsAmount, amount);
    progress.TotalVexiumsAmount = AddClamped(progress.TotalVexiumsAmount, amount);
    if (!silent) {
        Raise(onVexiumsValueChangedChannel_, progress.CurrentVexiumsAmount);
    }
    SaveData();
}

void DataController::VexiumsSpend(int amount) {
    SaveDataClass& progress = MutableProgress();
    progress.CurrentVexiumsAmount = SpendFloored(progress.CurrentVexiumsAmount, amount);
    Raise(onVexiumsValueChangedChannel_, progress.CurrentVexiumsAmount);
    SaveData();
}

void DataController::SetBestScore(int score) {
    SaveDataClass& progress = MutableProgress();
    progress.BestScore = std::max(progress.BestScore, score);
    SaveData();
}

void DataController::SubmitNewRunPerformed() {
    SaveDataClass& progress = MutableProgress();
    progress.TotalRunsPerformed = AddClamped(progress.TotalRunsPerformed, 1);
}

void DataController::SubmitChapterChestClaimed() {
    SaveDataClass& progress = MutableProgress();
    progress.ClaimedChestChapters = AddClamped(progress.ClaimedChestChapters, 1);
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(DailyWeeklyTaskType::CollectNLocationRewards, 1);
    }
    SaveData();
}

void DataController::SaveAdWatched(RewardedAdPlacements adType) {
    SaveDataClass& progress = MutableProgress();
    int* counter = nullptr;
    switch (adType) {
    case RewardedAdPlacements::KRvLabBox:
        counter = &progress.RvLabBox;
        break;
    case RewardedAdPlacements::KRvSecretBox:
        counter = &progress.RvSecretBox;
        break;
    case RewardedAdPlacements::KEnergyRefill:
        counter = &progress.RvEnergyRefill;
        break;
    case RewardedAdPlacements::KRvShopCoins:
        counter = &progress.RvShopCoins;
        break;
    case RewardedAdPlacements::KRvRevive:
        counter = &progress.RvRevive;
        break;
    case RewardedAdPlacements::KRvLuckyTrain:
        counter = &progress.RvLuckyTrain;
        break;
    case RewardedAdPlacements::KRvRefreshCards:
        counter = &progress.RvRefreshCards;
        break;
    case RewardedAdPlacements::KRvSkipDailyWeeklyTask:
        counter = &progress.RvSkipDailyWeeklyTask;
        break;
    case RewardedAdPlacements::KRvRerollGachaBox:
        counter = &progress.RvRerollGachaBox;
        break;
    case RewardedAdPlacements::KRvMonthlyLogin:
        counter = &progress.RvMonthlyLogin;
        break;
    case RewardedAdPlacements::KRvDailyShop:
        counter = &progress.KRvDailyShop;
        break;
    case RewardedAdPlacements::KRvDoubleReward:
        counter = &progress.KRvDoubleReward;
        break;
    }
    if (counter == nullptr) {
        throw ArgumentOutOfRangeException("adType", static_cast<long long>(adType),
                                          "Unknown rewarded ad placement");
    }
    *counter = AddClamped(*counter, 1);
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(DailyWeeklyTaskType::WatchNRewardedVideos, 1);
    }
    SaveData();
}

void DataController::IncreaseTotalRewardedVideosWatched() {
    SaveDataClass& progress = MutableProgress();
    progress.TotalRewardedVideosWatched = AddClamped(progress.TotalRewardedVideosWatched, 1);
    SaveData();
}

void DataController::IncreaseTotalInterstitialVideosWatched() {
    SaveDataClass& progress = MutableProgress();
    progress.TotalInterstitialVideosWatched = AddClamped(progress.TotalInterstitialVideosWatched, 1);
    SaveData();
}

void DataController::CheckCoinsAdRefreshTime() {
    const engine::DateTime now = Now();
    SaveDataClass& progress = MutableProgress();
    if (now <= progress.CoinsRefreshAttemptsTime) {
        return;
    }
    progress.CoinsByAdAttempts = kCoinsByAdAttempts;
    progress.CoinsRefreshAttemptsTime = now.AddHours(kCoinsAdRefreshHours);
    SaveData();
}

void DataController::ReduceCoinAttemptsByAd() {
    SaveDataClass& progress = MutableProgress();
    progress.CoinsByAdAttempts = SpendFloored(progress.CoinsByAdAttempts, 1);
    SaveData();
}

int DataController::CurrentGems() {
    const DataController* const hub = I();
    return hub != nullptr ? hub->Progress().CurrentGemsAmount : 0;
}

void DataController::IncreasePiggyBankCurrentAmount(int amount) {
    SaveDataClass& progress = MutableProgress();
    progress.PiggyBankCurrentAmount = AddClamped(progress.PiggyBankCurrentAmount, amount);
    const int cap = progress.PiggyBankLevel != 0 ? kPiggyBankCap : kPiggyBankCapAtLevelZero;
    if (progress.PiggyBankCurrentAmount > cap) {
        progress.PiggyBankCurrentAmount = cap;
        ArmPiggyBankRefresh();
    } else if (progress.PiggyBankCurrentAmount >= PiggyBankThreshold) {
        ArmPiggyBankRefresh();
    }
    SaveData();
}

void DataController::IncreasePiggyBankLevel() {
    SaveDataClass& progress = MutableProgress();
    progress.PiggyBankLevel = AddClamped(progress.PiggyBankLevel, 1);
    progress.PiggyBankCurrentAmount = PiggyBankStartAmount;
    SaveData();
}

void DataController::StartPiggyBank() {
    const SaveDataClass& progress = Progress();
    if (progress.PiggyBankLevel != 0 && progress.PiggyBankCurrentAmount != 0) {
        return;
    }
    SaveDataClass& changed = MutableProgress();
    if (changed.PiggyBankLevel == 0) {
        changed.PiggyBankLevel = 1;
    }
    if (changed.PiggyBankCurrentAmount == 0) {
        changed.PiggyBankCurrentAmount = PiggyBankStartAmount;
    }
    SaveData();
}

void DataController::RefreshPiggyBank() {
    MutableProgress().PiggyBankCurrentAmount = PiggyBankStartAmount;
    ArmPiggyBankRefresh();
    SaveData();
}

void DataController::ChangeDeviceMusicStatus() {
    musicStatus_ = ToggleDeviceSetting(DevicePreferenceKeys::MusicStatus, musicStatus_);
    PubSubService::Publish(DeviceMusicStatusChangedEvent{});
}

void DataController::ChangeDeviceSfxStatus() {
    sfxStatus_ = ToggleDeviceSetting(DevicePreferenceKeys::SfxStatus, sfxStatus_);
}

void DataController::ChangeDeviceVibrationStatus() {
    vibrationStatus_ = ToggleDeviceSetting(DevicePreferenceKeys::VibrationStatus, vibrationStatus_);
}

void DataController::ChangeDeviceJoystickStatus() {
    joystickStatus_ = ToggleDeviceSetting(DevicePreferenceKeys::JoystickStatus, joystickStatus_);
}

SaveDataClass DataController::MakeDefaultProgress() {
    const engine::DateTime now = Now();
    SaveDataClass progress;
    progress.CoinsByAdAttempts = kCoinsByAdAttempts;
    progress.CoinsRefreshAttemptsTime = now.AddHours(kCoinsAdRefreshHours);
    progress.PiggyBankLevel = 1;
    progress.PiggyBankCurrentAmount = PiggyBankStartAmount;
    progress.PiggyBankRefreshTime = now.AddDays(1.0);
    return progress;
}

bool DataController::IsAcceptableCloudProgress(const SaveDataClass& progress) const {
    const int counts[] = {progress.TotalRunsPerformed,
                          progress.CurrentCoinsAmount,
                          progress.TotalCoinsAmount,
                          progress.CurrentGemsAmount,
                          progress.TotalGemsAmount,
                          progress.CurrentVexiumsAmount,
                          progress.TotalVexiumsAmount,
                          progress.BestScore,
                          progress.CoinsByAdAttempts,
                          progress.ClaimedChestChapters,
                          progress.RvLabBox,
                          progress.RvSecretBox,
                          progress.RvEnergyRefill,
                          progress.RvShopCoins,
                          progress.RvRevive,
                          progress.RvLuckyTrain,
                          progress.RvRefreshCards,
                          progress.RvSkipDailyWeeklyTask,
                          progress.RvRerollGachaBox,
                          progress.RvMonthlyLogin,
                          progress.KRvDailyShop,
                          progress.KRvDoubleReward,
                          progress.PiggyBankLevel,
                          progress.PiggyBankCurrentAmount,
                          progress.TotalRewardedVideosWatched,
                          progress.TotalInterstitialVideosWatched};
    const bool noneNegative =
        std::all_of(std::begin(counts), std::end(counts), [](int count) { return count >= 0; });
    // No rule of the game goes past these, so a larger value is a broken copy.
    return noneNegative && progress.CoinsByAdAttempts <= kCoinsByAdAttempts &&
           progress.PiggyBankCurrentAmount <= kPiggyBankCapAtLevelZero;
}

void DataController::ReadDeviceSettings() {
    const engine::PreferenceStore& prefs = GetWorld().Prefs();
    musicStatus_ = prefs.GetInt(DevicePreferenceKeys::MusicStatus, 1) == 1;
    sfxStatus_ = prefs.GetInt(DevicePreferenceKeys::SfxStatus, 1) == 1;
    joystickStatus_ = prefs.GetInt(DevicePreferenceKeys::JoystickStatus, 1) == 1;
    vibrationStatus_ = prefs.GetInt(DevicePreferenceKeys::VibrationStatus, 1) == 1;
}

bool DataController::ToggleDeviceSetting(std::string_view key, bool current) {
    GetWorld().Prefs().SetInt(key, current ? 0 : 1);
    return !current;
}

void DataController::ArmPiggyBankRefresh() {
    MutableProgress().PiggyBankRefreshTime = Now().AddDays(1.0);
}

engine::DateTime DataController::Now() const {
    return GetWorld().Clock().Now();
}

} // namespace vexium

#include "data/store/StoreDataController.h"
#include "data/hub/Counters.h"

#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vexium {

namespace {

constexpr DataOwnerFile kShopFile{"/ShopDataController", "There is no Shop data!",
                                  "Reset Shop data complete!", "No Shop data to delete."};

constexpr double kLabAdHours = 24.0;
constexpr double kSecretAdHours = 72.0;
constexpr double kSpecialOfferHours = 12.0;
constexpr double kExperienceBoostHours = 1.0;
constexpr double kDailyShopHours = 24.0;
// What the key channels carry after a gain: a counter display reads any negative value as one.
constexpr int kKeysGained = -1;

} // namespace

StoreDataController::StoreDataController() : DataOwnerComponent(kShopFile) {}

void StoreDataController::SetProgress(const SaveShopDataClass& progress) {
    TakeCloudProgress(progress);
}

void StoreDataController::LabKeysRewarded(int amount, bool silent) {
    SaveShopDataClass& progress = MutableProgress();
    progress.CurrentLabKeys = AddClamped(progress.CurrentLabKeys, amount);
    progress.TotalLabKeys = AddClamped(progress.TotalLabKeys, amount);
    if (!silent) {
        Raise(onLabKeyValueChangedChannel_, kKeysGained);
    }
    SaveData();
}

void StoreDataController::SecretKeysRewarded(int amount, bool silent) {
    SaveShopDataClass& progress = MutableProgress();
    progress.CurrentSecretKeys = AddClamped(progress.CurrentSecretKeys, amount);
    progress.TotalSecretKeys = AddClamped(progress.TotalSecretKeys, amount);
    if (!silent) {
        Raise(onSecretKeyValueChangedChannel_, kKeysGained);
    }
    SaveData();
}

void StoreDataController::LabKeysSpend(int amount) {
    SaveShopDataClass& progress = MutableProgress();
    progress.CurrentLabKeys = SpendFloored(progress.CurrentLabKeys, amount);
    SaveData();
}

void StoreDataController::SecretKeysSpend(int amount) {
    SaveShopDataClass& progress = MutableProgress();
    progress.CurrentSecretKeys = SpendFloored(progress.CurrentSecretKeys, amount);
    SaveData();
}

void StoreDataController::LabByAd() {
    SaveShopDataClass& progress = MutableProgress();
    progress.LabAdAvailable = false;
    progress.LabAdRefreshRemainingTime = Now().AddHours(kLabAdHours);
    SaveData();
}

void StoreDataController::SecretByAd() {
    SaveShopDataClass& progress = MutableProgress();
    progress.SecretAdAvailable = false;
    progress.SecretAdRefreshRemainingTime = Now().AddHours(kSecretAdHours);
    SaveData();
}

void StoreDataController::CheckRefreshTime() {
    const engine::DateTime now = Now();
    SaveShopDataClass& progress = MutableProgress();
    if (now > progress.LabAdRefreshRemainingTime) {
        progress.LabAdAvailable = true;
    }
    if (now > progress.SecretAdRefreshRemainingTime) {
        progress.SecretAdAvailable = true;
    }
    SaveData();
}

void StoreDataController::UpdateCombo(int amount) {
    SaveShopDataClass& progress = MutableProgress();
    progress.ComboCounter = AddClamped(progress.ComboCounter, -static_cast<long long>(amount));
    if (progress.ComboCounter <= 0) {
        progress.ComboCounter = kComboDraws;
    }
    SaveData();
}

void StoreDataController::RefreshSpecialOffer() {
    SaveShopDataClass& progress = MutableProgress();
    progress.SpecialOfferRefreshTime = Now().AddHours(kSpecialOfferHours);
    progress.SpecialOfferIsUnlocked = !progress.SpecialOfferIsUnlocked;
    SaveData();
}

void StoreDataController::SetSpecialOfferBought() {
    MutableProgress().SpecialOfferIsBought = true;
    SaveData();
}

void StoreDataController::SetFirstDailyShopItemBought() {
    MutableProgress().IsFirstDailyShopItemAvailable = true;
    SaveData();
}

void StoreDataController::SetSecondDailyShopItemBought() {
    MutableProgress().IsSecondDailyShopItemAvailable = true;
    SaveData();
}

void StoreDataController::SetThirdDailyShopItemBought() {
    SaveShopDataClass& progress = MutableProgress();
    progress.IsThirdDailyShopItemAvailable = true;
    progress.ThirdDailyShopItemTime = Now().AddHours(kExperienceBoostHours);
    SaveData();
}

void StoreDataController::SetFourthDailyShopItemBought() {
    MutableProgress().IsFourthDailyShopItemAvailable = true;
    SaveData();
}

void StoreDataController::UpdateDailyShopTime() {
    const engine::DateTime now = Now();
    SaveShopDataClass& progress = MutableProgress();
    progress.DailyShopRefreshTime = now.AddHours(kDailyShopHours);
    progress.IsFirstDailyShopItemAvailable = false;
    progress.IsSecondDailyShopItemAvailable = false;
    // A boost bought shortly before the period ends stops with it.
    progress.IsThirdDailyShopItemAvailable = false;
    progress.IsFourthDailyShopItemAvailable = false;
    progress.ThirdDailyShopItemTime = now.AddHours(kExperienceBoostHours);
    if (const WeaponDataController* const weapons = WeaponDataController::I()) {
        progress.DailyShopWeaponType = weapons->Progress().EquippedWeapon;
    }
    SaveData();
}

bool StoreDataController::IsExperienceBoostActive() const {
    const SaveShopDataClass& progress = Progress();
    return progress.IsThirdDailyShopItemAvailable && progress.ThirdDailyShopItemTime > Now();
}

SaveShopDataClass StoreDataController::MakeDefaultProgress() {
    const engine::DateTime now = Now();
    SaveShopDataClass progress;
    progress.SecretAdAvailable = true;
    progress.LabAdAvailable = true;
    progress.ComboCounter = kComboDraws;
    progress.SpecialOfferRefreshTime = now.AddHours(kSpecialOfferHours);
    progress.SpecialOfferIsUnlocked = true;
    progress.FirstTimeLoginDate = now;
    progress.ThirdDailyShopItemTime = now.AddHours(kExperienceBoostHours);
    progress.DailyShopRefreshTime = now.AddHours(kDailyShopHours);
    progress.DailyShopWeaponType = WeaponType::Pistol;
    return progress;
}

bool StoreDataController::IsAcceptableCloudProgress(const SaveShopDataClass& progress) const {
    const bool keysSound = progress.CurrentSecretKeys >= 0 && progress.TotalSecretKeys >= 0 &&
                           progress.CurrentLabKeys >= 0 && progress.TotalLabKeys >= 0;
    // A blank counter (0) is sound: the next combo purchase starts it again.
    const bool comboSound = progress.ComboCounter >= 0 && progress.ComboCounter <= kComboDraws;
    const auto weapon = static_cast<int>(progress.DailyShopWeaponType);
    const bool weaponSound =
        weapon >= static_cast<int>(WeaponType::Pistol) && weapon <= static_cast<int>(WeaponType::Lopata);
    return keysSound && comboSound && weaponSound;
}

void StoreDataController::OnProgressUnreadable(std::string_view reason) {
    engine::Log::Error("Deserialization failed: " + std::string(reason));
}

engine::DateTime StoreDataController::Now() const {
    return GetWorld().Clock().Now();
}

} // namespace vexium

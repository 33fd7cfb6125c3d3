#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/hub/DataOwnerComponent.h"
#include "data/store/SaveShopDataClass.h"

#include <memory>
#include <string_view>

namespace vexium {

// Owner of the store state: lab and secret gacha keys, the free box of each kind (taken by rewarded
// ad, back after 24 h or 72 h), the combo draw counter, the special offer that is shown and hidden in
// turn every 12 hours, and the four daily-shop items with the experience boost of the third. Every
// period starts when a caller's check sees the old one end. The record travels in the cloud
// document. Spends floor at 0 and never check affordability: callers compare Progress() first.
class StoreDataController : public DataOwnerComponent<StoreDataController, SaveShopDataClass> {
public:
    // The combo counter starts again here once it runs out.
    static constexpr int kComboDraws = 40;

    StoreDataController();

    // A cloud copy: taken and saved only when no local file was there at load, no cloud copy was
    // taken before, and its values are in range.
    void SetProgress(const SaveShopDataClass& progress);

    // The key rewards raise their channel with -1 (a gain, not the new count) unless silent.
    void LabKeysRewarded(int amount, bool silent);
    void SecretKeysRewarded(int amount, bool silent);
    // Spends raise nothing.
    void LabKeysSpend(int amount);
    void SecretKeysSpend(int amount);
    // The free box is taken; it returns at the first CheckRefreshTime after 24 h (lab) or 72 h (secret).
    void LabByAd();
    void SecretByAd();
    // Returns the free boxes whose time has passed; saves in every case.
    void CheckRefreshTime();
    // Counts combo draws down; at 0 or below the counter starts again at kComboDraws.
    void UpdateCombo(int amount);
    // Shows a hidden special offer or hides a shown one for the next 12 hours.
    void RefreshSpecialOffer();
    void SetSpecialOfferBought();
    void SetFirstDailyShopItemBought();
    void SetSecondDailyShopItemBought();
    // Also starts the one-hour experience boost.
    void SetThirdDailyShopItemBought();
    void SetFourthDailyShopItemBought();
    // A new daily period: every item back on sale, the second item selling shards of the weapon now
    // equipped.
    void UpdateDailyShopTime();

    // While the third daily item is bought and its hour has not passed, run experience counts double.
    bool IsExperienceBoostActive() const;

    // Value-changed channels of the two key counters; set in the scene.
    void SetOnLabKeyValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onLabKeyValueChangedChannel_ = std::move(channel);
    }
    void SetOnSecretKeyValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onSecretKeyValueChangedChannel_ = std::move(channel);
    }

protected:
    StoreDataController& GetCurrentInstance() override { return *this; }
    SaveShopDataClass MakeDefaultProgress() override;
    bool IsAcceptableCloudProgress(const SaveShopDataClass& progress) const override;
    void OnProgressUnreadable(std::string_view reason) override;

private:
    engine::DateTime Now() const;

    std::shared_ptr<IntEventChannelSO> onLabKeyValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> onSecretKeyValueChangedChannel_;
};

} // namespace vexium

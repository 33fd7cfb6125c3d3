#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/hub/DataOwnerComponent.h"
#include "data/hub/EconomySO.h"
#include "data/hub/SaveDataClass.h"
#include "online/platform/RewardedAdPlacements.h"

#include <memory>

namespace vexium {

// The player-data hub: owns the main progress record (currencies, run count, best score, ad
// counters, chapter chests, piggy bank), the four device settings of the preference store and two
// debug flags, and loads every player-data owner at boot. Every change is written to the file at once,
// except SubmitNewRunPerformed. Spends floor at 0 and never check affordability: callers compare
// Progress() first.
class DataController : public DataOwnerComponent<DataController, SaveDataClass> {
public:
    static constexpr int PiggyBankStartAmount = 160;
    static constexpr int PiggyBankThreshold = 320;
    // A run that was not quit puts one gem in the piggy bank per this many kills.
    static constexpr int KillsPerPiggyBankGem = 10;

    DataController();

    // Boot load of every owner in its fixed order. Each owner loads on its own: an exception of one
    // is logged ("DataController -> Exception ...") and the others still load.
    static void LoadDataSync();

    // The player's gems, or 0 while no hub is up (screens built before the boot load ask too).
    static int CurrentGems();

    // The main record, then the device settings.
    void LoadData() override;

    // A cloud copy: taken and saved only when no local file was there at load, no cloud copy was
    // taken before, and its values are in range.
    void SetProgress(const SaveDataClass& progress);

    void CoinsRewarded(int amount, bool isSilent);
    void CoinsSpend(int amount);
    void GemsRewarded(int amount, bool isSilent);
    void GemsSpend(int amount);
    void VexiumsRewarded(int amount, bool silent);
    void VexiumsSpend(int amount);
    // Keeps the higher score; saves in every case.
    void SetBestScore(int score);
    // Counts the run without saving: the next change writes it.
    void SubmitNewRunPerformed();
    void SubmitChapterChestClaimed();
    // ArgumentOutOfRangeException ("adType") for a value that is no placement, before anything changes.
    void SaveAdWatched(RewardedAdPlacements adType);
    void IncreaseTotalRewardedVideosWatched();
    void IncreaseTotalInterstitialVideosWatched();
    // Refills the coin-ad attempts once their period is over.
    void CheckCoinsAdRefreshTime();
    void ReduceCoinAttemptsByAd();
    void IncreasePiggyBankCurrentAmount(int amount);
    void IncreasePiggyBankLevel();
    void RefreshPiggyBank();
    // Opens a piggy bank still at level 0 at level 1, keeping the gems runs gathered before; an
    // empty piggy bank gets the start amount.
    void StartPiggyBank();

    // Device settings: true when the stored value is 1 (a missing key counts as 1). Music, sound
    // effects and the joystick are on while true; vibration is on while false.
    bool MusicStatus() const { return musicStatus_; }
    bool SfxStatus() const { return sfxStatus_; }
    bool VibrationStatus() const { return vibrationStatus_; }
    bool JoystickStatus() const { return joystickStatus_; }
    void ChangeDeviceMusicStatus();
    void ChangeDeviceSfxStatus();
    void ChangeDeviceVibrationStatus();
    void ChangeDeviceJoystickStatus();

    // Debug flags, never saved.
    bool GetGodModeStatus() const { return godMode_; }
    void ToggleGodMode() { godMode_ = !godMode_; }
    bool GetSkipToBossStatus() const { return skipToBoss_; }
    void ToggleSkipToBoss() { skipToBoss_ = !skipToBoss_; }

    // Value-changed channels of the three currencies, raised with the new current amount; set in the
    // scene.
    void SetOnCoinsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onCoinsValueChangedChannel_ = std::move(channel);
    }
    void SetOnGemsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onGemsValueChangedChannel_ = std::move(channel);
    }
    void SetOnVexiumsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onVexiumsValueChangedChannel_ = std::move(channel);
    }

    // The evolve price factors; set in the scene.
    const std::shared_ptr<const EconomySO>& GetEconomySO() const { return economySO_; }
    void SetEconomySO(std::shared_ptr<const EconomySO> economy) { economySO_ = std::move(economy); }

protected:
    DataController& GetCurrentInstance() override { return *this; }
    SaveDataClass MakeDefaultProgress() override;
    bool IsAcceptableCloudProgress(const SaveDataClass& progress) const override;

private:
    void ReadDeviceSettings();
    bool ToggleDeviceSetting(std::string_view key, bool current);
    void ArmPiggyBankRefresh();
    engine::DateTime Now() const;

    std::shared_ptr<IntEventChannelSO> onCoinsValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> onGemsValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> onVexiumsValueChangedChannel_;
    std::shared_ptr<const EconomySO> economySO_;
    bool musicStatus_ = false;
    bool sfxStatus_ = false;
    bool vibrationStatus_ = false;
    bool joystickStatus_ = false;
    bool godMode_ = false;
    bool skipToBoss_ = false;
};

} // namespace vexium

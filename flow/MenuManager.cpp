#include "flow/MenuManager.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/FinishedTutorial.h"
#include "flow/playback/AudioManager.h"
#include "online/FirestoreLocalData.h"
#include "online/NotificationManager.h"

#include <string>

namespace vexium {

namespace {

// Vexium is paid from this account level on.
constexpr int kVexiumAccountLevel = 4;

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace

void MenuManager::PrepareMenu(bool hasPlayerWon, bool hasQuit, int newExperienceGained, int newVexiumsGained,
                              int newCoinsGained, bool hasShardsRewards, int narrativeIndex,
                              bool isNewLocation, bool isPiggy, bool /*isDoubleCoins*/) {
    engine::Log::Info("MenuManager: back from a run: won " + YesNo(hasPlayerWon) + ", quit " +
                      YesNo(hasQuit) + ", experience " + std::to_string(newExperienceGained) + ", vexium " +
                      std::to_string(newVexiumsGained) + ", coins " + std::to_string(newCoinsGained) +
                      ", shards " + YesNo(hasShardsRewards) + ", narrative " +
                      std::to_string(narrativeIndex) + ", new location " + YesNo(isNewLocation) + ", piggy " +
                      YesNo(isPiggy));
    // A cloud document read after a new player's start-up is taken now, between runs, before this
    // run's gains are credited on top of it.
    if (FirestoreLocalData::AdoptHeldPull()) {
        MarkTutorialFinished();
    }
    if (engine::GameObject* const menu = mainMenuUI_.Get()) {
        menu->SetActive(true);
    }
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PlayMenuMusic();
    }
    if (NotificationManager* const notifications = NotificationManager::I()) {
        notifications->RescheduleNotifications();
    }

    DataController* const hub = DataController::I();
    if (hub != nullptr) {
        hub->CoinsRewarded(newCoinsGained, false);
    }
    const PlayerExperienceService* const experience =
        ServicesContainer::GetService<PlayerExperienceService>();
    if (hub != nullptr && experience != nullptr && experience->CurrentLevel() >= kVexiumAccountLevel) {
        hub->VexiumsRewarded(newVexiumsGained, false);
    }
    if (hasShardsRewards && onShardsValueChangedChannel_ != nullptr) {
        // The shards themselves are granted by the end-of-run screen.
        onShardsValueChangedChannel_->RaiseEvent(1);
    }

    // The store's experience booster doubles what the run shows and pays while it lasts.
    int experienceToPay = newExperienceGained;
    if (const StoreDataController* const store = StoreDataController::I()) {
        const SaveShopDataClass& shop = store->Progress();
        if (shop.IsThirdDailyShopItemAvailable && shop.ThirdDailyShopItemTime > GetWorld().Clock().Now()) {
            experienceToPay = static_cast<int>(static_cast<float>(newExperienceGained) * 2.0f);
        }
    }

    FirestoreLocalData::SaveDataInFirebase("Prepare Menu");
    if (MenuPopupSequence* const popUps = popUpDisplayController_.Get()) {
        popUps->CheckDisplayable(hasPlayerWon, hasQuit, experienceToPay, narrativeIndex, isNewLocation,
                                 isPiggy);
    }
}

void MenuManager::DisableMenu() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->StopMenuMusic();
    }
    if (engine::GameObject* const menu = mainMenuUI_.Get()) {
        menu->SetActive(false);
    }
}

void MenuManager::GameLaunched() {
    if (MenuPopupSequence* const controller = popUpDisplayController_.Get()) {
        controller->GameLaunched();
    }
}

} // namespace vexium

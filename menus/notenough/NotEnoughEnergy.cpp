/*
 * Runs the popup that trades gems or a rewarded ad for energy. Show turns it on and draws the
 * price, and UpdateUI redraws the timer, the attempts and both buttons from the energy record,
 * again after a gem purchase or a watched ad. Gems credit the energy at once. The ad path has two
 * halves: ByAd asks for the ad, and WatchVideoAdForEnergyCallback later offers the reward and uses
 * up an attempt.
 */
#include "menus/notenough/NotEnoughEnergy.h"

#include "core/types/RewardTypes.h"
#include "core/types/RewardWithAmount.h"
#include "core/ui/AffordabilityTint.h"
#include "core/utilities/CountdownText.h"
#include "data/energy/EnergyDataController.h"
#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "flow/playback/AudioManager.h"
#include "menus/MenuGlobalText.h"
#include "menus/notenough/NotEnoughResources.h"
#include "online/Advertisement.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/RewardPopUpController.h"

#include <string>

namespace vexium {

namespace {

// With no hub the balance counts as 0, so any positive price is treated as unaffordable.
int CurrentGems() {
    const DataController* const hub = DataController::I();
    return hub != nullptr ? hub->Progress().CurrentGemsAmount : 0;
}

} // namespace

int NotEnoughEnergy::GemPrice() {
    return RemoteSettingsProvider::GetDataSettings().energy.gemPrice;
}

bool NotEnoughEnergy::IsShown() const {
    const engine::GameObject* const popup = scene_.popup.Get();
    return popup != nullptr && popup->ActiveSelf();
}

void NotEnoughEnergy::Show() {
    AudioManager::PlayClick();
    if (engine::GameObject* const popup = scene_.popup.Get()) {
        popup->SetActive(true);
    }
    if (engine::Text* const price = scene_.gemsPrice.Get()) {
        price->SetText(std::to_string(GemPrice()));
        price->SetColor(AffordabilityTint(CurrentGems(), GemPrice()));
    }
    UpdateUI();
}

void NotEnoughEnergy::UpdateUI() {
    EnergyDataController* const energy = EnergyDataController::I();
    if (energy == nullptr) {
        return;
    }
    // Comes before the record is drawn, so any change it makes to the refresh time or the attempts
    // is already in the texts below.
    energy->CheckRefreshTime();
    const SaveEnergyDataClass& record = energy->Progress();
    if (engine::Text* const refresh = scene_.refreshTime.Get()) {
        refresh->SetText("Refresh in: " +
                         HoursAndMinutesText(record.RefreshAttemptsTime - GetWorld().Clock().Now()));
    }
    if (engine::Text* const attempts = scene_.byAdAttempts.Get()) {
        attempts->SetText("Attempts: " + std::to_string(record.ByAdAttempts));
    }
    // The gem button keeps its active look whatever the balance is; ByGems checks the balance on
    // the tap and opens the missing-gems prompt instead.
    if (engine::Image* const image = scene_.byGemsImage.Get()) {
        image->SetSpriteId(scene_.buttonSprites[0]);
    }
    if (engine::Button* const button = scene_.byGemsButton.Get()) {
        button->SetInteractable(true);
    }
    // With 1 attempt left the button takes sprite 0 and can be pressed; at 0 it takes sprite 1 and
    // is disabled.
    const bool usedUp = record.ByAdAttempts <= 0;
    if (engine::Image* const image = scene_.byAdImage.Get()) {
        image->SetSpriteId(scene_.buttonSprites[usedUp ? 1 : 0]);
    }
    if (engine::Button* const button = scene_.byAdButton.Get()) {
        button->SetInteractable(!usedUp);
    }
}

void NotEnoughEnergy::ByGems() {
    AudioManager::PlayClick();
    // Read once, so the amount checked and the amount spent are the same.
    const int price = GemPrice();
    // A balance equal to the price is enough: 50 gems pay a price of 50, and 49 open the prompt.
    if (CurrentGems() < price) {
        if (NotEnoughResources* const prompt = NotEnoughResources::I()) {
            prompt->Show(RequiredResource::Gems);
        }
        return;
    }
    DataController* const hub = DataController::I();
    EnergyDataController* const energy = EnergyDataController::I();
    // Both controllers are checked before anything is spent; otherwise gems could be taken with
    // nothing there to credit the energy.
    if (hub == nullptr || energy == nullptr) {
        return;
    }
    hub->GemsSpend(price);
    energy->AddEnergy(kGemsEnergy, false);
    UpdateUI();
}

void NotEnoughEnergy::ByAd() {
    AudioManager::PlayClick();
    // Only requests the ad. Neither the energy nor the attempt count changes here; that waits for
    // the callback.
    if (NetworkConnectionHelper::HasInternetConnection()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KEnergyRefill);
    } else if (MenuGlobalText* const toast = MenuGlobalText::I()) {
        toast->ShowErrorText(std::string(Advertisement::NoInternetText));
    }
}

void NotEnoughEnergy::WatchVideoAdForEnergyCallback() {
    // The energy is credited when the player collects it from the reward popup.
    RewardPopUpController::ShowRewardPopup(RewardWithAmount{RewardTypes::Energy, kAdEnergy}, nullptr);
    // The attempt is used up when the reward is offered, not when it is collected. It must precede
    // UpdateUI: going from 1 to 0, the redraw then disables the ad button straight away.
    if (EnergyDataController* const energy = EnergyDataController::I()) {
        energy->ReduceAttemptsByAd();
    }
    UpdateUI();
}

void NotEnoughEnergy::Hide() {
    AudioManager::PlayClick();
    if (engine::GameObject* const popup = scene_.popup.Get()) {
        popup->SetActive(false);
    }
}

} // namespace vexium

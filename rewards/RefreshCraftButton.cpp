/*
 * Offers a reroll of the cards for a rewarded ad, in two halves joined by an event. The click only
 * asks for the ad; its outcome arrives separately as a GameplayRefreshCardsAdsEvent, heard between
 * OnEnable and OnDisable, and a successful one hides the button and has the view draw again.
 * Without a view both halves still report to analytics, with level 0.
 */
#include "rewards/RefreshCraftButton.h"

#include "core/events/PubSubService.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"
#include "online/platform/KCustomAnalytics.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "online/platform/RewardedAdPlacements.h"

#include <string>

namespace vexium {

void RefreshCraftButton::OnEnable() {
    PubSubService::RegisterListener<GameplayRefreshCardsAdsEvent>(
        this, &RefreshCraftButton::RefreshCardsAdsWatchedCallback);
    if (engine::GameObject* const button = adsButton_.Get()) {
        button->SetActive(true);
    }
}

void RefreshCraftButton::OnDisable() {
    PubSubService::UnregisterListener<GameplayRefreshCardsAdsEvent>(
        this, &RefreshCraftButton::RefreshCardsAdsWatchedCallback);
}

bool RefreshCraftButton::ButtonShown() const {
    const engine::GameObject* const button = adsButton_.Get();
    return button != nullptr && button->ActiveSelf();
}

void RefreshCraftButton::HandleRefreshCardsAdvertisement() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    // Checked before the analytics call, so a click without a connection is not counted as a
    // started reroll.
    if (!NetworkConnectionHelper::HasInternetConnection()) {
        Advertisement::ShowToast(Advertisement::NoInternetText);
        return;
    }
    const InGameShopView* const view = inGameShopView_.Get();
    KCustomAnalytics::LevelUpRerollStarted(view != nullptr ? view->LevelCounter() : 0);
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvRefreshCards);
}

void RefreshCraftButton::RefreshCardsAdsWatchedCallback(const GameplayRefreshCardsAdsEvent& e) {
    // Comes before the success check, so an ad that gave no reward goes through it too.
    if (TimeController* const time = TimeController::I()) {
        time->StopTimeScale(false);
    }
    if (!e.Success()) {
        return;
    }
    InGameShopView* const view = inGameShopView_.Get();
    KCustomAnalytics::LevelUpRerollFinished(view != nullptr ? view->LevelCounter() : 0);
    if (engine::GameObject* const button = adsButton_.Get()) {
        button->SetActive(false);
    }
    // The count is the view's own current one, handed back unchanged.
    if (view != nullptr) {
        view->PopulateCraft(view->TimesToUpgrade(), true);
    }
}

} // namespace vexium

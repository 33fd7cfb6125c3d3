/*
 * Sells three coin packs for gems and gives the first one for a rewarded ad while attempts remain.
 * OnEnable writes the prices and amounts, while UpdateItems handles what changes during play:
 * price tints, the attempt count and the first pack's face. ByCoin1 chooses between the ad and the
 * gem purchase, and the other two buttons go straight to BuyForGems. An ad pays out later through
 * the static callback, which also uses up an attempt.
 */
#include "menus/store/StoreCoinsController.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/hub/DataController.h"
#include "menus/store/StorePurchase.h"
#include "online/Advertisement.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/RewardPopUpController.h"

#include <string>

namespace vexium {

namespace {

// The pack's settings; a blank pack when the settings hold fewer (they are refused before that).
StoreCoinSettings CoinPackSettings(std::size_t index) {
    const std::vector<StoreCoinSettings>& coins = RemoteSettingsProvider::GetStoreSettings().coins;
    return index < coins.size() ? coins[index] : StoreCoinSettings{};
}

int CoinAdAttemptsLeft() {
    const DataController* const hub = DataController::I();
    // Without hub data there are no attempts, so the first pack takes the gem route and the badge
    // stays hidden.
    return hub != nullptr ? hub->Progress().CoinsByAdAttempts : 0;
}

} // namespace

void StoreCoinsController::OnEnable() {
    // Prices and amounts are written on enable alone, so settings that change while the page is
    // open appear at the next enable.
    SetText(scene_.coin1Price, std::to_string(CoinPackSettings(0).priceGems));
    SetText(scene_.coin2Price, std::to_string(CoinPackSettings(1).priceGems));
    SetText(scene_.coin3Price, std::to_string(CoinPackSettings(2).priceGems));
    SetText(scene_.coin1Value, std::to_string(CoinPackSettings(0).coinsReward));
    SetText(scene_.coin2Value, std::to_string(CoinPackSettings(1).coinsReward));
    SetText(scene_.coin3Value, std::to_string(CoinPackSettings(2).coinsReward));
    UpdateItems();
    CheckBadge(0);
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        // Must be matched by the removal in OnDisable, or re-enabling the page would register it
        // twice.
        updateBadgesChannel_->onEvent->AddListener(this, &StoreCoinsController::CheckBadge);
    }
}

void StoreCoinsController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &StoreCoinsController::CheckBadge);
    }
}

void StoreCoinsController::UpdateItems() {
    DataController* const hub = DataController::I();
    if (hub == nullptr) {
        return;
    }
    const int gems = hub->Progress().CurrentGemsAmount;
    store_purchase::TintPrice(scene_.coin1Price, gems, CoinPackSettings(0).priceGems);
    store_purchase::TintPrice(scene_.coin2Price, gems, CoinPackSettings(1).priceGems);
    store_purchase::TintPrice(scene_.coin3Price, gems, CoinPackSettings(2).priceGems);
    // The renewal check comes before the attempts are read; otherwise the page could show the
    // count of a finished period.
    hub->CheckCoinsAdRefreshTime();
    const int attempts = hub->Progress().CoinsByAdAttempts;
    // The two conditions are opposites, so exactly one face is shown: 3 attempts give the ad
    // button with "3/5", and 0 gives the gem button.
    SetShown(scene_.buySmallCoinsButton, attempts <= 0);
    SetShown(scene_.watchAdSmallCoinsButton, attempts > 0);
    if (attempts > 0) {
        SetText(scene_.watchAdSmallCoinsButtonText,
                std::to_string(attempts) + "/" + std::to_string(kAdAttempts));
    }
}

void StoreCoinsController::CheckBadge(int /*value*/) {
    // Reads the saved count without checking for renewal; in OnEnable, UpdateItems has done that
    // just before.
    SetShown(scene_.badge, CoinAdAttemptsLeft() > 0);
}

void StoreCoinsController::ByCoin1() {
    // Tests the same count that picks the visible face. The click sound is played inside this
    // branch because BuyForGems plays its own.
    if (CoinAdAttemptsLeft() > 0) {
        store_purchase::PlayClick();
        if (store_purchase::HasInternetOrSay()) {
            Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvShopCoins);
        }
        return;
    }
    BuyForGems(0);
}

void StoreCoinsController::ByCoin2() {
    BuyForGems(1);
}

void StoreCoinsController::ByCoin3() {
    BuyForGems(2);
}

void StoreCoinsController::BuyForGems(std::size_t pack) {
    store_purchase::PlayClick();
    DataController* const hub = DataController::I();
    const StoreCoinSettings settings = CoinPackSettings(pack);
    // Having exactly the price is enough; a missing hub is reported as too few gems.
    if (hub == nullptr || hub->Progress().CurrentGemsAmount < settings.priceGems) {
        store_purchase::ShowNotEnough("Gems");
        return;
    }
    hub->GemsSpend(settings.priceGems);
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        popup->ShowRewardPopup({{RewardTypes::Coins, settings.coinsReward, false}}, nullptr);
    }
}

void StoreCoinsController::WatchVideoAdForSmallCoinsCallback() {
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        // Pays the same amount of coins as buying the first pack with gems.
        popup->ShowRewardPopup({{RewardTypes::Coins, CoinPackSettings(0).coinsReward, false}}, nullptr);
    }
    if (DataController* const hub = DataController::I()) {
        // The attempt is used up before the redraw, so UpdateItems shows the new count or switches
        // to the gem face.
        hub->ReduceCoinAttemptsByAd();
    }
    if (StoreCoinsController* const self = I()) {
        self->UpdateItems();
    }
}

} // namespace vexium

/*
 * Draws the four daily offers from the saved shop state and sells them. UpdateItems is the shared
 * redraw: it renews an expired day, then sets the faces, prices and boost countdown, so completed
 * purchases mark their offer as bought before calling it. The gem and coin offers check the
 * balance, spend and mark within one call. The ad offer is split: FirstPurchase asks for the ad,
 * and the static callback grants the gems. The badge is updated apart from this, on enable and
 * through the channel.
 */
#include "menus/store/DailyShop.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/ListExtension.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "engine/core/World.h"
#include "menus/MenuGlobalText.h"
#include "menus/store/StorePurchase.h"
#include "online/Advertisement.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardToShardHelper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace vexium {

namespace {

constexpr const char* kNoCommonAugmentText = "Every common augment is at its top level.";

// The shard kind of the weapon of the day.
RewardTypes DailyWeaponShardKind(WeaponType weapon) {
    switch (weapon) {
    case WeaponType::Pistol:
        return RewardTypes::ShardWeaponPistol;
    case WeaponType::Shotgun:
        return RewardTypes::ShardWeaponShotgun;
    case WeaponType::Rifle:
        return RewardTypes::ShardWeaponRifle;
    case WeaponType::Sniper:
        return RewardTypes::ShardWeaponSniper;
    case WeaponType::LightWhip:
        return RewardTypes::ShardWeaponLightWhip;
    case WeaponType::Lopata:
        return RewardTypes::ShardWeaponLopata;
    }
    // Reached by a value that no case lists, such as a bad number cast to the enum.
    throw ArgumentOutOfRangeException("type", static_cast<long long>(weapon), "Not a weapon");
}

// Hours and minutes components ("23h:59m"), and minutes and seconds components ("59m 59s").
std::string DailyRefreshText(engine::TimeSpan left) {
    // A moment already past counts as 0, so the text never shows negative time. Whole seconds are
    // then split up: 5430 seconds give "01h:30m".
    const long long seconds =
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    char shown[24];
    std::snprintf(shown, sizeof shown, "%02lldh:%02lldm", (seconds / 3600) % 24, (seconds / 60) % 60);
    return shown;
}

// Drops whole hours and clamps past times to 0; 125 seconds give "02m 05s".
std::string BoostCountdownText(engine::TimeSpan left) {
    const long long seconds =
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    char shown[24];
    std::snprintf(shown, sizeof shown, "%02lldm %02llds", (seconds / 60) % 60, seconds % 60);
    return shown;
}

// A true flag means the offer is already bought, whatever its name suggests: UpdateItems shows the
// sold face for it. The default case serves offer 3, the last index the loop passes.
bool DailyOfferBought(const SaveShopDataClass& shop, int offer) {
    switch (offer) {
    case 0:
        return shop.IsFirstDailyShopItemAvailable;
    case 1:
        return shop.IsSecondDailyShopItemAvailable;
    case 2:
        return shop.IsThirdDailyShopItemAvailable;
    default:
        return shop.IsFourthDailyShopItemAvailable;
    }
}

// The purchase methods hand over their gems and shards through this call alone; without a popup
// controller it does nothing.
void ShowDailyRewards(std::vector<RewardWithAmount> rewards) {
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        popup->ShowRewardPopup(std::move(rewards), nullptr);
    }
}

} // namespace

void DailyShop::OnEnable() {
    // Runs before CheckBadge, so the badge is read from the state left by any daily refresh.
    UpdateItems();
    CheckBadge(0);
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        // OnDisable removes this same object and method pair; without that, each new enable would
        // add the listener again.
        updateBadgesChannel_->onEvent->AddListener(this, &DailyShop::CheckBadge);
    }
}

void DailyShop::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &DailyShop::CheckBadge);
    }
}

engine::DateTime DailyShop::Now() const {
    return GetWorld().Clock().Now();
}

void DailyShop::UpdateItems() {
    StoreDataController* const store = StoreDataController::I();
    if (store == nullptr) {
        return;
    }
    // The refresh is lazy: it happens when this method runs after the saved time has passed. It
    // must come before the flags, weapon and refresh time are read, or the page would show the
    // previous day.
    if (store->Progress().DailyShopRefreshTime < Now()) {
        store->UpdateDailyShopTime();
    }
    const SaveShopDataClass& shop = store->Progress();
    SetText(scene_.refreshText, "Refreshes in: " + DailyRefreshText(shop.DailyShopRefreshTime - Now()));
    // A negative weapon value becomes a huge unsigned number, so the single upper-bound check
    // below rejects bad values at both ends.
    const auto weapon = static_cast<std::size_t>(shop.DailyShopWeaponType);
    if (weapon >= scene_.weaponShardSprites.size()) {
        throw ArgumentOutOfRangeException("index", static_cast<long long>(weapon), "Not a weapon");
    }
    if (engine::Image* const image = scene_.weaponShardImage.Get()) {
        image->SetSpriteId(scene_.weaponShardSprites[weapon]);
    }
    for (int offer = 0; offer < kOffers; ++offer) {
        const bool bought = DailyOfferBought(shop, offer);
        SetShown(scene_.offers[static_cast<std::size_t>(offer)].available, !bought);
        SetShown(scene_.offers[static_cast<std::size_t>(offer)].unavailable, bought);
    }
    const DailyShopSettings& prices = RemoteSettingsProvider::GetStoreSettings().dailyShopSettings;
    // Offer 0 gets no price text because it is paid for by watching an ad.
    SetText(scene_.offers[1].price, std::to_string(prices.priceWeaponShards));
    SetText(scene_.offers[2].price, std::to_string(prices.priceXpBoost));
    SetText(scene_.offers[3].price, std::to_string(prices.priceAugmentShardsTwo));

    // Stops the countdown of the last redraw first, since otherwise repeated calls would leave
    // several routines writing the same text. The sold label is the default and gives way below
    // while a bought boost is still running.
    StopRoutine(countDownTextRoutine_);
    SetShown(scene_.button3TextSold, true);
    SetShown(scene_.button3Countdown, false);
    // At the exact end time this still starts the countdown, but the routine's own test then fails
    // and puts the sold label back.
    if (shop.IsThirdDailyShopItemAvailable && !(shop.ThirdDailyShopItemTime < Now())) {
        SetShown(scene_.button3Countdown, true);
        SetShown(scene_.button3TextSold, false);
        countDownTextRoutine_ = StartRoutine(CountDownTextRoutine());
    }
}

engine::Routine DailyShop::CountDownTextRoutine() {
    while (true) {
        // Looked up again on each turn because the controller may be gone after the wait. The
        // remaining time comes from the clock rather than a counter, so late wake-ups add no
        // drift.
        const StoreDataController* const store = StoreDataController::I();
        if (store == nullptr || !(store->Progress().ThirdDailyShopItemTime > Now())) {
            break;
        }
        SetText(scene_.button3CountdownText,
                BoostCountdownText(store->Progress().ThirdDailyShopItemTime - Now()));
        co_await engine::WaitForSeconds(1.0);
    }
    SetShown(scene_.button3Countdown, false);
    SetShown(scene_.button3TextSold, true);
}

void DailyShop::CheckBadge(int /*value*/) {
    const StoreDataController* const store = StoreDataController::I();
    // The badge is lit while the ad offer is unclaimed, and hidden when there is no store data.
    SetShown(scene_.badge, store != nullptr && !store->Progress().IsFirstDailyShopItemAvailable);
}

void DailyShop::FirstPurchase() {
    store_purchase::PlayClick();
    if (store_purchase::HasInternetOrSay()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvDailyShop);
    }
}

// Static because the page may not exist when the ad finishes: the reward and the bought flag need
// no instance, just the redraw does.
void DailyShop::FirstPurchaseCallback() {
    ShowDailyRewards({{RewardTypes::Gems, kGemsForAd, false}});
    if (StoreDataController* const store = StoreDataController::I()) {
        store->SetFirstDailyShopItemBought();
    }
    if (DailyShop* const self = I()) {
        self->UpdateItems();
    }
}

void DailyShop::SecondPurchase() {
    store_purchase::PlayClick();
    const int price = RemoteSettingsProvider::GetStoreSettings().dailyShopSettings.priceWeaponShards;
    StoreDataController* const store = StoreDataController::I();
    // A balance equal to the price is enough. Missing store data gets the same message as too few
    // gems.
    if (store == nullptr || DataController::CurrentGems() < price) {
        store_purchase::ShowNotEnough("Gems");
        return;
    }
    // The shard kind is worked out before any gems are spent, so an unknown weapon throws with the
    // balance and the bought flag untouched.
    ShowDailyRewards({{DailyWeaponShardKind(store->Progress().DailyShopWeaponType), kWeaponShards, false}});
    DataController::I()->GemsSpend(price);
    store->SetSecondDailyShopItemBought();
    UpdateItems();
}

void DailyShop::ThirdPurchase() {
    store_purchase::PlayClick();
    const int price = RemoteSettingsProvider::GetStoreSettings().dailyShopSettings.priceXpBoost;
    StoreDataController* const store = StoreDataController::I();
    if (store == nullptr || DataController::CurrentGems() < price) {
        store_purchase::ShowNotEnough("Gems");
        return;
    }
    // No reward popup here: the purchase is recorded in the store data, and UpdateItems starts the
    // countdown if the saved end time lies ahead.
    DataController::I()->GemsSpend(price);
    store->SetThirdDailyShopItemBought();
    UpdateItems();
}

void DailyShop::FourthPurchase() {
    store_purchase::PlayClick();
    const int price = RemoteSettingsProvider::GetStoreSettings().dailyShopSettings.priceAugmentShardsTwo;
    DataController* const hub = DataController::I();
    StoreDataController* const store = StoreDataController::I();
    if (hub == nullptr || store == nullptr || hub->Progress().CurrentCoinsAmount < price) {
        store_purchase::ShowNotEnough("Coins");
        return;
    }
    engine::Random& random = GetWorld().Rng();
    const int drawn = random.Range(1, 6);
    // A draw of 1 becomes 2, so a split into a single part is never requested and two of the
    // possible draws ask for 2 parts.
    const std::vector<int> parts = ListExtension::PartitionMeInto(kAugmentShards, drawn == 1 ? 2 : drawn);

    std::vector<std::string> names;
    if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
        for (const AugmentVariant& augment : augments->Progress().AugmentsList) {
            // Augments at their top level are left out because further shards could not raise
            // them.
            if (augment.Level != augment.MaxLevel && augment.Tier == ItemTier::Common) {
                names.push_back(augment.Name);
            }
        }
    }
    // Shuffling makes the choice random, as the loop below takes names from the front.
    ListExtension::Shuffle(names, random);
    std::vector<std::string> chosen;
    // Takes at most one name per part and skips repeats, so chosen is never longer than parts and
    // parts[i] stays in range below. With parts 5, 3 and 2 and three distinct names, the augments
    // get 5, 3 and 2 shards.
    for (std::size_t i = 0; i < names.size() && i < parts.size(); ++i) {
        if (std::find(chosen.begin(), chosen.end(), names[i]) == chosen.end()) {
            chosen.push_back(names[i]);
        }
    }
    std::vector<RewardWithAmount> rewards;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // A part of zero would be an empty reward, so it is left out.
        if (parts[i] > 0) {
            rewards.push_back({RewardToShardHelper::GetRewardShardType(chosen[i]), parts[i], false});
        }
    }
    // Coins spent on nothing would be lost: with no common augment to grow the offer is not sold.
    if (rewards.empty()) {
        if (MenuGlobalText* const toast = MenuGlobalText::I()) {
            toast->ShowErrorText(kNoCommonAugmentText);
        }
        return;
    }
    // The coins are spent once the rewards are known to exist, and the offer is marked before the
    // redraw so that its sold face appears.
    hub->CoinsSpend(price);
    ShowDailyRewards(std::move(rewards));
    store->SetFourthDailyShopItemBought();
    UpdateItems();
}

} // namespace vexium

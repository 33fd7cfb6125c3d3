/*
 * Sells a run of secret boxes for one gem price and opens them one at a time. Buy checks the
 * panel, the purse and the draw, then fixes which box carries the promised shard, takes the gems,
 * moves the counter and starts a routine. The routine asks the gacha panel for a box and sleeps
 * until ReceiveInput raises userInputReceived_. ReceiveInput therefore has to come for each box
 * collected, or the run stays active and Buy turns down the next combo.
 */
#include "menus/gacha/StoreGachaComboController.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "menus/gacha/StoreGachaController.h"
#include "menus/store/StoreMenuController.h"
#include "menus/store/StorePurchase.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <algorithm>
#include <string>

namespace vexium {

void StoreGachaComboController::SetStoreMenu(StoreMenuController& store) {
    storeMenu_ = store;
}

void StoreGachaComboController::SetGachaController(StoreGachaController& gacha) {
    gachaController_ = gacha;
}

void StoreGachaComboController::OnEnable() {
    const ComboPrices& prices = RemoteSettingsProvider::GetStoreSettings().comboPrices;
    SetText(scene_.x5PriceText, "x" + std::to_string(prices.x5Combo));
    SetText(scene_.x10PriceText, "x" + std::to_string(prices.x10Combo));
    UpdateComboItems();
}

void StoreGachaComboController::UpdateComboItems() {
    const ComboPrices& prices = RemoteSettingsProvider::GetStoreSettings().comboPrices;
    store_purchase::TintPrice(scene_.x5PriceText, DataController::CurrentGems(), prices.x5Combo);
    store_purchase::TintPrice(scene_.x10PriceText, DataController::CurrentGems(), prices.x10Combo);
    const StoreDataController* const store = StoreDataController::I();
    // Without store records the promise falls back to the constant kComboDraws.
    const int counter = store != nullptr ? store->Progress().ComboCounter : StoreDataController::kComboDraws;
    SetText(scene_.descriptionText,
            "Guaranteed <color=#FFE051>Legendary shard</color> within next <color=#31e723>" +
                std::to_string(counter) + "</color> draws");
}

void StoreGachaComboController::X5ComboGems() {
    Buy(kSmallCombo, RemoteSettingsProvider::GetStoreSettings().comboPrices.x5Combo);
}

void StoreGachaComboController::X10ComboGems() {
    Buy(kLargeCombo, RemoteSettingsProvider::GetStoreSettings().comboPrices.x10Combo);
}

void StoreGachaComboController::Buy(int boxes, int price) {
    store_purchase::PlayClick();
    StoreGachaController* const gacha = gachaController_.Get();
    StoreDataController* const store = StoreDataController::I();
    // One combo at a time: its boxes open over the store until the last is collected.
    if (gacha == nullptr || store == nullptr || IsRunning()) {
        return;
    }
    if (DataController::CurrentGems() < price) {
        store_purchase::ShowNotEnough("Gems");
        return;
    }
    // Tested before GemsSpend, so a combo with nothing to draw costs no gems.
    if (!gacha->CanDraw()) {
        return;
    }
    // The box that takes the count to its end holds the promised shard; a blank count (0) is at
    // its end already.
    const int counter = store->Progress().ComboCounter;
    // Read before UpdateCombo changes the count. With 5 boxes, a count of 3 gives index 2, the
    // third box; a count of 7 lies beyond this combo and gives -1.
    legendaryBox_ = counter <= boxes ? std::max(counter, 1) - 1 : -1;
    DataController::I()->GemsSpend(price);
    store->UpdateCombo(boxes);
    openGachaConsecutivelyRoutine_ = StartRoutine(OpenGachaConsecutively(boxes));
    UpdateComboItems();
    if (StoreMenuController* const menu = storeMenu_.Get()) {
        menu->UpdateStore();
    }
}

engine::Routine StoreGachaComboController::OpenGachaConsecutively(int boxes) {
    // Drops input left over from a box opened outside the combo; otherwise the first wait would
    // end at once and the second box would open over the first.
    userInputReceived_ = false;
    for (int box = 0; box < boxes; ++box) {
        // Fetched again for each box, because the panel may have gone away during the wait.
        StoreGachaController* const gacha = gachaController_.Get();
        if (gacha == nullptr) {
            break;
        }
        gacha->OpenComboBox(box == legendaryBox_);
        co_await engine::WaitUntil([this] { return userInputReceived_; });
        userInputReceived_ = false;
    }
    legendaryBox_ = -1;
}

} // namespace vexium

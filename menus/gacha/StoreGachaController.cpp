/*
 * Takes payment for lab and secret boxes, rolls their contents and hands them to the opening
 * screen. Key, gem and ad purchases check that something can be drawn, take the payment and go
 * through Buy, which stores the rerolls, item count and value before OpenGachaBox runs. Combo
 * boxes and the tutorial's free box set the reroll count themselves and call OpenGachaBox
 * directly. Ad purchases have two halves: a button requests the ad, and a static callback later
 * finds the panel through I() and completes the sale.
 */
#include "menus/gacha/StoreGachaController.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "menus/MenuGlobalText.h"
#include "menus/gacha/GachaDraw.h"
#include "menus/gacha/GachaOpeningController.h"
#include "menus/store/StoreMenuController.h"
#include "menus/store/StorePurchase.h"
#include "online/Advertisement.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "tutorial/TutorialControlService.h"

#include <string>

namespace vexium {

namespace {

// What the panel says when a box would hold nothing.
constexpr const char* kNothingToDrawText = "Nothing left to win!<br>Every item is at its top level.";

std::string GachaPriceText(int price) {
    return "x" + std::to_string(price);
}

} // namespace

void StoreGachaController::SetStoreMenu(StoreMenuController& store) {
    storeMenu_ = store;
}

void StoreGachaController::SetOpeningController(GachaOpeningController& opening) {
    gachaOpeningController_ = opening;
}

void StoreGachaController::OnEnable() {
    const StoreSettings& settings = RemoteSettingsProvider::GetStoreSettings();
    SetText(scene_.labPrice, GachaPriceText(settings.gachaPrices.lab));
    SetText(scene_.secretPrice, GachaPriceText(settings.gachaPrices.secret));
    UpdateItems();
    // Has to follow UpdateItems, which loads the key count that the secret key badge is drawn
    // from.
    CheckBadges(0);
    // Added on enable and removed in OnDisable; the two must stay paired, or reopening the panel
    // would register the listener again.
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &StoreGachaController::CheckBadges);
    }
}

void StoreGachaController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &StoreGachaController::CheckBadges);
    }
}

void StoreGachaController::UpdateItems() {
    StoreDataController* const store = StoreDataController::I();
    if (store == nullptr) {
        return;
    }
    currentSecretKeys_ = store->Progress().CurrentSecretKeys;
    currentLabKeys_ = store->Progress().CurrentLabKeys;
    if (engine::Canvas* const canvas = scene_.labKeyButtonCanvas.Get()) {
        const bool lifted = InTutorialStage(2, 2);
        canvas->SetSortingOrder(lifted ? kLiftedSortingOrder : kKeyButtonSortingOrder);
        // Only the lifted button takes a layer of its own over the tutorial's shade; otherwise it
        // draws with the page, under the menu's popups.
        canvas->SetOverrideSorting(lifted);
    }
    SetShown(scene_.secretByGem, currentSecretKeys_ <= 0);
    SetShown(scene_.secretByKey, currentSecretKeys_ > 0);
    if (currentSecretKeys_ > 0) {
        // Reads as keys held over keys needed: three keys show "3/1".
        SetText(scene_.secretKeyValue, std::to_string(currentSecretKeys_) + "/1");
    }
    SetShown(scene_.labByGem, currentLabKeys_ <= 0);
    SetShown(scene_.labByKey, currentLabKeys_ > 0);
    if (currentLabKeys_ > 0) {
        SetText(scene_.labKeyValue, std::to_string(currentLabKeys_) + "/1");
    }
    const StoreSettings& settings = RemoteSettingsProvider::GetStoreSettings();
    store_purchase::TintPrice(scene_.secretPrice, DataController::CurrentGems(), settings.gachaPrices.secret);
    store_purchase::TintPrice(scene_.labPrice, DataController::CurrentGems(), settings.gachaPrices.lab);
    // Runs before the ad flags are read, so a change it makes to them shows in this same pass.
    store->CheckRefreshTime();
    SetShown(scene_.secretByAd, store->Progress().SecretAdAvailable);
    SetShown(scene_.labByAd, store->Progress().LabAdAvailable);
}

// The key badge uses the count cached by the last UpdateItems, while the ad badges read the store
// records directly and stay hidden without them. The channel's argument plays no part.
void StoreGachaController::CheckBadges(int /*value*/) {
    const StoreDataController* const store = StoreDataController::I();
    SetShown(scene_.secretKeyBadge, currentSecretKeys_ > 0);
    SetShown(scene_.secretAdBadge, store != nullptr && store->Progress().SecretAdAvailable);
    SetShown(scene_.labBadge, store != nullptr && store->Progress().LabAdAvailable);
}

void StoreGachaController::LabByKey() {
    store_purchase::PlayClick();
    // Comes before the key is spent, so a refused box costs nothing.
    if (RefuseWhenEmpty()) {
        return;
    }
    if (StoreDataController* const store = StoreDataController::I()) {
        store->LabKeysSpend(1);
    }
    RefreshStore();
    // In tutorial stage 2, sub-stage 2, the box opens with 0 rerolls instead of 2.
    Buy(kLabItems, RemoteSettingsProvider::GetStoreSettings().gachaValues.lab,
        InTutorialStage(2, 2) ? 0 : kRerollsPerBox);
}

void StoreGachaController::LabByGem() {
    const StoreSettings& settings = RemoteSettingsProvider::GetStoreSettings();
    BuyForGems(settings.gachaPrices.lab, kLabItems, settings.gachaValues.lab);
}

// Shared by both gem buttons. The price is tested first, so a short purse gets the gems prompt
// even when there is nothing to draw; gems equal to the price are enough. Both tests come before
// GemsSpend, as nothing here pays gems back.
void StoreGachaController::BuyForGems(int price, int items, int value) {
    store_purchase::PlayClick();
    if (DataController::CurrentGems() < price) {
        store_purchase::ShowNotEnough("Gems");
        return;
    }
    if (RefuseWhenEmpty()) {
        return;
    }
    DataController::I()->GemsSpend(price);
    Buy(items, value, kRerollsPerBox);
    RefreshStore();
}

// Only requests the ad. The box is drawn in AdWatchedByLabCallback, which also makes the empty
// test that the key and gem paths make on the tap.
void StoreGachaController::LabByAd() {
    store_purchase::PlayClick();
    if (store_purchase::HasInternetOrSay()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvLabBox);
    }
}

void StoreGachaController::SecretByKey() {
    store_purchase::PlayClick();
    if (RefuseWhenEmpty()) {
        return;
    }
    if (StoreDataController* const store = StoreDataController::I()) {
        store->SecretKeysSpend(1);
    }
    RefreshStore();
    Buy(kSecretItems, RemoteSettingsProvider::GetStoreSettings().gachaValues.secret, kRerollsPerBox);
}

void StoreGachaController::SecretByGems() {
    const StoreSettings& settings = RemoteSettingsProvider::GetStoreSettings();
    BuyForGems(settings.gachaPrices.secret, kSecretItems, settings.gachaValues.secret);
}

void StoreGachaController::SecretByAd() {
    store_purchase::PlayClick();
    if (store_purchase::HasInternetOrSay()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvSecretBox);
    }
}

// Skips Buy, so the size and value kept for rerolls are not updated. With the rerolls at 0,
// AdWatchedByRerollCallback returns before it would read them.
void StoreGachaController::FinishTutorialStage() {
    store_purchase::PlayClick();
    availableRerolls_ = 0;
    OpenGachaBox(kLabItems, RemoteSettingsProvider::GetStoreSettings().gachaValues.lab, false);
    RefreshStore();
}

// Static, so the ad's answer needs no panel pointer; with no panel alive it does nothing. The
// store record changes before RefreshStore, so the refresh draws from the new state.
void StoreGachaController::AdWatchedByLabCallback() {
    StoreGachaController* const self = I();
    if (self == nullptr || self->RefuseWhenEmpty()) {
        return;
    }
    if (StoreDataController* const store = StoreDataController::I()) {
        store->LabByAd();
    }
    self->Buy(kLabItems, RemoteSettingsProvider::GetStoreSettings().gachaValues.lab, kRerollsPerBox);
    self->RefreshStore();
}

void StoreGachaController::AdWatchedBySecretCallback() {
    StoreGachaController* const self = I();
    if (self == nullptr || self->RefuseWhenEmpty()) {
        return;
    }
    if (StoreDataController* const store = StoreDataController::I()) {
        store->SecretByAd();
    }
    self->Buy(kSecretItems, RemoteSettingsProvider::GetStoreSettings().gachaValues.secret, kRerollsPerBox);
    self->RefreshStore();
}

void StoreGachaController::AdWatchedByRerollCallback() {
    StoreGachaController* const self = I();
    GachaOpeningController* const opening = self != nullptr ? self->gachaOpeningController_.Get() : nullptr;
    // A late answer for a box already collected, or one without rerolls, rerolls nothing.
    if (opening == nullptr || !opening->IsOpen() || self->availableRerolls_ <= 0) {
        return;
    }
    opening->Hide();
    // Lowered before the box opens, because OpenGachaBox passes this count to the opening screen:
    // the first reroll of a bought box shows 1 left, the second 0.
    --self->availableRerolls_;
    self->OpenGachaBox(self->lastTimeItems_, self->lastTimeValue_, true);
}

// The reroll count must be set before OpenGachaBox, which reads it from the member. The size and
// value are kept so that a reroll repeats the same purchase.
void StoreGachaController::Buy(int items, int value, int rerolls) {
    availableRerolls_ = rerolls;
    lastTimeItems_ = items;
    lastTimeValue_ = value;
    OpenGachaBox(items, value, false);
}

bool StoreGachaController::OpenComboBox(bool withLegendarySlot) {
    const int value = RemoteSettingsProvider::GetStoreSettings().gachaValues.secret;
    availableRerolls_ = 0;
    lastTimeItems_ = kSecretItems;
    lastTimeValue_ = value;
    // The flag goes in as isByReroll, so a promised shard is placed by the same step as a
    // reroll's.
    return OpenGachaBox(kSecretItems, value, withLegendarySlot);
}

// Tutorial stage 2 uses a fixed box, so it can be drawn even when no candidate exists.
bool StoreGachaController::CanDraw() const {
    return InTutorialStage(2, -1) || !Candidates().empty();
}

// Needs both the weapon and the augment records. If either is absent the list is empty, which
// outside the tutorial refuses the sale.
std::vector<std::string> StoreGachaController::Candidates() {
    const WeaponDataController* const weapons = WeaponDataController::I();
    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (weapons == nullptr || augments == nullptr) {
        return {};
    }
    return GachaDraw::Candidates(weapons->Progress().WeaponList, augments->Progress().AugmentsList);
}

// True means refused: the player has been told and the caller must stop before taking payment.
bool StoreGachaController::RefuseWhenEmpty() const {
    if (CanDraw()) {
        return false;
    }
    engine::Log::Warning("StoreGachaController: no item to draw, no box sold");
    if (MenuGlobalText* const toast = MenuGlobalText::I()) {
        toast->ShowErrorText(kNothingToDrawText);
    }
    return true;
}

bool StoreGachaController::OpenGachaBox(int items, int value, bool isByReroll) {
    engine::Random& random = GetWorld().Rng();
    const bool tutorialBox = InTutorialStage(2, -1);
    std::vector<RewardWithAmount> box;
    if (tutorialBox) {
        // The contents are fixed, so `items` and `value` do not affect them, and currentTier_
        // keeps the tier of an earlier draw.
        box = {{RewardTypes::ShardWeaponPistol, 2, false}, {RewardTypes::ShardAugmentDoubleWeapon, 3, false}};
    } else {
        std::vector<std::string> names = Candidates();
        // Returns before the task count and box_ are touched, so LastBox() still holds the
        // previous box.
        if (names.empty()) {
            return false;
        }
        currentTier_ = GachaDraw::RollShardTier(random);
        names = GachaDraw::ChooseNames(std::move(names), items, random);
        box = GachaDraw::FillBox(names, value, currentTier_, random);
        // Works on the finished box; placed before FillBox, the slot would be lost when the box is
        // assigned.
        if (isByReroll) {
            GachaDraw::PutLegendarySlot(box, random);
        }
    }
    // Rerolls pass through here too: one box rerolled twice adds 3 to the task.
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(DailyWeeklyTaskType::OpenNLootBoxes, 1);
    }
    box_ = std::move(box);
    if (GachaOpeningController* const opening = gachaOpeningController_.Get()) {
        // The item count tells the kinds apart: 5 opens as a secret box, 2 as a lab box.
        opening->OpeningSequence(box_, items == kSecretItems, availableRerolls_);
    }
    return true;
}

void StoreGachaController::RefreshStore() {
    if (StoreMenuController* const store = storeMenu_.Get()) {
        store->UpdateStore();
    }
}

// A negative subStage matches any sub-stage: (2, -1) holds throughout stage 2, (2, 2) only at its
// sub-stage 2. Without the tutorial service the answer is false.
bool StoreGachaController::InTutorialStage(int stage, int subStage) const {
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    if (tutorial == nullptr) {
        return false;
    }
    const TutorialStageEvent& active = tutorial->ActiveTutorialStage();
    return active.TutorialStage() == stage && (subStage < 0 || active.TutorialSubStage() == subStage);
}

} // namespace vexium

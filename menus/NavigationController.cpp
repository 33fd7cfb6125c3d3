/*
 * Switches the menu's pages and keeps the bottom bar's badges, locks and tutorial highlights
 * current. Page requests pass through one delayed routine that sets the buttons, the pages and the
 * gems header together. Badges are worked out afresh from the data controllers on enabling and on
 * each badge event, while tutorial codes arrive over a channel that page taps also raise codes on.
 * The listeners added on enabling are removed on disabling.
 */
#include "menus/NavigationController.h"

#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "flow/playback/AudioManager.h"
#include "menus/header/GemsDisplay.h"
#include "menus/store/StoreMenuController.h"
#include "online/FirestoreLocalData.h"

#include <string>

namespace vexium {

namespace {

// The tutorial codes that lift a bar button, and the one that follows the level-5 notice.
constexpr int kLiftStoreCode = 2;
constexpr int kEvolveUnlockedCode = 5;
constexpr int kLiftWeaponryCode = 31;

} // namespace

// Zero means that the page has no code, as with Home and Trials, and ChangePage then raises
// nothing.
int NavigationController::TriggerCodeOf(int pageIndex) {
    switch (pageIndex) {
    case MenuPageIndex::Store:
        return 21;
    case MenuPageIndex::Weaponry:
        return 32;
    case MenuPageIndex::Evolve:
        return 41;
    default:
        return 0;
    }
}

void NavigationController::SetPage(int pageIndex, engine::GameObject& page, engine::Animator& actionButton) {
    // The index becomes an unsigned subscript below, where -1 would turn into a huge value, so
    // anything outside the bar is ignored.
    if (pageIndex < 0 || pageIndex >= MenuPageIndex::Count) {
        return;
    }
    pages_[static_cast<std::size_t>(pageIndex)] = page;
    actionButtons_[static_cast<std::size_t>(pageIndex)] = actionButton;
}

void NavigationController::OnEnable() {
    shouldScrollToResource_ = false;
    UpdatePages(MenuPageIndex::Home);
    // The channel only brings later changes, so the badges are worked out once by hand; the
    // argument is ignored.
    CheckBadgesStatus(0);
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &NavigationController::CheckBadgesStatus);
    }
    ApplyEvolveLock();
    ApplyTrialsLock();
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &NavigationController::CycleTutorial);
    }
}

void NavigationController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &NavigationController::CheckBadgesStatus);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &NavigationController::CycleTutorial);
    }
}

void NavigationController::ChangePage(int pageIndex) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    // Drops a scroll request left by GoToStoreResources, so that an ordinary tap on the store does
    // not jump to a resource.
    shouldScrollToResource_ = false;
    UpdatePages(pageIndex);
    FirestoreLocalData::SaveDataInFirebase("Navigate to page index " + std::to_string(pageIndex));
    const int code = TriggerCodeOf(pageIndex);
    // Raised without waiting for the page routine, so listeners must not count on the new page
    // being visible yet.
    if (code != 0 && tutorialEvent_ != nullptr) {
        tutorialEvent_->RaisedEvent(code);
    }
}

// Opens the store without the click sound, the navigation record or the tutorial code of
// ChangePage. The resource is only stored here; the page routine reads it once the store is shown.
void NavigationController::GoToStoreResources(RequiredResource type) {
    requiredResource_ = type;
    shouldScrollToResource_ = true;
    UpdatePages(MenuPageIndex::Store);
}

void NavigationController::UpdatePages(int pageIndex) {
    // Stopping the pending switch makes the last request win: Store followed by Evolve within the
    // delay opens only Evolve.
    StopRoutine(setActivePageRoutine_);
    setActivePageRoutine_ = StartRoutine(SetActivePageRoutine(pageIndex));
}

engine::Routine NavigationController::SetActivePageRoutine(int pageIndex) {
    co_await engine::WaitForSecondsRealtime(kPageSwitchDelaySeconds);
    for (int i = 0; i < MenuPageIndex::Count; ++i) {
        if (engine::Animator* const button = actionButtons_[static_cast<std::size_t>(i)].Get()) {
            button->SetBool(kIsPressedHash, i == pageIndex);
        }
    }
    // Every page is set, not just the old and new ones, so the result does not depend on what was
    // visible before. An index outside the bar matches none and hides them all.
    for (int i = 0; i < MenuPageIndex::Count; ++i) {
        SetShown(pages_[static_cast<std::size_t>(i)], i == pageIndex);
    }
    shownPage_ = pageIndex;
    if (GemsDisplay* const gems = gemsDisplay_.Get()) {
        gems->EvolveMenuVexiumHeader(pageIndex == MenuPageIndex::Evolve);
    }
    // Scrolling waits until the store page has been switched on by the loop above.
    if (pageIndex == MenuPageIndex::Store && shouldScrollToResource_) {
        if (StoreMenuController* const store = storeMenuController_.Get()) {
            store->ScrollToResource(requiredResource_);
        }
    }
    setActivePageRoutine_ = {};
}

void NavigationController::CheckBadgesStatus(int /*val*/) {
    bool storeBadge = false;
    if (const StoreDataController* const store = StoreDataController::I()) {
        // Lab keys do not light the dot: only a free box, a secret key, the coins offer or the daily
        // free gems do.
        const SaveShopDataClass& shop = store->Progress();
        storeBadge = shop.SecretAdAvailable || shop.LabAdAvailable || shop.CurrentSecretKeys > 0 ||
                     !shop.IsFirstDailyShopItemAvailable;
    }
    if (const DataController* const hub = DataController::I()) {
        storeBadge = storeBadge || hub->Progress().CoinsByAdAttempts > 0;
    }
    SetShown(storeBadge_, storeBadge);

    SetShown(evolveBadge_, PlayerLevel() >= kEvolveLevel && IsAtLeastOneLevelTreeAvailableToUpgrade());

    bool weaponryBadge = false;
    const WeaponDataController* const weapons = WeaponDataController::I();
    const AugmentsDataController* const augments = AugmentsDataController::I();
    weaponryBadge = (weapons != nullptr && weapons->IsAtLeastOneWeaponAvailableToEvolve()) ||
                    (augments != nullptr && augments->IsAtLeastOneAugmentAvailableToEvolve()) ||
                    (weapons != nullptr && weapons->IsAtLeasOneWeaponStatAvailableToUpgrade());
    SetShown(weaponryBadge_, weaponryBadge);

    // Rechecked with the badges, so a badge event after a level gain can open Trials without the
    // menu being enabled again.
    ApplyTrialsLock();
}

bool NavigationController::IsAtLeastOneLevelTreeAvailableToUpgrade() const {
    const LevelTreeConfigSO* const config = TreeConfig();
    if (config == nullptr) {
        return false;
    }
    // A blank predecessor for the first item, which has none; the check below does not read it at
    // index 0.
    const LevelItem none;
    for (std::size_t i = 0; i < config->levelItems.size(); ++i) {
        const LevelItem& previous = i == 0 ? none : config->levelItems[i - 1];
        if (CheckLevelTreeItemBadgesStatus(config->levelItems[i], static_cast<int>(i), previous)) {
            return true;
        }
    }
    return false;
}

// Tells whether the player can buy this item now, either its basic level or its first advanced
// one. A perk at level 2 with an item level of 3 and a price of 500 passes the basic test with 600
// coins if it is the first item. Later items also need the player level and the previous perk at
// its full item level.
bool NavigationController::CheckLevelTreeItemBadgesStatus(const LevelItem& item, int index,
                                                          const LevelItem& previousLevelItem) const {
    const EvolveDataController* const evolve = EvolveDataController::I();
    const DataController* const hub = DataController::I();
    if (evolve == nullptr || hub == nullptr) {
        return false;
    }
    const SaveDataClass& wallet = hub->Progress();
    const int perkLevel = evolve->GetPerkLevelByType(item.type);

    bool basic = perkLevel < item.itemLevel && wallet.CurrentCoinsAmount >= item.price;
    if (basic && index != 0) {
        basic = PlayerLevel() >= item.playerLevelRequired &&
                evolve->GetPerkLevelByType(previousLevelItem.type) >= previousLevelItem.itemLevel;
    }
    if (basic) {
        return true;
    }
    if (item.advancedLevelItems.empty()) {
        return false;
    }
    // Only the first advanced entry counts. It needs the basic level already reached, so the two
    // purchases are never open for the same item at once, and it must be affordable in both
    // currencies.
    const AdvancedLevelItem& advanced = item.advancedLevelItems.front();
    return perkLevel >= item.itemLevel &&
           evolve->GetAdvancedPerkLevelByType(advanced.type) < advanced.itemLevel &&
           wallet.CurrentVexiumsAmount >= advanced.vexiumPrice &&
           wallet.CurrentCoinsAmount >= advanced.coinsPrice;
}

void NavigationController::CycleTutorial(const void* /*sender*/, int e) {
    // All three buttons drop back first, so at most one is lifted at a time and any other code
    // simply clears the highlight.
    SetButtonOrder(storeButtonCanvas_, kButtonSortingOrder);
    SetButtonOrder(weaponryButtonCanvas_, kButtonSortingOrder);
    SetButtonOrder(evolveButtonCanvas_, kButtonSortingOrder);
    switch (e) {
    case kLiftStoreCode:
        SetButtonOrder(storeButtonCanvas_, kLiftedSortingOrder);
        break;
    case kEvolveUnlockedCode:
        SetButtonOrder(evolveButtonCanvas_, kLiftedSortingOrder);
        // The lock was last set when the menu was enabled, so it is read again here for a level
        // gained since.
        ApplyEvolveLock();
        break;
    case kLiftWeaponryCode:
        SetButtonOrder(weaponryButtonCanvas_, kLiftedSortingOrder);
        break;
    default:
        break;
    }
}

void NavigationController::ApplyEvolveLock() {
    ApplyLock(evolve_, kEvolveLevel);
}

void NavigationController::ApplyTrialsLock() {
    ApplyLock(trials_, kTrialsLevel);
}

// Applies the open or locked state both ways, so it can be repeated whenever the level may have
// changed. The button's own sprite must be stored in the lock beforehand, because opening restores
// it from there.
void NavigationController::ApplyLock(LockedButton& lock, int requiredLevel) {
    const bool open = PlayerLevel() >= requiredLevel;
    if (engine::Button* const button = lock.button.Get()) {
        button->SetInteractable(open);
    }
    if (engine::Image* const image = lock.image.Get()) {
        image->SetSpriteId(open ? lock.sprite : lockSprite_);
    }
    SetShown(lock.unlockText, !open);
}

int NavigationController::PlayerLevel() const {
    const PlayerExperienceService* const experience =
        ServicesContainer::GetService<PlayerExperienceService>();
    // Without the service the player counts as level 1, which keeps any button that needs a higher
    // level locked.
    return experience != nullptr ? experience->CurrentLevel() : 1;
}

// A config set on this component takes precedence over the evolve controller's. The result is a
// borrowed pointer and may be null, which the caller treats as nothing to upgrade.
const LevelTreeConfigSO* NavigationController::TreeConfig() const {
    if (configSO_ != nullptr) {
        return configSO_.get();
    }
    const EvolveDataController* const evolve = EvolveDataController::I();
    return evolve != nullptr ? evolve->GetConfigSO().get() : nullptr;
}

void NavigationController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* const target = object.Get()) {
        target->SetActive(shown);
    }
}

void NavigationController::SetButtonOrder(const engine::Ref<engine::Canvas>& canvas, int order) {
    if (engine::Canvas* const target = canvas.Get()) {
        target->SetSortingOrder(order);
        // At its normal order a bar button draws with the rest of the menu, under the toast and
        // the ad screen; only a lifted one takes a layer of its own over the tutorial's shade.
        target->SetOverrideSorting(order > kButtonSortingOrder);
    }
}

} // namespace vexium

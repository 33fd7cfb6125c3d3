/*
 * Fills and runs the card for a single weapon. Enable takes a copy of the weapon, works out the
 * evolve price and redraws the parts of the card; the buttons then act on that copy and that
 * price, so Enable has to run before them. Evolve pays, changes the stored weapon and calls Enable
 * again with the fresh record, which moves the card on to the next level's price. While the
 * component is enabled, a badge channel also calls CheckBadgeStatus, which reads the coins anew
 * but keeps the copied shard count.
 */
#include "menus/weaponry/WeaponInfoController.h"

#include "core/ui/AffordabilityTint.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "data/weapons/WeaponUnlockLevels.h"
#include "flow/playback/AudioManager.h"
#include "menus/NavigationController.h"
#include "menus/weaponry/EvolvePrice.h"
#include "menus/weaponry/EvolveProgress.h"
#include "menus/weaponry/NotEnoughPrompt.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "menus/weaponry/WeaponryStatsController.h"
#include "menus/weaponry/WeaponryWallet.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vexium {

namespace {

void WeaponCardClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// Store weapons are exactly those without an unlock level, so a locked weapon shows either the
// store button or the unlock text, not both.
bool WeaponSoldInStore(WeaponType type) {
    return !WeaponUnlockLevel(type).has_value();
}

} // namespace

int WeaponInfoController::RatingIndex(int weaponLevel) {
    // The clamp keeps the result within the five rating sprites, so SetRating can index without a
    // check. Level 25 gives 2; level 73 gives 7, which is cut to 4.
    return std::clamp(weaponLevel / 10, 0, 4);
}

std::string WeaponInfoController::UnlockText(WeaponType type) {
    const std::optional<int> level = WeaponUnlockLevel(type);
    return level ? "Unlock at level. " + std::to_string(*level) : std::string();
}

// The card hears the channel only between OnEnable and OnDisable. Changes made while it is off are
// picked up by the CheckBadgeStatus call that ends Enable.
void WeaponInfoController::OnEnable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &WeaponInfoController::CheckBadgeStatus);
    }
}

void WeaponInfoController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &WeaponInfoController::CheckBadgeStatus);
    }
}

void WeaponInfoController::Enable(const WeaponVariant& weapon, bool fromEvolve) {
    if (engine::ScrollRect* const scroll = scene_.scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // CheckBadgeStatus, Equip and Evolve read this copy later, so it has to be replaced before
    // anything below runs.
    weapon_ = weapon;
    GetGameObject().SetActive(true);
    const WeaponDataController* const weapons = WeaponDataController::I();
    const bool equipped = weapons != nullptr && weapons->GetEquippedWeapon().Type == weapon.Type;
    // A weapon at level 0 is not owned yet: it can be neither equipped nor evolved, and the
    // equipped weapon needs no equip button.
    SetShown(scene_.equipButton, !equipped && weapon.Level != 0);
    SetShown(scene_.evolveButton, weapon.Level != 0);

    const EvolvePrice price = EvolvePrice::Weapon(weapon.Level, WeaponryWallet::Economy());
    requiredShards_ = price.shards;
    requiredCoins_ = price.coins;
    SetText(scene_.title, weapon.Name);
    SetText(scene_.description, weapon.Description);
    SetText(scene_.level, "Lvl. " + std::to_string(weapon.Level));
    if (engine::Image* const button = scene_.buttonEvolveImage.Get()) {
        // The button's sprite follows the shards alone; a lack of coins shows in the price's tint
        // instead. With 20 shards needed, 19 pick sprite 1 and 20 pick sprite 0.
        button->SetSpriteId(sprites_.evolveButton[weapon.ShardsAmount < requiredShards_ ? 1 : 0]);
    }
    SetText(scene_.coinsText, std::to_string(requiredCoins_));
    if (engine::Text* const coins = scene_.coinsText.Get()) {
        coins->SetColor(AffordabilityTint(WeaponryWallet::Coins(), requiredCoins_));
    }
    if (engine::Image* const image = scene_.image.Get()) {
        image->SetSpriteId(weapons != nullptr ? weapons->GetWeaponSpriteByType(weapon.Type) : std::string());
    }
    if (EvolveProgress* const progress = scene_.evolveProgress.Get()) {
        const WeaponryMenuController* const menu = scene_.menu.Get();
        progress->Enable(weapon.ShardsAmount, weapon.Level, {},
                         menu != nullptr ? menu->GetWeaponShard(weapon.Type) : std::string(), false);
    }
    if (WeaponryStatsController* const stats = scene_.weaponryStatsController.Get()) {
        stats->UpdateUI(weapon.Type);
    }
    SetShown(scene_.levelObject, weapon.Level > 0);
    SetShown(scene_.evolveProgressObject, weapon.Level > 0);
    const bool locked = weapon.Level == 0;
    SetShown(scene_.getFromStoreButton, locked && WeaponSoldInStore(weapon.Type));
    SetShown(scene_.unlockTextObject, locked && !WeaponSoldInStore(weapon.Type));
    if (locked && !WeaponSoldInStore(weapon.Type)) {
        SetText(scene_.unlockText, UnlockText(weapon.Type));
    }
    // After an evolve a new rating starts at a multiple of ten: going from 9 to 10 plays the
    // change, going from 10 to 11 sets the sprite directly.
    if (fromEvolve && weapon.Level % 10 == 0) {
        StopRoutine(ratingChangeRoutine_);
        ratingChangeRoutine_ = StartRoutine(RatingChangeRoutine(weapon.Level));
    } else {
        // A change still waiting from an earlier evolve would otherwise wake up and draw its old
        // level's rating over this weapon's.
        StopRoutine(ratingChangeRoutine_);
        SetRating(weapon.Level);
    }
    CheckBadgeStatus();
}

void WeaponInfoController::SetRating(int weaponLevel) {
    const std::string& sprite = sprites_.rating[static_cast<std::size_t>(RatingIndex(weaponLevel))];
    for (const engine::Ref<engine::Image>& image : {scene_.ratingImage, scene_.ratingImage2}) {
        if (engine::Image* const live = image.Get()) {
            live->SetSpriteId(sprite);
        }
    }
}

engine::Routine WeaponInfoController::RatingChangeRoutine(int weaponLevel) {
    if (engine::Animator* const animator = scene_.ratingAnimator.Get()) {
        animator->SetTrigger(PlayRating);
    }
    // The previous rating stays visible while the animation starts; the new sprite goes in only
    // after the delay.
    co_await engine::WaitForSeconds(kRatingChangeDelay);
    SetRating(weaponLevel);
}

// The channel's number is ignored, since both conditions are read from state. Having exactly the
// required shards and coins is enough for the badge.
void WeaponInfoController::CheckBadgeStatus(int /*value*/) {
    const int coins = WeaponryWallet::Coins();
    SetShown(scene_.badge, weapon_.ShardsAmount >= requiredShards_ && coins >= requiredCoins_);
    if (engine::Text* const text = scene_.coinsText.Get()) {
        text->SetColor(AffordabilityTint(coins, requiredCoins_));
    }
}

void WeaponInfoController::Equip() {
    WeaponCardClick();
    if (WeaponDataController* const weapons = WeaponDataController::I()) {
        // The weapon is equipped before the menu is told, so that a redraw reads the new choice.
        // The tag below is the one WeaponryEquipmentController::UpdateUI checks for its weapon
        // placement trigger.
        weapons->EquipWeapon(weapon_.Type);
    }
    if (WeaponryMenuController* const menu = scene_.menu.Get()) {
        menu->UpdateEquipment("equip_weapon");
    }
    GetGameObject().SetActive(false);
}

void WeaponInfoController::Evolve() {
    WeaponCardClick();
    const bool affordable =
        CanPayEvolve(weapon_.ShardsAmount, requiredShards_, requiredCoins_, scene_.evolveProgress.Get());
    WeaponDataController* const weapons = WeaponDataController::I();
    DataController* const hub = DataController::I();
    // Nothing is spent unless the price can be paid and both data controllers exist, so coins
    // cannot go without the weapon being evolved.
    if (!affordable || weapons == nullptr || hub == nullptr) {
        return;
    }
    // Payment must come before the Enable call below, which overwrites requiredCoins_ and
    // requiredShards_ with the price of the following level.
    hub->CoinsSpend(requiredCoins_);
    weapons->WeaponEvolved(weapon_.Type, requiredShards_, false);
    Enable(weapons->GetWeaponByType(weapon_.Type), true);
    if (EvolveProgress* const progress = scene_.evolveProgress.Get()) {
        progress->TriggerSuccessAnim();
    }
    if (engine::Animator* const animator = scene_.upgradeAnimator.Get()) {
        animator->SetTrigger(UpgradeWeapon);
    }
    if (WeaponryMenuController* const menu = scene_.menu.Get()) {
        menu->UpdateEquipment("evolve_weapon");
    }
    if (WeaponryStatsController* const stats = scene_.weaponryStatsController.Get()) {
        stats->UpdateUI(weapon_.Type);
    }
    if (updateBadgesChannel_ != nullptr) {
        // Raised last, so listeners compare their prices with the coins and shards left after the
        // evolve.
        updateBadgesChannel_->RaiseEvent(0);
    }
}

void WeaponInfoController::Close() {
    WeaponCardClick();
    GetGameObject().SetActive(false);
}

void WeaponInfoController::GoToShopWeaponBungles() {
    // Close already plays the click and hides the card, so no second click is played here.
    Close();
    if (NavigationController* const navigation = scene_.navigationController.Get()) {
        navigation->GoToStoreResources(RequiredResource::Shards);
    }
}

} // namespace vexium

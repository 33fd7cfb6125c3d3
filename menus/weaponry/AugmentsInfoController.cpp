/*
 * Fills the augment card from a copy of one augment and carries out its buttons. Enable does the
 * whole redraw and stores the copy, the slot and the evolve price; Equip, UnEquip and Evolve then
 * work from those stored values, so Enable has to run before them. Equipping either writes a slot
 * at once or hands over to the shadow picker, whose callback reopens the card through
 * HidePickerDelegate.
 */
#include "menus/weaponry/AugmentsInfoController.h"

#include "core/ui/AffordabilityTint.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/NumberExtensions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/AugmentsShadowPicker.h"
#include "menus/weaponry/EvolvePrice.h"
#include "menus/weaponry/EvolveProgress.h"
#include "menus/weaponry/NotEnoughPrompt.h"
#include "menus/weaponry/WeaponryEquipmentController.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "menus/weaponry/WeaponryWallet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexium {

namespace {

void AugmentCardClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// Without weapon data the list is empty, so Enable treats the augment as not equipped.
std::vector<AugmentType> CardEquippedSlots() {
    const WeaponDataController* const weapons = WeaponDataController::I();
    return weapons != nullptr ? weapons->GetEquippedAugments() : std::vector<AugmentType>{};
}

} // namespace

// A percentage is not scaled here: the value from ValueAtLevel only gets the sign appended.
std::string AugmentsInfoController::StatText(const AugmentStat& stat, int level) {
    return NumberExtensions::FormatUpToTwoDecimals(stat.ValueAtLevel(level)) + (stat.IsPercentage ? "%" : "");
}

// HidePickerDelegate passes augment_ itself, so the parameter may refer to the member assigned
// here.
void AugmentsInfoController::Enable(const AugmentVariant& augment, int slotIndex) {
    slotIndex_ = slotIndex;
    augment_ = augment;
    // Clears an upgrade effect that is still showing; Evolve starts its own only after calling
    // Enable.
    SetShown(scene_.upgradeAnimator, false);
    GetGameObject().SetActive(true);

    const int level = augment.Level;
    const bool atTop = level == augment.MaxLevel;
    const std::vector<AugmentType> slots = CardEquippedSlots();
    const bool equipped = std::find(slots.begin(), slots.end(), augment.Type) != slots.end();
    SetShown(scene_.unEquipButton, equipped);
    // Level 0 is a locked augment: it cannot be equipped, but its evolve button stays, since the
    // first evolve unlocks it.
    SetShown(scene_.equipButton, !equipped && level != 0);
    SetShown(scene_.evolveButton, !atTop);

    // At level 3 this gives 6 shards and four times the economy's augment factor in coins. Both
    // are kept for Evolve, which charges exactly what the card showed.
    const EvolvePrice price = EvolvePrice::Augment(level, WeaponryWallet::Economy());
    requiredShards_ = price.shards;
    requiredCoins_ = price.coins;

    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (engine::Image* const icon = scene_.classIcon.Get(); icon != nullptr && augments != nullptr) {
        icon->SetSpriteId(augments->GetAugmentClassSprite(augment.Class));
    }
    SetText(scene_.classText, "Class: " + EnumExtensions::NameOf(augment.Class));
    SetText(scene_.title, augment.Name);
    SetText(scene_.description, augment.Description);
    if (engine::Image* const button = scene_.buttonEvolveImage.Get()) {
        // Only shards choose the button's sprite; a lack of coins shows in the tint of the price
        // below.
        button->SetSpriteId(imageSprites_[augment.ShardsAmount < requiredShards_ ? 1 : 0]);
    }
    if (!augment.Stats.empty()) {
        FillStat(scene_.stat1, augment.Stats[0]);
    }
    SetShown(scene_.secondStatObject, augment.Stats.size() >= 2);
    if (augment.Stats.size() >= 2) {
        FillStat(scene_.stat2, augment.Stats[1]);
    }
    // Stays empty for a locked augment, which clears the level left by the one shown before.
    std::string levelText;
    if (atTop) {
        levelText = "Lvl. MAX";
    } else if (level != 0) {
        levelText = "Lvl. " + std::to_string(level);
    }
    SetText(scene_.level, std::move(levelText));
    SetText(scene_.coinsText, std::to_string(requiredCoins_));
    const int coins = WeaponryWallet::Coins();
    if (engine::Text* const text = scene_.coinsText.Get()) {
        text->SetColor(AffordabilityTint(coins, requiredCoins_));
    }
    const std::string sprite =
        augments != nullptr ? augments->GetAugmentSpriteByType(augment.Type) : std::string();
    if (engine::Image* const image = scene_.image.Get()) {
        image->SetSpriteId(sprite);
    }
    const WeaponryMenuController* const menu = scene_.menu.Get();
    if (engine::Image* const tier = scene_.tierImage.Get(); tier != nullptr && menu != nullptr) {
        tier->SetSpriteId(menu->GetAugmentTierSprite(augment.Tier));
    }
    // The bar works out the required shards from the level itself, by the same ShardsFor rule as
    // requiredShards_.
    if (EvolveProgress* const progress = scene_.evolveProgress.Get()) {
        progress->Enable(augment.ShardsAmount, level, sprite,
                         menu != nullptr ? menu->GetAugmentShardTier(augment.Tier) : std::string(), atTop);
    }
    // FillStat also writes a value for the level after the top one, so the next values and their
    // arrows are hidden there.
    for (const StatBlock* block : {&scene_.stat1, &scene_.stat2}) {
        SetShown(block->nextObject, !atTop);
        SetShown(block->nextArrow, !atTop);
    }
    SetShown(scene_.badge, augment.ShardsAmount >= requiredShards_ && !atTop && coins >= requiredCoins_);
}

// Reads the level from augment_, not from a parameter, so Enable must store the copy before
// calling this.
void AugmentsInfoController::FillStat(const StatBlock& block, const AugmentStat& stat) {
    SetText(block.title, stat.Name);
    SetText(block.current, StatText(stat, augment_.Level));
    SetText(block.next, StatText(stat, augment_.Level + 1));
}

void AugmentsInfoController::Equip() {
    AugmentCardClick();
    WeaponDataController* const weapons = WeaponDataController::I();
    if (weapons == nullptr) {
        return;
    }
    WeaponryEquipmentController* const panel = scene_.weaponryEquipmentController.Get();
    if (slotIndex_ == -1) {
        const std::vector<AugmentType> slots = weapons->GetEquippedAugments();
        // The position of the first None is the slot number: with the first slot taken and the
        // second free, the augment goes into slot 1.
        const auto empty = std::find(slots.begin(), slots.end(), AugmentType::None);
        if (empty != slots.end()) {
            weapons->EquipAugment(static_cast<int>(empty - slots.begin()), augment_.Type);
            if (panel != nullptr) {
                panel->UpdateUI("equip_augment");
            }
        } else if (AugmentsShadowPicker* const picker = scene_.shadowPicker.Get()) {
            // The picker holds the callback after Equip has returned, so it captures a Ref and
            // looks the card up again instead of keeping a bare pointer.
            const engine::Ref<AugmentsInfoController> card(*this);
            picker->Show([card] {
                if (AugmentsInfoController* const live = card.Get()) {
                    live->HidePickerDelegate();
                }
            });
            // Nothing is equipped on this path yet; the picker only remembers the type until a
            // slot is tapped.
            picker->SetWaitingAugment(augment_.Type);
            if (panel != nullptr) {
                panel->IncreaseAugmentSlotsCanvasLayer();
            }
        }
    } else {
        // Opened from a slot, the augment goes into that slot without looking for an empty one.
        weapons->EquipAugment(slotIndex_, augment_.Type);
        if (panel != nullptr) {
            panel->UpdateUI("equip_augment");
        }
    }
    // The card closes on the picker path too, leaving the page's slots free to be tapped.
    GetGameObject().SetActive(false);
    if (WeaponryMenuController* const menu = scene_.menu.Get()) {
        menu->UpdateGridList();
    }
}

// Undoes the layer raise made in Equip, then redraws from the stored copy and slot, reading the
// coins and the price afresh.
void AugmentsInfoController::HidePickerDelegate() {
    if (WeaponryEquipmentController* const panel = scene_.weaponryEquipmentController.Get()) {
        panel->DecreaseAugmentSlotsCanvasLayer();
    }
    Enable(augment_, slotIndex_);
}

void AugmentsInfoController::UnEquip() {
    AugmentCardClick();
    WeaponDataController* const weapons = WeaponDataController::I();
    // Only an augment opened from its slot can be taken out.
    if (weapons != nullptr && slotIndex_ >= 0) {
        weapons->EquipAugment(slotIndex_, AugmentType::None);
    }
    if (WeaponryEquipmentController* const panel = scene_.weaponryEquipmentController.Get()) {
        panel->UpdateUI("un_equip_augment");
    }
    if (WeaponryMenuController* const menu = scene_.menu.Get()) {
        menu->UpdateGridList();
    }
    GetGameObject().SetActive(false);
}

void AugmentsInfoController::Evolve() {
    AugmentCardClick();
    // This call is more than a test: it can shake the shard bar and open prompts.
    const bool affordable =
        CanPayEvolve(augment_.ShardsAmount, requiredShards_, requiredCoins_, scene_.evolveProgress.Get());
    AugmentsDataController* const augments = AugmentsDataController::I();
    DataController* const hub = DataController::I();
    if (!affordable || augment_.Level == augment_.MaxLevel || augments == nullptr || hub == nullptr) {
        return;
    }
    // Both payments must come before Enable, which overwrites requiredShards_ and requiredCoins_
    // with the price of the following level.
    hub->CoinsSpend(requiredCoins_);
    augments->AugmentEvolved(augment_.Type, requiredShards_, false);
    // augment_ is a copy and does not follow the evolve, so the record is fetched again by type;
    // the slot is kept, so Equip and UnEquip still act on the same one.
    Enable(augments->GetAugmentByType(augment_.Type), slotIndex_);
    if (EvolveProgress* const progress = scene_.evolveProgress.Get()) {
        progress->TriggerSuccessAnim();
    }
    // Stops the earlier run so its delayed hide cannot cut the new effect short: with evolves 0.5
    // s apart, the first run would hide the second effect after 0.3 s.
    StopRoutine(upgradeAnimationRoutine_);
    upgradeAnimationRoutine_ = StartRoutine(UpgradeAnimationRoutine());
    if (WeaponryEquipmentController* const panel = scene_.weaponryEquipmentController.Get()) {
        panel->UpdateUI("evolve_augment");
    }
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
}

// Must be started after Enable, which hides the effect object.
engine::Routine AugmentsInfoController::UpgradeAnimationRoutine() {
    SetShown(scene_.upgradeAnimator, true);
    co_await engine::WaitForSeconds(kUpgradeEffectSeconds);
    SetShown(scene_.upgradeAnimator, false);
}

void AugmentsInfoController::Close() {
    AugmentCardClick();
    GetGameObject().SetActive(false);
}

} // namespace vexium

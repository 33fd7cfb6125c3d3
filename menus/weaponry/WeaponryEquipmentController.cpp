/*
 * Shows the equipped weapon with its augment slots and handles taps on them. UpdateUI redraws from
 * the data controllers and compares the result with weapon_ and drawnSlots_, which hold the last
 * drawing, to decide what plays a placement animation. A slot tap has two meanings: with the
 * shadow picker open it places the waiting augment there, otherwise it opens the augment's card or
 * points the player to the augments. Raising and lowering the slots' canvas frames the picker's
 * time on screen, and lowering it ends in a redraw.
 */
#include "menus/weaponry/WeaponryEquipmentController.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/AugmentsInfoController.h"
#include "menus/weaponry/AugmentsShadowPicker.h"
#include "menus/weaponry/EvolvePrice.h"
#include "menus/weaponry/WeaponInfoController.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "menus/weaponry/WeaponryWallet.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

// Indexed by slot, so the order must match the slots: slot 1 opens at level 3, slot 5 at level 15.
constexpr std::array<std::string_view, WeaponryEquipmentController::kSlotCount> kClosedSlotTexts = {
    "", "Lvl 3", "Lvl 6", "Lvl 9", "Lvl 12", "Lvl 15"};

void EquipmentPanelClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

void FireSlotTrigger(const engine::Ref<engine::Animator>& animator, int trigger) {
    if (engine::Animator* const live = animator.Get()) {
        live->SetTrigger(trigger);
    }
}

void SetEquipmentSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* const live = image.Get()) {
        live->SetSpriteId(sprite);
    }
}

void ShowEquipmentImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* const live = image.Get()) {
        live->GetGameObject().SetActive(shown);
    }
}

void ShowEquipmentText(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* const live = text.Get()) {
        live->GetGameObject().SetActive(shown);
    }
}

// An evolve the player can pay for now.
bool SlotAugmentCanEvolve(const AugmentVariant& augment, int coins) {
    // Having exactly the needed shards and coins is enough, but an augment at its maximum level
    // does not qualify whatever the player holds.
    const EvolvePrice price = EvolvePrice::Augment(augment.Level, WeaponryWallet::Economy());
    return augment.ShardsAmount >= price.shards && augment.Level != augment.MaxLevel && coins >= price.coins;
}

} // namespace

std::string_view WeaponryEquipmentController::LockedText(int slotIndex) {
    // An index outside the slots gives an empty text instead of reading past the table. The
    // returned view points at string literals, so it stays valid after the call.
    return slotIndex >= 0 && slotIndex < kSlotCount ? kClosedSlotTexts[static_cast<std::size_t>(slotIndex)]
                                                    : "";
}

int WeaponryEquipmentController::RatingIndex(int weaponLevel) {
    // Ten levels a step, 1 to 10 the first; past 50 the top one stays (not the sprite drawn last,
    // which could be another weapon's).
    return weaponLevel <= 10 ? 0 : std::min(4, (weaponLevel - 1) / 10);
}

void WeaponryEquipmentController::OnEnable() {
    // ShowAugmentInfo treats a tap as a placement while the picker is open, so a picker left from
    // the last visit is hidden before the slots can be used again.
    if (AugmentsShadowPicker* const picker = scene_.augmentsShadowPicker.Get()) {
        picker->HideWithoutCallback();
    }
    // A page left while the picker was open comes back with its slots in line again, under the cards.
    if (engine::Canvas* const canvas = scene_.augmentSlotsCanvas.Get()) {
        canvas->SetSortingOrder(kNormalSortingOrder);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &WeaponryEquipmentController::CycleTutorial);
    }
    UpdateUI("");
    // The badges are checked directly as well as through the channel, because changes made while
    // the page was off did not reach this listener.
    CheckBadgesStatus();
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &WeaponryEquipmentController::CheckBadgesStatus);
    }
}

void WeaponryEquipmentController::OnDisable() {
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &WeaponryEquipmentController::CycleTutorial);
    }
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &WeaponryEquipmentController::CheckBadgesStatus);
    }
}

void WeaponryEquipmentController::CycleTutorial(const void* /*sender*/, int code) {
    // Other tutorial codes are ignored. This one redraws with the equip tag, so a slot filled
    // since the last drawing plays its placement.
    if (code == kTutorialEquipCode) {
        UpdateUI("equip_augment");
    }
}

// The tag decides only about animation: "equip_weapon" lets a changed weapon play its placement
// and "equip_augment" does so for changed slots. With any other tag the same state is drawn
// without it.
void WeaponryEquipmentController::UpdateUI(std::string_view type) {
    const WeaponDataController* const weapons = WeaponDataController::I();
    const AugmentsDataController* const augments = AugmentsDataController::I();
    // Without both data controllers nothing is touched, so the last drawing and its remembered
    // state stay together.
    if (weapons == nullptr || augments == nullptr) {
        return;
    }
    // All the locked labels go off first; the slot loop turns back on just those of closed slots,
    // so a slot that has opened does not keep its old label.
    for (const Slot& slot : scene_.slots) {
        ShowEquipmentText(slot.lockedText, false);
    }
    const WeaponVariant weapon = weapons->GetEquippedWeapon();
    // This has to be compared before weapon_ is overwritten below, or the weapon would never look
    // changed.
    if (weapon.Type != weapon_.Type && type == "equip_weapon") {
        FireSlotTrigger(scene_.weaponAnimator, WeaponOrAugmentPlacement);
    }
    weapon_ = weapon;
    SetEquipmentSprite(scene_.weaponImage, weapons->GetWeaponSpriteByType(weapon.Type));
    if (const WeaponryMenuController* const menu = scene_.menu.Get()) {
        SetEquipmentSprite(scene_.weaponTierImage, menu->GetWeaponEquipmentTierSprite(weapon.Tier));
    }
    SetText(scene_.weaponLevelText, "Lvl. " + std::to_string(weapon.Level));
    SetEquipmentSprite(scene_.ratingImage,
                       sprites_.rating[static_cast<std::size_t>(RatingIndex(weapon.Level))]);

    // The new slots are gathered in a copy while drawnSlots_ keeps the old ones for the comparison
    // in the loop.
    std::array<AugmentType, kSlotCount> values = drawnSlots_;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // A weapon may list fewer slots than the panel draws, and the missing ones count as
        // closed. With three listed, slots 3 to 5 are closed.
        const AugmentType value =
            at < weapon.AugmentSlots.size() ? weapon.AugmentSlots[at] : AugmentType::Closed;
        values[at] = value;
        const Slot& slot = scene_.slots[at];
        // Slot 0 never closes: anything there but None is drawn as an augment.
        const bool empty = i == 0 ? value == AugmentType::None : !IsAugment(value);
        if (!empty) {
            const AugmentVariant augment = augments->GetAugmentByType(value);
            ShowEquipmentImage(slot.picture, true);
            SetEquipmentSprite(slot.picture, augments->GetAugmentSpriteByType(value));
            if (const WeaponryMenuController* const menu = scene_.menu.Get()) {
                SetEquipmentSprite(slot.frame, menu->GetAugmentTierSprite(augment.Tier));
            }
            // Only a slot whose augment differs from the last drawing is animated, so placing one
            // augment leaves the other slots still.
            if (value != drawnSlots_[at] && type == "equip_augment") {
                // An earlier placement in this slot may still be waiting to write its label;
                // stopping it keeps the old augment's level from appearing over the new one. The
                // label stays hidden until the new routine shows it.
                StopRoutine(placementRoutines_[at]);
                ShowEquipmentText(slot.level, false);
                placementRoutines_[at] = StartRoutine(AugmentPlacementRoutine(i, value));
            } else {
                ShowSlotLevel(i, value);
            }
            continue;
        }
        // An open or closed slot without an augment has its sprite drawn on the frame itself, so
        // the picture and the level are hidden.
        SetEquipmentSprite(slot.frame, augments->GetAugmentSpriteByType(value));
        ShowEquipmentImage(slot.picture, false);
        ShowEquipmentText(slot.level, false);
        if (i > 0 && value == AugmentType::Closed) {
            ShowEquipmentText(slot.lockedText, true);
            SetText(slot.lockedText, std::string(LockedText(i)));
        }
    }
    // Stored only after every slot has been compared. IncreaseAugmentSlotsCanvasLayer also reads
    // these values to tell open slots from closed ones.
    drawnSlots_ = values;
    for (int i = 0; i < kSlotCount; ++i) {
        if (engine::Button* const button = scene_.slots[static_cast<std::size_t>(i)].button.Get()) {
            // An empty open slot stays clickable, since a tap on it highlights the augments or
            // takes the one waiting in the picker.
            button->SetInteractable(values[static_cast<std::size_t>(i)] != AugmentType::Closed);
        }
    }
    CheckBadgesStatus();
}

// An augment at level 5 of 5 reads "MAX" and at 4 of 5 "Lvl. 4". Level 0 gives an empty label even
// if the maximum is 0 too.
void WeaponryEquipmentController::ShowSlotLevel(int slotIndex, AugmentType type) {
    const Slot& slot = scene_.slots[static_cast<std::size_t>(slotIndex)];
    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (augments == nullptr) {
        return;
    }
    const AugmentVariant augment = augments->GetAugmentByType(type);
    std::string label;
    if (augment.Level == augment.MaxLevel && augment.Level != 0) {
        label = "MAX";
    } else if (augment.Level != 0) {
        label = "Lvl. " + std::to_string(augment.Level);
    }
    ShowEquipmentText(slot.level, true);
    SetText(slot.level, std::move(label));
}

// The slot and the augment are passed by value, so they hold across the waits. The level is looked
// up when the label is shown, not when the routine starts.
engine::Routine WeaponryEquipmentController::AugmentPlacementRoutine(int slotIndex, AugmentType augment) {
    FireSlotTrigger(scene_.slots[static_cast<std::size_t>(slotIndex)].animator, WeaponOrAugmentPlacement);
    co_await engine::WaitForSeconds(kPlacementLabelDelay);
    ShowSlotLevel(slotIndex, augment);
    co_await engine::WaitForSeconds(kPlacementEndDelay);
}

// Weapon and slots are read anew instead of from weapon_ and drawnSlots_, so a badge event
// arriving between two redraws still uses current data. The channel's number is not used.
void WeaponryEquipmentController::CheckBadgesStatus(int /*value*/) {
    const WeaponDataController* const weapons = WeaponDataController::I();
    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (weapons == nullptr || augments == nullptr) {
        return;
    }
    const int coins = WeaponryWallet::Coins();
    const WeaponVariant weapon = weapons->GetEquippedWeapon();
    // One affordable reason is enough for the weapon's badge: a stat that can be upgraded is tried
    // first, and the evolve price is worked out only if there is none.
    bool weaponBadge = weapon.Level > 0 && weapons->IsAtLeastWeaponStatAvailableToUpgrade(weapon.Type);
    if (!weaponBadge) {
        const EvolvePrice price = EvolvePrice::Weapon(weapon.Level, WeaponryWallet::Economy());
        weaponBadge = weapon.ShardsAmount >= price.shards && coins >= price.coins;
    }
    SetShown(scene_.weaponBadge, weaponBadge);
    for (int i = 0; i < kSlotCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const AugmentType value =
            at < weapon.AugmentSlots.size() ? weapon.AugmentSlots[at] : AugmentType::Closed;
        // IsAugment is tested first, so an empty or closed slot is never looked up as an augment
        // and simply has its badge hidden.
        SetShown(scene_.slots[at].badge,
                 IsAugment(value) && SlotAugmentCanEvolve(augments->GetAugmentByType(value), coins));
    }
}

void WeaponryEquipmentController::ShowWeaponInfo() {
    EquipmentPanelClick();
    const WeaponDataController* const weapons = WeaponDataController::I();
    WeaponInfoController* const card = scene_.weaponInfo.Get();
    if (weapons != nullptr && card != nullptr) {
        // Opened without an evolve, so the card sets its rating at once instead of playing the
        // change.
        card->Enable(weapons->GetEquippedWeapon(), false);
    }
}

void WeaponryEquipmentController::ShowAugmentInfo(int index) {
    // A wrong index is a caller's error and throws before the click sounds or anything is
    // equipped.
    if (index < 0 || index >= kSlotCount) {
        throw ArgumentOutOfRangeException("index", index, "A weapon has six augment slots, 0 to 5.");
    }
    EquipmentPanelClick();
    WeaponDataController* const weapons = WeaponDataController::I();
    if (weapons == nullptr) {
        return;
    }
    AugmentsShadowPicker* const picker = scene_.augmentsShadowPicker.Get();
    if (picker != nullptr && picker->IsOpen()) {
        // The waiting augment has to be read while the picker is still open, before the next line
        // hides it.
        weapons->EquipAugment(index, picker->WaitingAugment());
        picker->HideWithoutCallback();
        // With a menu the update goes through it; without one the panel redraws itself, so the
        // placement shows either way.
        if (WeaponryMenuController* const menu = scene_.menu.Get()) {
            menu->UpdateEquipment("equip_augment");
        } else {
            UpdateUI("equip_augment");
        }
        // Comes after the equip redraw: this call runs UpdateUI itself and would store the new
        // augment in drawnSlots_, after which an "equip_augment" redraw would find no change to
        // animate.
        DecreaseAugmentSlotsCanvasLayer();
        return;
    }
    const std::vector<AugmentType> slots = weapons->GetEquippedAugments();
    const AugmentType value = static_cast<std::size_t>(index) < slots.size()
                                  ? slots[static_cast<std::size_t>(index)]
                                  : AugmentType::Closed;
    // An empty slot has no card to open, so the tap leads the player to the augments to choose
    // from.
    if (value == AugmentType::None) {
        if (WeaponryMenuController* const menu = scene_.menu.Get()) {
            menu->HighlightAugments();
        }
        return;
    }
    const AugmentsDataController* const augments = AugmentsDataController::I();
    AugmentsInfoController* const card = scene_.augmentInfo.Get();
    if (augments != nullptr && card != nullptr) {
        // The slot's index goes along with the augment, so the card is told which slot it was
        // opened from.
        card->Enable(augments->GetAugmentByType(value), index);
    }
}

// Marks the places where the waiting augment can go. It relies on drawnSlots_, so UpdateUI must
// have drawn the current weapon before it is called.
void WeaponryEquipmentController::IncreaseAugmentSlotsCanvasLayer() {
    if (engine::Canvas* const canvas = scene_.augmentSlotsCanvas.Get()) {
        canvas->SetSortingOrder(kPickerSortingOrder);
    }
    for (std::size_t i = 0; i < scene_.slots.size(); ++i) {
        const Slot& slot = scene_.slots[i];
        const AugmentType value = drawnSlots_[i];
        if (engine::Button* const button = slot.button.Get()) {
            button->SetInteractable(value != AugmentType::Closed);
        }
        // Only empty slots get the open sprite. A filled slot keeps its tier frame but is animated
        // below too, as it can take the new augment as well.
        if (value == AugmentType::None) {
            SetEquipmentSprite(slot.frame, sprites_.shadowSpriteOpen);
        }
        if (value != AugmentType::Closed) {
            FireSlotTrigger(slot.animator, InfiniteUpdateAugmentPlacement);
        }
    }
}

void WeaponryEquipmentController::DecreaseAugmentSlotsCanvasLayer() {
    if (engine::Canvas* const canvas = scene_.augmentSlotsCanvas.Get()) {
        canvas->SetSortingOrder(kNormalSortingOrder);
    }
    for (const Slot& slot : scene_.slots) {
        // The cancel goes to every slot, including closed ones that were not started, so no record
        // of the animated slots is needed.
        FireSlotTrigger(slot.animator, CancelInfiniteUpdateAugmentPlacement);
    }
    // This redraw puts the usual frames back where IncreaseAugmentSlotsCanvasLayer had set the
    // open sprite.
    UpdateUI("");
    if (WeaponryMenuController* const menu = scene_.menu.Get()) {
        menu->UpdateRect();
    }
}

} // namespace vexium

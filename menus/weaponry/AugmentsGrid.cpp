/*
 * Rebuilds the augment cells from the saved records: UpdateUI clears the old ones, unlocks what
 * has shards, then creates and lays out a cell per entry. Announcing unlocks and raising the
 * tutorial hint exclude each other within one rebuild. The hint therefore waits for a later
 * rebuild that finds nothing to unlock, normally the one run when the unlock popup closes. Both
 * channel listeners lead back to UpdateUI without a callback.
 */
#include "menus/weaponry/AugmentsGrid.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "menus/weaponry/AugmentsGridItem.h"
#include "menus/weaponry/GridItemsLayout.h"
#include "menus/weaponry/WeaponryGridEntries.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <vector>

namespace vexium {

// Channels are hooked up only here, so they must be set before the grid is enabled; OnDisable has
// to mirror each listener.
void AugmentsGrid::OnEnable() {
    if (onAugmentsUnlockAnimationFinish_ != nullptr && onAugmentsUnlockAnimationFinish_->onEvent) {
        onAugmentsUnlockAnimationFinish_->onEvent->AddListener(this, &AugmentsGrid::OnUnlockShown);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &AugmentsGrid::CycleTutorial);
    }
}

void AugmentsGrid::OnDisable() {
    if (onAugmentsUnlockAnimationFinish_ != nullptr && onAugmentsUnlockAnimationFinish_->onEvent) {
        onAugmentsUnlockAnimationFinish_->onEvent->RemoveListener(this, &AugmentsGrid::OnUnlockShown);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &AugmentsGrid::CycleTutorial);
    }
}

void AugmentsGrid::OnUnlockShown(int /*value*/) {
    UpdateUI({}, WeaponryGridEntries::kByLevel);
}

void AugmentsGrid::CycleTutorial(const void* /*sender*/, int code) {
    // By the time an item raises this code it has already equipped the augment, so the rebuild
    // reads the new slots and leaves DoubleWeapon out of the grid.
    if (code == TutorialTriggerCodes::DoubleWeaponEquipped) {
        UpdateUI({}, WeaponryGridEntries::kByLevel);
    }
}

void AugmentsGrid::UpdateUI(const std::function<void()>& callback, int sortOrder) {
    DestroyChildren(position_);
    AugmentsDataController* const augments = AugmentsDataController::I();
    // The old cells are gone by now, so without the controller the grid stays empty and the
    // callback is not run.
    if (augments == nullptr) {
        return;
    }
    // The unlock pass: announced as the records were before it, at level 0.
    const std::vector<AugmentVariant> unlocked =
        WeaponryGridEntries::LockedWithShards(augments->Progress().AugmentsList);
    if (!unlocked.empty()) {
        for (const AugmentVariant& augment : unlocked) {
            augments->UnlockAugment(augment.Type);
        }
        if (unlockAugmentEventTrigger_ != nullptr) {
            unlockAugmentEventTrigger_->RaisedEvent(unlocked);
        }
    } else {
        // In the tutorial, the shards given in step 3.1 make the first rebuild unlock DoubleWeapon
        // and announce it; the rebuild after the popup finds nothing locked with shards and comes
        // here.
        const TutorialControlService* const tutorial =
            ServicesContainer::GetService<TutorialControlService>();
        // Only the stage number is compared, so the code goes out in any step of stage 3; a step
        // reacts only to its own two codes.
        if (tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() == 3 &&
            tutorialEvent_ != nullptr) {
            // Raised before the new cells exist, so they do not hear it; they ask for the active
            // step themselves in Enable.
            tutorialEvent_->RaisedEvent(TutorialTriggerCodes::DoubleWeaponHint);
        }
    }

    // Without weapon data the slot list is empty, and no augment is held back as equipped.
    const WeaponDataController* const weapons = WeaponDataController::I();
    engine::GameObject* const position = position_.Get();
    if (position != nullptr) {
        const std::vector<AugmentType> slots =
            weapons != nullptr ? weapons->GetEquippedAugments() : std::vector<AugmentType>{};
        std::vector<engine::GameObject*> items;
        // The records are read again after the unlock pass, so an augment unlocked above already
        // gets its cell in this rebuild.
        for (const AugmentVariant& augment :
             WeaponryGridEntries::Augments(augments->Progress().AugmentsList, slots, sortOrder)) {
            engine::GameObject& item = GetWorld().Instantiate(gridItem_, &position->GetTransform());
            if (AugmentsGridItem* const view = item.GetComponent<AugmentsGridItem>()) {
                view->Enable(augment);
            }
            items.push_back(&item);
        }
        if (looks_ != nullptr) {
            LayOutGridItems(*position, items, looks_->cellSize, looks_->columns);
        }
    }
    if (engine::GameObject* const title = shardsTitle_.Get()) {
        title->SetActive(true);
    }
    // Run last, when the cells are created and placed.
    if (callback) {
        callback();
    }
}

} // namespace vexium

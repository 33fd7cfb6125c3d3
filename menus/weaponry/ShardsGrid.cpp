/*
 * Rebuilds the shards grid from the weapon and augment progress whenever one of its channels asks
 * for it. Each path ends in UpdateUI, which throws the old items away, creates new ones, lays them
 * out and then updates the count and the title. Nothing is patched in place, so item objects must
 * not be kept across a rebuild.
 */
#include "menus/weaponry/ShardsGrid.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "menus/weaponry/GridItemsLayout.h"
#include "menus/weaponry/ShardsGridItem.h"
#include "menus/weaponry/WeaponryGridEntries.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <vector>

namespace vexium {

// Subscribes only to the channels set by now, so they have to be assigned before the component is
// enabled.
void ShardsGrid::OnEnable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &ShardsGrid::Rebuild);
    }
    if (onAugmentsUnlockAnimationFinish_ != nullptr && onAugmentsUnlockAnimationFinish_->onEvent) {
        onAugmentsUnlockAnimationFinish_->onEvent->AddListener(this, &ShardsGrid::Rebuild);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &ShardsGrid::CycleTutorial);
    }
}

// Mirrors OnEnable channel by channel; swapping a channel while enabled would leave the listener
// on the old one.
void ShardsGrid::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &ShardsGrid::Rebuild);
    }
    if (onAugmentsUnlockAnimationFinish_ != nullptr && onAugmentsUnlockAnimationFinish_->onEvent) {
        onAugmentsUnlockAnimationFinish_->onEvent->RemoveListener(this, &ShardsGrid::Rebuild);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &ShardsGrid::CycleTutorial);
    }
}

// The raised number is ignored: any raise means a full rebuild in level order.
void ShardsGrid::Rebuild(int /*value*/) {
    UpdateUI({}, WeaponryGridEntries::kByLevel);
}

void ShardsGrid::CycleTutorial(const void* /*sender*/, int code) {
    if (code == TutorialTriggerCodes::DoubleWeaponEquipped) {
        UpdateUI({}, WeaponryGridEntries::kByLevel);
    }
}

// Without a position no items are made, but the title is still hidden and the callback still runs.
void ShardsGrid::UpdateUI(const std::function<void()>& callback, int sortOrder) {
    itemsCount_ = 0;
    DestroyChildren(position_);
    engine::GameObject* const position = position_.Get();
    std::vector<engine::GameObject*> items;
    if (position != nullptr) {
        if (const WeaponDataController* const weapons = WeaponDataController::I()) {
            for (const WeaponVariant& weapon :
                 WeaponryGridEntries::ShardWeapons(weapons->Progress().WeaponList, sortOrder)) {
                engine::GameObject& item = GetWorld().Instantiate(gridItem_, &position->GetTransform());
                if (ShardsGridItem* const view = item.GetComponent<ShardsGridItem>()) {
                    view->EnableWeapon(weapon);
                }
                // Added even when the prefab has no ShardsGridItem, so the item still gets a cell
                // and counts.
                items.push_back(&item);
            }
        }
        // Augments are appended to the same list, so their cells carry on right after the last
        // weapon's.
        if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
            for (const AugmentVariant& augment :
                 WeaponryGridEntries::ShardAugments(augments->Progress().AugmentsList, sortOrder)) {
                engine::GameObject& item = GetWorld().Instantiate(gridItem_, &position->GetTransform());
                if (ShardsGridItem* const view = item.GetComponent<ShardsGridItem>()) {
                    view->EnableAugment(augment);
                }
                items.push_back(&item);
            }
        }
        // Cell size and column count come from the looks; without them the items are created but
        // not positioned here.
        if (looks_ != nullptr) {
            LayOutGridItems(*position, items, looks_->cellSize, looks_->columns);
        }
    }
    itemsCount_ = static_cast<int>(items.size());
    if (engine::GameObject* const title = shardsTitle_.Get()) {
        title->SetActive(itemsCount_ > 0);
    }
    // Runs last, so the callback can already read the new ItemsCount.
    if (callback) {
        callback();
    }
}

} // namespace vexium

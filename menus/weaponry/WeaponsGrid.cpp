/*
 * Rebuilds the grid from the weapon records: the old items are destroyed, WeaponryGridEntries
 * picks and orders the weapons, each gets an item from the template, and LayOutGridItems places
 * them all in one pass at the end.
 */
#include "menus/weaponry/WeaponsGrid.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "menus/weaponry/GridItemsLayout.h"
#include "menus/weaponry/WeaponryGridEntries.h"
#include "menus/weaponry/WeaponsGridItem.h"

#include <vector>

namespace vexium {

void WeaponsGrid::UpdateUI(const std::function<void()>& callback, int sortOrder) {
    DestroyChildren(position_);
    engine::GameObject* const position = position_.Get();
    const WeaponDataController* const weapons = WeaponDataController::I();
    if (position != nullptr && weapons != nullptr) {
        std::vector<engine::GameObject*> items;
        for (const WeaponVariant& weapon : WeaponryGridEntries::Weapons(
                 weapons->Progress().WeaponList, weapons->Progress().EquippedWeapon, sortOrder)) {
            engine::GameObject& item = GetWorld().Instantiate(gridItem_, &position->GetTransform());
            if (WeaponsGridItem* const view = item.GetComponent<WeaponsGridItem>()) {
                view->Enable(weapon);
            }
            // Added even when the item has no WeaponsGridItem, so that every object made here is
            // laid out.
            items.push_back(&item);
        }
        if (looks_ != nullptr) {
            LayOutGridItems(*position, items, looks_->cellSize, looks_->columns);
        }
    }
    // Runs even when the parent or the weapon data is missing, so a caller that goes on from here
    // is not left waiting.
    if (callback) {
        callback();
    }
}

} // namespace vexium

/*
 * Opens and closes the info panel and rebuilds its rows on each opening, so equipment changes made
 * while it is open appear only at the next Show. Fill clears the old rows, then makes one for each
 * slot that holds an augment, reading the slots from the weapon data and the name and description
 * from the augment data. Show fills before it activates the object, so the panel never appears
 * with the previous rows.
 */
#include "menus/weaponry/WeaponryInfoController.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/WeaponryInfoListItem.h"

namespace vexium {

void WeaponryInfoController::Show() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    Fill();
    GetGameObject().SetActive(true);
}

void WeaponryInfoController::Close() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    GetGameObject().SetActive(false);
}

void WeaponryInfoController::Fill() {
    infoItemsCount_ = 0;
    if (engine::ScrollRect* const scroll = scene_.scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // Rows go at the end of the frame: taken out of sight at once.
    if (engine::GameObject* const position = scene_.position.Get()) {
        for (engine::Transform* child : position->GetTransform().Children()) {
            child->GetGameObject().SetActive(false);
        }
    }
    DestroyChildren(scene_.position);
    const WeaponDataController* const weapons = WeaponDataController::I();
    const AugmentsDataController* const augments = AugmentsDataController::I();
    engine::GameObject* const position = scene_.position.Get();
    if (weapons != nullptr && augments != nullptr && position != nullptr) {
        for (const AugmentType slot : weapons->GetEquippedAugments()) {
            // Slots without an augment are skipped before the count moves, so they leave no gap
            // between the rows.
            if (!IsAugment(slot)) {
                continue;
            }
            engine::GameObject& row = GetWorld().Instantiate(scene_.listItem, &position->GetTransform());
            // The count so far is also the row's index: with a spacing of 120 the first row stands
            // at y = 0 and the third at -240.
            engine::EnsureRectTransform(row).SetAnchoredPosition(
                {0.0f, -scene_.rowSpacing * static_cast<float>(infoItemsCount_)});
            if (WeaponryInfoListItem* const item = row.GetComponent<WeaponryInfoListItem>()) {
                item->Enable(augments->GetAugmentByType(slot));
            }
            ++infoItemsCount_;
        }
    }
    // The count also stays 0 when a data controller or the rows' parent is absent, so the note
    // shows then too.
    SetShown(scene_.emptyText, infoItemsCount_ == 0);
}

} // namespace vexium

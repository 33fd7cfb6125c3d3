/*
 * Fills a parent object with one row per stat of a weapon and resets the scroll position first.
 * The old rows go before the data is looked up, so a missing data controller leaves the list empty
 * instead of showing the previous weapon's stats.
 */
#include "menus/weaponry/WeaponryStatsController.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "menus/weaponry/WeaponStatController.h"

namespace vexium {

void WeaponryStatsController::UpdateUI(WeaponType type) {
    if (engine::ScrollRect* const scroll = scrollRect_.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // A destroyed row stays in the hierarchy until the end of the frame: it is taken out at once.
    if (engine::GameObject* const position = position_.Get()) {
        for (engine::Transform* child : position->GetTransform().Children()) {
            child->GetGameObject().SetActive(false);
        }
    }
    DestroyChildren(position_);
    const WeaponDataController* const weapons = WeaponDataController::I();
    engine::GameObject* const position = position_.Get();
    if (weapons == nullptr || position == nullptr) {
        return;
    }
    const WeaponVariant weapon = weapons->GetWeaponByType(type);
    // Each row lies rowSpacing_ below the one before: with a spacing of 40 the rows sit at y = 0,
    // -40 and -80. A row without a WeaponStatController still takes its place.
    float y = 0.0f;
    for (const WeaponStat& stat : weapon.Stats) {
        engine::GameObject& row = GetWorld().Instantiate(listItem_, &position->GetTransform());
        engine::EnsureRectTransform(row).SetAnchoredPosition({0.0f, y});
        y -= rowSpacing_;
        if (WeaponStatController* const controller = row.GetComponent<WeaponStatController>()) {
            controller->Enable(stat, weapon.Level, type);
        }
    }
}

} // namespace vexium

/*
 * Coordinates the page: it holds the sort order, passes changes on to the equipment panel and the
 * grids, and opens the cards. Opening the page hides the scroll view and starts the grid rebuilds,
 * whose end callback shows it again at the top; later updates of the equipment leave its
 * visibility alone. The highlight is a routine that starts a second one for the glide, and the
 * handles of both are kept so that a new run can stop the old. Scene references are checked at
 * each use, so a page with some of them unset still works.
 */
#include "menus/weaponry/WeaponryMenuController.h"

#include "core/ui/ScrollViewFocusFunctions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "menus/weaponry/AugmentsInfoController.h"
#include "menus/weaponry/WeaponInfoController.h"
#include "menus/weaponry/WeaponryEquipmentController.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

constexpr double kHighlightStartWait = 0.1;
constexpr double kHighlightPulseWait = 0.2;
constexpr float kPulseUpSeconds = 0.2f;
constexpr float kPulseDownSeconds = 0.1f;
constexpr float kPulseScale = 1.5f;
constexpr double kHighlightEndWait = 0.5;

} // namespace

void WeaponryMenuController::OnEnable() {
    if (WeaponInfoController* const card = scene_.weaponInfo.Get()) {
        card->GetGameObject().SetActive(false);
    }
    SetText(scene_.sortText, std::string(SortLabel(sortType_)));
    // Must come before the rebuild, since a grid may run its callback at once and the view would
    // then be hidden after it was shown.
    SetScrollShown(false);
    RebuildAllGrids();
}

void WeaponryMenuController::RebuildAllGrids() {
    // Holds a reference rather than `this`: a rebuild may end after the page is gone, and the
    // callback then does nothing.
    const auto done = [page = engine::Ref<WeaponryMenuController>(*this)] {
        if (WeaponryMenuController* const live = page.Get()) {
            live->UpdateGridRects();
        }
    };
    bool anyGrid = false;
    // Each grid gets the same callback, so the first one to finish shows the view and each later
    // one scrolls it to the top again.
    for (const GridRebuild* grid : {&grids_.weapons, &grids_.augments, &grids_.shards}) {
        if (*grid) {
            anyGrid = true;
            (*grid)(sortType_, done);
        }
    }
    // With no grid there is no callback, and the view hidden by OnEnable would stay hidden.
    if (!anyGrid) {
        UpdateGridRects();
    }
}

void WeaponryMenuController::UpdateEquipment(std::string_view type) {
    if (WeaponryEquipmentController* const panel = scene_.weaponryEquipmentController.Get()) {
        panel->UpdateUI(type);
    }
    UpdateGridList();
}

void WeaponryMenuController::UpdateGridList() {
    if (grids_.augments) {
        grids_.augments(sortType_, nullptr);
    }
    if (grids_.weapons) {
        grids_.weapons(sortType_, nullptr);
    }
    UpdateRect();
}

void WeaponryMenuController::ToggleSortType() {
    // The order flips before the label is set: going from level to quality, the toggle then reads
    // "By level".
    sortType_ = sortType_ == kSortByLevel ? kSortByQuality : kSortByLevel;
    SetText(scene_.sortText, std::string(SortLabel(sortType_)));
    RebuildAllGrids();
    UpdateRect();
}

void WeaponryMenuController::UpdateRect() {
    if (engine::ScrollRect* const scroll = scene_.scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void WeaponryMenuController::UpdateGridRects() {
    SetScrollShown(true);
    UpdateRect();
}

void WeaponryMenuController::SetScrollShown(bool shown) {
    if (engine::ScrollRect* const scroll = scene_.scrollRect.Get()) {
        scroll->GetGameObject().SetActive(shown);
    }
}

void WeaponryMenuController::HighlightAugments() {
    // Two runs would fight over the title's scale. A title stopped in mid-pulse keeps its size
    // until the new run's pulse starts again from 1.
    StopRoutine(highlightRoutine_);
    highlightRoutine_ = StartRoutine(HighlightAugmentsRoutine());
}

engine::Routine WeaponryMenuController::HighlightAugmentsRoutine() {
    co_await engine::WaitForSeconds(kHighlightStartWait);
    engine::ScrollRect* const scroll = scene_.scrollRect.Get();
    engine::RectTransform* const content = scene_.content.Get();
    engine::RectTransform* const divider = scene_.augmentsGridDivider.Get();
    if (scroll != nullptr && content != nullptr && divider != nullptr) {
        const float contentHeight = content->SizeDelta().y;
        const float viewportHeight = scroll->Viewport().Rect().height;
        // The divider's y is clamped to serve as a fraction of the height that can be scrolled.
        // With content 2400 high and a viewport of 1400, 0.5 gives 340 + 1000 * 0.5 = 840.
        const float t = std::clamp(divider->GetTransform().Position().y, 0.0f, 1.0f);
        const float y = kFocusBaseHeight + (contentHeight - viewportHeight) * t;
        // The glide runs on its own while the pulse goes ahead, so an earlier one has to be
        // stopped here or both would move the same scroll view.
        StopRoutine(focusAtPointRoutine_);
        focusAtPointRoutine_ =
            StartRoutine(ScrollViewFocusFunctions::FocusAtPointRoutine(*scroll, {0.0f, y}, kFocusSpeed));
    }
    co_await engine::WaitForSeconds(kHighlightPulseWait);
    const engine::Ref<engine::Text> title = scene_.augmentsGridDividerText;
    // The title is looked up again on each call because it may be destroyed between two frames.
    const auto setScale = [&title](float scale) {
        if (engine::Text* const live = title.Get()) {
            live->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    };
    // Linear growth: 0.1 s into the 0.2 s gives a scale of 1.25.
    for (float elapsed = 0.0f; elapsed < kPulseUpSeconds; elapsed += GetWorld().Time().DeltaTime()) {
        setScale(1.0f + (kPulseScale - 1.0f) * elapsed / kPulseUpSeconds);
        co_await engine::NextFrame();
    }
    for (float elapsed = 0.0f; elapsed < kPulseDownSeconds; elapsed += GetWorld().Time().DeltaTime()) {
        setScale(kPulseScale - (kPulseScale - 1.0f) * elapsed / kPulseDownSeconds);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing its last value, so the normal size is set explicitly.
    setScale(1.0f);
    // Keeps IsHighlightRunning true for another half second after the pulse.
    co_await engine::WaitForSeconds(kHighlightEndWait);
}

void WeaponryMenuController::ShowWeaponInfo(const WeaponVariant& weapon) {
    if (WeaponInfoController* const card = scene_.weaponInfo.Get()) {
        card->Enable(weapon, false);
    }
    UpdateRect();
}

void WeaponryMenuController::ShowAugmentInfo(const AugmentVariant& augment) {
    if (AugmentsInfoController* const card = scene_.augmentInfo.Get()) {
        card->Enable(augment, -1);
    }
}

std::size_t WeaponryMenuController::TierIndex(ItemTier tier) {
    switch (tier) {
    case ItemTier::Rare:
        return 1;
    case ItemTier::Epic:
        return 2;
    case ItemTier::Legendary:
        return 3;
    default:
        return 0;
    }
}

const std::string& WeaponryMenuController::GetWeaponTierSprite(ItemTier tier) const {
    return sprites_.weaponTier[TierIndex(tier)];
}

const std::string& WeaponryMenuController::GetWeaponEquipmentTierSprite(ItemTier tier) const {
    return sprites_.weaponEquipmentTier[TierIndex(tier)];
}

const std::string& WeaponryMenuController::GetAugmentTierSprite(ItemTier tier) const {
    return sprites_.augmentTier[TierIndex(tier)];
}

const std::string& WeaponryMenuController::GetAugmentShardTier(ItemTier tier) const {
    return sprites_.augmentShard[TierIndex(tier)];
}

const std::string& WeaponryMenuController::GetWeaponShard(WeaponType type) const {
    const int index = static_cast<int>(type);
    // Values outside 1 to 5 share entry 0, so an unexpected type cannot index past the six
    // sprites.
    return sprites_.weaponShard[index >= 1 && index <= 5 ? static_cast<std::size_t>(index) : 0];
}

} // namespace vexium

/*
 * Runs the store page as a whole: it refreshes the panels together and scrolls to the section that
 * sells a given resource. Enabling the page sets section visibility from the tutorial stage,
 * resets the scroll position and starts listening to the badge channel, whose events lead to
 * UpdateStore. ScrollToResource starts a delayed routine, which in turn starts a second one for
 * the movement; their two handles let a newer request replace an older one.
 */
#include "menus/store/StoreMenuController.h"

#include "core/services/ServicesContainer.h"
#include "core/ui/ScrollViewFocusFunctions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "engine/ui/RectTransform.h"
#include "menus/gacha/StoreGachaComboController.h"
#include "menus/gacha/StoreGachaController.h"
#include "menus/store/DailyShop.h"
#include "menus/store/StoreCoinsController.h"
#include "tutorial/TutorialControlService.h"

namespace vexium {

namespace {

// The tutorial's stage that teaches the first box.
constexpr int kFirstBoxTutorialStage = 2;

} // namespace

void StoreMenuController::SetPanels(Panels panels) {
    panels_ = std::move(panels);
}

void StoreMenuController::OnEnable() {
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    // No tutorial service counts as not teaching, so the sections are shown.
    const bool teachingFirstBox =
        tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() == kFirstBoxTutorialStage;
    for (const engine::Ref<engine::GameObject>& section : tutorialHiddenSections_) {
        // Set in both directions, so sections hidden during the lesson come back at the next
        // enable.
        SetShown(section, !teachingFirstBox);
    }
    if (engine::ScrollRect* const scroll = scrollRect_.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &StoreMenuController::CheckBadges);
    }
}

void StoreMenuController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &StoreMenuController::CheckBadges);
    }
}

void StoreMenuController::CheckBadges(int /*value*/) {
    UpdateStore();
}

void StoreMenuController::UpdateStore() {
    // Each panel is optional, and a missing one does not stop the others from refreshing.
    if (StoreCoinsController* const coins = panels_.storeCoins.Get()) {
        coins->UpdateItems();
    }
    if (StoreGachaController* const gacha = panels_.storeGacha.Get()) {
        gacha->UpdateItems();
    }
    if (StoreGachaComboController* const combo = panels_.storeComboGacha.Get()) {
        combo->UpdateComboItems();
    }
    if (DailyShop* const daily = panels_.dailyShop.Get()) {
        daily->UpdateItems();
    }
}

// The result indexes the list given to SetStoreContainers, so the order there must match: shards,
// gems, coins.
int StoreMenuController::SectionIndex(RequiredResource type) {
    switch (type) {
    case RequiredResource::Shards:
        return 0;
    case RequiredResource::Gems:
        return 1;
    case RequiredResource::Coins:
    case RequiredResource::Vexiums:
        return 2;
    }
    return 2;
}

void StoreMenuController::ScrollToResource(RequiredResource type) {
    // Recorded at once, even if the routine later finds nothing to scroll to.
    lastScrollRequest_ = type;
    // Drops a request still waiting: shards followed at once by coins scrolls to coins alone.
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = StartRoutine(ScrollRoutine(SectionIndex(type)));
}

engine::Routine StoreMenuController::ScrollRoutine(int section) {
    co_await engine::WaitForSeconds(kScrollDelaySeconds);
    if (storeContainers_.empty() || section >= static_cast<int>(storeContainers_.size())) {
        co_return;
    }
    // Resolved after the wait, since the objects may have gone in the meantime.
    engine::GameObject* const container = storeContainers_[static_cast<std::size_t>(section)].Get();
    engine::ScrollRect* const scrollRect = scrollRect_.Get();
    if (container == nullptr || scrollRect == nullptr) {
        co_return;
    }
    // An earlier movement would pull against the new one. It is stopped after the checks, so a
    // request that cannot be met leaves it running.
    StopRoutine(focusRoutine_);
    engine::RectTransform& item = engine::EnsureRectTransform(*container);
    // A container at exactly zero local position starts no movement.
    if (container->GetTransform().LocalPosition() != engine::Vector3{}) {
        focusRoutine_ =
            StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(*scrollRect, item, kScrollSpeed));
    }
}

} // namespace vexium

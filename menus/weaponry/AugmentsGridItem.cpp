/*
 * Shows one augment as a grid cell and handles the tap on it. Enable stores a copy of the record
 * and sets the pictures, then leaves the level text and the badge to CheckBadge, which also runs
 * on each badge update and so refreshes the cell without a grid rebuild. During tutorial step 3.2
 * the DoubleWeapon cell is lifted above its surroundings and scrolled into view, and a tap equips
 * it instead of opening its info.
 */
#include "menus/weaponry/AugmentsGridItem.h"

#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/playback/AudioManager.h"
#include "menus/weaponry/WeaponryGridEntries.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <algorithm>

namespace vexium {

namespace {

// Codes from this one on drop a lifted item back; the game itself raises none of them.
constexpr int kDropLiftCodes = 400;

} // namespace

// Stage and step must both match, so step 3.1 gives false. Without the tutorial service the cell
// behaves as an ordinary one.
bool AugmentsGridItem::OnDoubleWeaponStep() {
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    return tutorial != nullptr && tutorial->ActiveTutorialStage() == TutorialStageEvent(3, 2);
}

void AugmentsGridItem::OnEnable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &AugmentsGridItem::CheckBadge);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &AugmentsGridItem::CycleTutorial);
    }
}

void AugmentsGridItem::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &AugmentsGridItem::CheckBadge);
    }
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &AugmentsGridItem::CycleTutorial);
    }
}

// The sorting override and the hand are written for either value of `lifted`, so calling this
// again with another record also undoes an earlier lift.
void AugmentsGridItem::Enable(const AugmentVariant& record) {
    const bool lifted = OnDoubleWeaponStep() && record.Type == AugmentType::DoubleWeapon;
    if (engine::Canvas* const canvas = parts_.canvas.Get()) {
        // The order is set in either case but is meant to count only with the override on; an
        // ordinary cell keeps the page's own order.
        canvas->SetSortingOrder(kLiftedSortingOrder);
        canvas->SetOverrideSorting(lifted);
    }
    if (engine::GameObject* const hand = parts_.tutorialHand.Get()) {
        hand->SetActive(lifted);
    }
    if (lifted) {
        // ScrollIntoView moves the content by a relative amount, so an earlier one still waiting
        // is stopped lest both shifts add up.
        StopRoutine(scrollRoutine_);
        scrollRoutine_ = StartRoutine(ScrollIntoView());
    }
    // Must be stored before CheckBadge runs, which finds the current record by this type.
    item_ = record;
    if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
        if (engine::Image* const image = parts_.augmentImage.Get()) {
            image->SetSpriteId(augments->GetAugmentSpriteByType(record.Type));
        }
    }
    if (engine::Image* const tier = parts_.tierImage.Get(); tier != nullptr && looks_ != nullptr) {
        tier->SetSpriteId(looks_->AugmentTierSprite(record.Tier));
    }
    CheckBadge(0);
}

void AugmentsGridItem::CheckBadge(int /*value*/) {
    if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
        const std::vector<AugmentVariant>& list = augments->Progress().AugmentsList;
        // The stored copy goes stale when shards or levels change, so it is replaced by the
        // controller's record of the same type. If the list has none, the last copy stays and is
        // shown.
        const auto found = std::find_if(list.begin(), list.end(),
                                        [this](const AugmentVariant& a) { return a.Type == item_.Type; });
        if (found != list.end()) {
            item_ = *found;
        }
    }
    if (engine::Text* const text = parts_.level.Get()) {
        text->SetText(WeaponryGridItemRules::AugmentLevelText(item_.Level, item_.MaxLevel));
    }
    // Without the hub both values stay 0; a hub without economy data still supplies the coins.
    int coins = 0;
    int multiplier = 0;
    if (const DataController* const hub = DataController::I()) {
        coins = hub->Progress().CurrentCoinsAmount;
        if (hub->GetEconomySO() != nullptr) {
            multiplier = hub->GetEconomySO()->augmentEvolveCoinsPriceMultiplier;
        }
    }
    if (engine::GameObject* const badge = parts_.badge.Get()) {
        badge->SetActive(WeaponryGridItemRules::AugmentBadge(item_.Level, item_.MaxLevel, item_.ShardsAmount,
                                                             coins, multiplier));
    }
}

void AugmentsGridItem::OpenInfo() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    // Both conditions are needed: during the step, tapping any other augment still opens its info.
    if (item_.Type == AugmentType::DoubleWeapon && OnDoubleWeaponStep()) {
        if (WeaponDataController* const weapons = WeaponDataController::I()) {
            // Equipped into slot 0 before the code is raised, because the grid rebuilds on that
            // code and reads the equipped slots.
            weapons->EquipAugment(0, AugmentType::DoubleWeapon);
        }
        if (tutorialEvent_ != nullptr) {
            // The grid's rebuild clears its cells, this one among them, so nothing here uses the
            // item after the code is raised.
            tutorialEvent_->RaisedEvent(TutorialTriggerCodes::DoubleWeaponEquipped);
        }
        return;
    }
    // The info page is opened through a function held by the looks; if it is not set, a tap only
    // plays the click.
    if (looks_ != nullptr && looks_->showAugmentInfo) {
        looks_->showAugmentInfo(item_);
    }
}

engine::Routine AugmentsGridItem::ScrollIntoView() {
    // Once the rebuilt grid is laid out.
    co_await engine::NextFrame();
    engine::ScrollRect* const scroll = GetComponentInParent<engine::ScrollRect>();
    engine::RectTransform* const content = scroll != nullptr ? scroll->Content() : nullptr;
    engine::RectTransform* const self = GetGameObject().GetComponent<engine::RectTransform>();
    // A null content also covers a missing scroll view, so `scroll` can be used freely below.
    if (content == nullptr || self == nullptr) {
        co_return;
    }
    const engine::UiRect view = scroll->Viewport().ScreenRect();
    const engine::UiRect item = self->ScreenRect();
    const engine::UiRect contentRect = content->ScreenRect();
    const float height = content->Rect().height;
    // The content's screen height is the divisor below, so content without a size is left where it
    // is.
    if (height <= 0.0f || contentRect.height <= 0.0f) {
        co_return;
    }
    // Screen pixels to the content's own units.
    const float shift = (view.Center().y - item.Center().y) * height / contentRect.height;
    // Brings the item's centre level with the view's. With the view centred at 500 pixels, the
    // item at 300, and content 2000 units high drawn over 1000 pixels, the shift is 200 * 2000 /
    // 1000 = 400 units.
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{0.0f, shift});
}

void AugmentsGridItem::CycleTutorial(const void* /*sender*/, int code) {
    // Code 400 already drops the lift, 399 does not. Only the sorting override ends here; the hand
    // keeps its state until the next Enable.
    if (code >= kDropLiftCodes) {
        if (engine::Canvas* const canvas = parts_.canvas.Get()) {
            canvas->SetOverrideSorting(false);
        }
    }
}

} // namespace vexium

/*
 * Draws one calendar card from the player's claim list and the world clock, then routes a press on
 * it to the calendar. Activate must run before Claim, because it stores the day index and the late
 * flag that Claim reads. It tests for a claimed day first and leaves early; an unclaimed day gets
 * its reward drawn and is then compared with today's date. Scene references are tested before use,
 * so a card lacking some of its parts still draws the rest.
 */
#include "popups/monthlylogin/MonthlyLoginDayItem.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/playback/AudioManager.h"
#include "popups/monthlylogin/MonthlyLogin.h"
#include "popups/monthlylogin/MonthlyLoginRewards.h"

#include <cstddef>
#include <string>

namespace vexium {

namespace {

void SetDayBackground(const engine::Ref<engine::Image>& image, std::size_t sprite) {
    if (engine::Image* const live = image.Get()) {
        live->SetSpriteId(MonthlyLoginDayItem::StreakSprites[sprite]);
    }
}

void SetDayButton(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* const live = button.Get()) {
        live->SetInteractable(on);
    }
}

} // namespace

void MonthlyLoginDayItem::Activate(int dayIndex) {
    // Cleared up front because the claimed path returns before the late branch; a card set up
    // again would otherwise keep the flag of its earlier day.
    isItemLate_ = false;
    SetText(scene_.dayText, std::to_string(dayIndex + 1));
    dayItemIndex_ = dayIndex;
    const MonthlyLoginDataController* const calendar = MonthlyLoginDataController::I();
    const auto& days = calendar != nullptr ? calendar->Progress().MonthlyRewardsStatus
                                           : std::vector<MonthlyLoginRewardStatus>{};
    // With no data controller the list is empty, so the range test fails and the day counts as
    // unclaimed. The same holds for a day beyond the end of the list.
    const bool claimed = dayIndex >= 0 && static_cast<std::size_t>(dayIndex) < days.size() &&
                         days[static_cast<std::size_t>(dayIndex)] == MonthlyLoginRewardStatus::Claimed;
    engine::GameObject* const dayObject =
        scene_.dayText.Get() != nullptr ? &scene_.dayText->GetGameObject() : nullptr;
    if (claimed) {
        if (dayObject != nullptr) {
            dayObject->SetActive(true);
        }
        SetShown(scene_.glow, false);
        SetShown(scene_.lateObject, false);
        SetShown(scene_.claimedObject, true);
        if (scene_.rewardImage.Get() != nullptr) {
            scene_.rewardImage->GetGameObject().SetActive(false);
        }
        if (scene_.rewardAmountText.Get() != nullptr) {
            scene_.rewardAmountText->GetGameObject().SetActive(false);
        }
        SetDayBackground(scene_.bgImage, 0);
        SetDayButton(scene_.button, false);
        return;
    }
    // Switched on for each unclaimed day; the branch for days still to come switches it off again
    // below.
    SetDayButton(scene_.button, true);
    SetShown(scene_.claimedObject, false);
    if (engine::Image* const picture = scene_.rewardImage.Get()) {
        picture->GetGameObject().SetActive(true);
        // The picture repeats with the reward cycle: dayIndex 9 gives 9 % 7 = 2, the Gems picture,
        // in step with case 2 of DayRewards.
        picture->SetSpriteId(
            RewardSprites[static_cast<std::size_t>(dayIndex % MonthlyLoginRewards::CycleLength)]);
    }
    if (engine::Text* const amount = scene_.rewardAmountText.Get()) {
        amount->GetGameObject().SetActive(true);
        amount->SetText(MonthlyLoginRewards::DayAmountText(dayIndex));
    }
    // Brings the date to the zero-based scale of dayIndex: on the 10th, today is 9, and the card
    // with index 9 shows "10".
    const int today = GetWorld().Clock().Now().Day() - 1;
    if (dayIndex == today) {
        SetShown(scene_.glow, true);
        SetShown(scene_.lateObject, false);
        if (dayObject != nullptr) {
            dayObject->SetActive(true);
        }
        SetDayBackground(scene_.bgImage, 2);
    } else if (dayIndex < today) {
        SetShown(scene_.glow, false);
        SetShown(scene_.lateObject, true);
        if (dayObject != nullptr) {
            // A late card hides its day number, which is why the other branches turn it on
            // explicitly.
            dayObject->SetActive(false);
        }
        isItemLate_ = true;
        SetDayBackground(scene_.bgImage, 1);
    } else {
        SetShown(scene_.glow, false);
        SetShown(scene_.lateObject, false);
        if (dayObject != nullptr) {
            dayObject->SetActive(true);
        }
        SetDayBackground(scene_.bgImage, 0);
        SetDayButton(scene_.button, false);
    }
}

void MonthlyLoginDayItem::Claim() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    // Uses the state found by the last Activate; the clock is not read again here.
    if (isItemLate_) {
        MonthlyLogin::SetDayLate(dayItemIndex_);
    } else {
        MonthlyLogin::ClaimDay(dayItemIndex_);
    }
}

} // namespace vexium

/*
 * Draws the login calendar from the player's record and turns claims into rewards. Refresh is the
 * one place that draws: it rebuilds the day cards from a pool and sets the streak and milestone
 * displays, and each grant ends by calling it. A claim is written to the record first, then its
 * reward goes to the reward popup, then the calendar is redrawn. A late day takes two steps, with
 * SetDayLate storing the index that SetDayLateCallback claims after the ad.
 */
#include "popups/monthlylogin/MonthlyLogin.h"

#include "core/pooling/TemplatePoolActions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "online/Advertisement.h"
#include "online/platform/KCustomAnalytics.h"
#include "popups/RewardPopUpController.h"
#include "popups/monthlylogin/MonthlyLoginDayItem.h"
#include "popups/monthlylogin/MonthlyLoginRewards.h"

#include <cstddef>
#include <string>

namespace vexium {

namespace {

void PlayCalendarClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// Sets one milestone to one of three looks: claimed, open but out of reach, or claimable. The glow
// and the button appear in the last one alone.
void ShowCalendarMilestone(const MonthlyLogin::Milestone& milestone, const std::string& counter,
                           bool claimedFlag, bool claimable) {
    SetText(milestone.text, counter);
    SetShown(milestone.claimed, claimedFlag);
    SetShown(milestone.notClaimed, !claimedFlag);
    SetShown(milestone.glow, !claimedFlag && claimable);
    // Off while it cannot be claimed, so no button offers what it would not give.
    if (engine::Button* const button = milestone.button.Get()) {
        button->GetGameObject().SetActive(!claimedFlag && claimable);
    }
}

void ShowCalendarRewards(std::vector<RewardWithAmount> rewards) {
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        popup->ShowRewardPopup(std::move(rewards), nullptr);
    }
}

} // namespace

void MonthlyLogin::Show() {
    PlayCalendarClick();
    SetShown(scene_.popup, true);
    KCustomAnalytics::MonthlyLoginDisplayed();
    Refresh();
}

void MonthlyLogin::Hide() {
    PlayCalendarClick();
    // The cards stay out of the pool while the popup is hidden; the next Refresh gives them back.
    SetShown(scene_.popup, false);
}

void MonthlyLogin::UpdateUI() {
    if (MonthlyLogin* const calendar = I()) {
        calendar->Refresh();
    }
}

// Redraws everything from the record instead of patching single cards, so it can be called after
// any change. Without a record it returns before touching the cards, and the last drawing stays.
void MonthlyLogin::Refresh() {
    const MonthlyLoginDataController* const record = MonthlyLoginDataController::I();
    if (record == nullptr) {
        return;
    }
    // All cards go back before any is taken, so the loop below can reuse them. A card whose object
    // is gone yields null and is skipped.
    for (const engine::Ref<MonthlyLoginDayItem>& card : taskContainerItemControllers_) {
        if (MonthlyLoginDayItem* const live = card.Get()) {
            Pool().Release(*live);
        }
    }
    taskContainerItemControllers_.clear();
    // The number of cards follows the record's status list, one card per entry, so the month's
    // length is not worked out here.
    const std::size_t days = record->Progress().MonthlyRewardsStatus.size();
    for (std::size_t index = 0; index < days; ++index) {
        MonthlyLoginDayItem* const card = Pool().Get();
        if (card == nullptr) {
            // Only the cards stop here; the streak and milestones below are still drawn.
            break;
        }
        // Indexes count from 0 and shown names from 1: index 0 becomes "Day1".
        card->Activate(static_cast<int>(index));
        engine::GameObject& object = card->GetGameObject();
        object.SetName("Day" + std::to_string(index + 1));
        // A pool need not hand cards back in their old order, so each one is moved to the end to
        // keep the siblings in day order.
        object.GetTransform().SetAsLastSibling();
        if (engine::RectTransform* const rect = object.GetComponent<engine::RectTransform>()) {
            // Columns are centred on x = 0 and rows grow downwards, with steps of 138 across and
            // 160 down. Index 0 lands at (-414, 0), index 3 at (0, 0), and index 8, column 1 of
            // row 1, at (-276, -160).
            const int column = static_cast<int>(index) % CardColumns;
            const int row = static_cast<int>(index) / CardColumns;
            rect->SetAnchoredPosition(
                {(static_cast<float>(column) - (CardColumns - 1) * 0.5f) * (CardWidth + CardGap),
                 -static_cast<float>(row) * (CardHeight + CardGap)});
        }
        taskContainerItemControllers_.emplace_back(card);
    }

    const int streak = record->GetTotalConsecutiveClaimed();
    const int total = record->GetTotalCumulativeClaimed();
    SetText(scene_.streakText, std::to_string(streak));
    SetText(scene_.streakTextDescription, streak == 1 ? "day" : "days");
    const auto& progress = record->Progress();
    // A milestone is claimable from its target upwards until its own flag is set, so a streak of 9
    // still opens the 7-day reward if that was not claimed.
    const bool consecutive =
        !progress.IsConsecutiveClaimed && streak >= MonthlyLoginRewards::ConsecutiveTarget;
    const bool cumulative1 =
        !progress.IsCumulative1Claimed && total >= MonthlyLoginRewards::CumulativeOneTarget;
    const bool cumulative2 =
        !progress.IsCumulative2Claimed && total >= MonthlyLoginRewards::CumulativeTwoTarget;
    const bool anyClaimable = consecutive || cumulative1 || cumulative2;
    SetShown(scene_.streakAnimation, anyClaimable);
    if (engine::Image* const image = scene_.streakImage.Get()) {
        image->SetSpriteId(StreakSprites[anyClaimable ? 0 : 1]);
    }
    // The counters are not capped, so 16 claimed days read "16/14" and "16/21". The numbers after
    // the slash are written out here and must be changed together with the targets in
    // MonthlyLoginRewards.
    ShowCalendarMilestone(scene_.consecutive, std::to_string(streak) + "/7", progress.IsConsecutiveClaimed,
                          consecutive);
    ShowCalendarMilestone(scene_.cumulative1, std::to_string(total) + "/14", progress.IsCumulative1Claimed,
                          cumulative1);
    ShowCalendarMilestone(scene_.cumulative2, std::to_string(total) + "/21", progress.IsCumulative2Claimed,
                          cumulative2);
}

void MonthlyLogin::ClaimDay(int dayIndex) {
    MonthlyLogin* const calendar = I();
    MonthlyLoginDataController* const record = MonthlyLoginDataController::I();
    if (calendar == nullptr || record == nullptr) {
        return;
    }
    // The claim comes before the totals are read, so this day counts towards the milestones tested
    // below: with 13 days claimed before, a newly claimed day brings the total to 14 and sends the
    // first cumulative event.
    record->ClaimByDayIndex(dayIndex);
    KCustomAnalytics::MonthlyLoginDayRewardClaimed(dayIndex + 1, "login");
    // Sent at every claim while the milestone's condition holds.
    if (record->GetTotalConsecutiveClaimed() >= MonthlyLoginRewards::ConsecutiveTarget) {
        KCustomAnalytics::ConsecutiveRewardReached();
    }
    if (record->GetTotalCumulativeClaimed() >= MonthlyLoginRewards::CumulativeOneTarget) {
        KCustomAnalytics::CumulativeRewardOneReached();
    }
    if (record->GetTotalCumulativeClaimed() >= MonthlyLoginRewards::CumulativeTwoTarget) {
        KCustomAnalytics::CumulativeRewardTwoReached();
    }
    calendar->GiveRewardToUserByDayIndex(dayIndex);
}

void MonthlyLogin::SetDayLate(int dayIndex) {
    if (MonthlyLogin* const calendar = I()) {
        // Stored before the ad is requested, so the index is in place whenever the answer arrives.
        // There is one slot, and a later call overwrites it.
        calendar->lateDayIndex_ = dayIndex;
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvMonthlyLogin);
    }
}

// Has to follow SetDayLate, whose stored index it reads. The analytics source is "ad" here and
// "login" in ClaimDay, which tells the two kinds of claim apart.
void MonthlyLogin::SetDayLateCallback() {
    MonthlyLogin* const calendar = I();
    MonthlyLoginDataController* const record = MonthlyLoginDataController::I();
    if (calendar == nullptr || record == nullptr) {
        return;
    }
    record->ClaimByDayIndex(calendar->lateDayIndex_);
    KCustomAnalytics::MonthlyLoginDayRewardClaimed(calendar->lateDayIndex_ + 1, "ad");
    calendar->GiveRewardToUserByDayIndex(calendar->lateDayIndex_);
}

// Does not mark the day as claimed; both callers do that first, so the redraw here already shows
// the card's new state.
void MonthlyLogin::GiveRewardToUserByDayIndex(int dayIndex) {
    ShowCalendarRewards(MonthlyLoginRewards::DayRewards(dayIndex, GetWorld().Rng()));
    Refresh();
}

void MonthlyLogin::ClaimConsecutive() {
    // Recorded before Refresh, which reads the claimed flag to switch the milestone to its claimed
    // look and turn its button off. The two cumulative claims keep the same order.
    if (MonthlyLoginDataController* const record = MonthlyLoginDataController::I()) {
        record->ClaimConsecutive();
    }
    ShowCalendarRewards({MonthlyLoginRewards::ConsecutiveReward(GetWorld().Rng())});
    KCustomAnalytics::ConsecutiveRewardClaimed();
    Refresh();
}

void MonthlyLogin::ClaimCumulativeOne() {
    if (MonthlyLoginDataController* const record = MonthlyLoginDataController::I()) {
        record->ClaimCumulative1();
    }
    ShowCalendarRewards({MonthlyLoginRewards::CumulativeOneReward(GetWorld().Rng())});
    KCustomAnalytics::CumulativeRewardOneClaimed();
    Refresh();
}

void MonthlyLogin::ClaimCumulativeTwo() {
    if (MonthlyLoginDataController* const record = MonthlyLoginDataController::I()) {
        record->ClaimCumulative2();
    }
    ShowCalendarRewards({MonthlyLoginRewards::CumulativeTwoReward(GetWorld().Rng())});
    KCustomAnalytics::CumulativeRewardTwoClaimed();
    Refresh();
}

std::vector<const MonthlyLoginDayItem*> MonthlyLogin::Cards() const {
    std::vector<const MonthlyLoginDayItem*> cards;
    for (const engine::Ref<MonthlyLoginDayItem>& card : taskContainerItemControllers_) {
        if (const MonthlyLoginDayItem* const live = card.Get()) {
            cards.push_back(live);
        }
    }
    return cards;
}

// The pool is built once, on first use, from the content parent and the card prefab, so
// SetSceneObjects has to run before the first Refresh that draws cards.
engine::ObjectPool<MonthlyLoginDayItem>& MonthlyLogin::Pool() {
    if (!pool_) {
        engine::ObjectPool<MonthlyLoginDayItem>::Actions actions =
            TemplatePoolActions<MonthlyLoginDayItem>(GetWorld(), scene_.content, scene_.taskContainer);
        pool_.emplace(std::move(actions));
    }
    return *pool_;
}

} // namespace vexium

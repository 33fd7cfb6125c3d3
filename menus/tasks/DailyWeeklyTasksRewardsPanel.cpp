/*
 * Draws the points bar with its five chests and grants a chest when its button is pressed.
 * UpdateUI fixes which list is on display, and ClaimRewardByIndex later claims from that list.
 * Drawing and claiming both take a fresh TaskBarState from the data controller, while the chest
 * contents come from the shared rewards data. The first four chests share the Milestone layout and
 * the fifth has its own objects, so index 4 is handled apart.
 */
#include "menus/tasks/DailyWeeklyTasksRewardsPanel.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/core/Transform.h"
#include "menus/home/HomeMenuController.h"
#include "online/platform/KCustomAnalytics.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardPopUpReward.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vexium {

namespace {

// The bar keeps half its height, as the frame around it is drawn.
constexpr float kBarFillHeightScale = 0.5f;
// 100 points fill the bar: 45 give 0.45, and 130 are held at 1 by the clamp in UpdateBar.
constexpr float kPointsToFill = 0.01f;

struct TaskBarState {
    int points = 0;
    std::vector<DailyWeeklyTaskStatus> statuses;
};

// The statuses are copied, so a state taken before a claim does not change with it. With no
// controller the state has 0 points and no statuses, which draws an empty bar and offers no chest.
TaskBarState TaskBarStateOf(bool isWeekly) {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return {};
    }
    const DailyWeeklyTasksDataClass& progress = tasks->Progress();
    return isWeekly ? TaskBarState{progress.ActiveWeeklyTasksProgress, progress.WeeklyRewardsStatus}
                    : TaskBarState{progress.ActiveDailyTasksProgress, progress.DailyRewardsStatus};
}

bool IsChestClaimed(const TaskBarState& bar, int index) {
    const auto at = static_cast<std::size_t>(index);
    // A chest without a status entry counts as not claimed.
    return at < bar.statuses.size() && bar.statuses[at] == DailyWeeklyTaskStatus::Claimed;
}

void SetChestIdle(const engine::Ref<engine::Animator>& animator, bool idle) {
    if (engine::Animator* const live = animator.Get()) {
        live->SetBool(DailyWeeklyTasksRewardsPanel::Idle, idle);
    }
}

void SetChestInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* const live = button.Get()) {
        live->SetInteractable(interactable);
    }
}

} // namespace

void DailyWeeklyTasksRewardsPanel::UpdateUI(bool isWeekly) {
    isWeekly_ = isWeekly;
    UpdateBar(isWeekly);
}

void DailyWeeklyTasksRewardsPanel::TaskClaimed(bool isWeekly) {
    // Only redraws: isWeekly_, which claims go by, is changed by UpdateUI alone.
    UpdateBar(isWeekly);
}

void DailyWeeklyTasksRewardsPanel::UpdateBar(bool isWeekly) {
    const TaskBarState bar = TaskBarStateOf(isWeekly);
    if (engine::GameObject* const fill = scene_.progressFill.Get()) {
        const float x = std::clamp(static_cast<float>(bar.points) * kPointsToFill, 0.0f, 1.0f);
        fill->GetTransform().SetLocalScale({x, kBarFillHeightScale, 1.0f});
    }
    UpdateRewardsState(isWeekly);
}

void DailyWeeklyTasksRewardsPanel::UpdateRewardsState(bool isWeekly) {
    const TaskBarState bar = TaskBarStateOf(isWeekly);
    // Every chest is switched off first, since the loop further down turns on at most one and a
    // redraw must clear the chest offered before.
    for (const Milestone& milestone : scene_.rewards) {
        SetChestIdle(milestone.animator, false);
        SetChestInteractable(milestone.button, false);
    }
    SetChestIdle(scene_.rewardFiveAnimator, false);
    SetChestInteractable(scene_.rewardFiveButton, false);

    if (dailyWeeklyTaskRewardsSo_ != nullptr) {
        const std::vector<DailyWeeklyRewards>& chests = dailyWeeklyTaskRewardsSo_->Of(isWeekly);
        const RewardPopUpReward* const pictures = scene_.rewardPopUpReward.Get();
        // This runs over the four small chests; the fifth has no amount or reward picture to fill.
        for (std::size_t i = 0; i < scene_.rewards.size() && i < chests.size(); ++i) {
            if (chests[i].rewards.empty()) {
                continue;
            }
            const RewardWithAmount& first = chests[i].rewards.front();
            SetText(scene_.rewards[i].amount, std::to_string(first.amount));
            if (engine::Image* const image = scene_.rewards[i].image.Get();
                image != nullptr && pictures != nullptr) {
                image->SetSpriteId(pictures->GetSpriteByType(first.type));
            }
        }
    }

    // The earliest reached chest still closed is the only one that can be claimed.
    for (int index = 0; index < kChests; ++index) {
        // With 65 points and the first chest claimed, index 0 is passed, index 1 (40 points) is
        // offered and the loop ends, so index 2 waits although its 60 points are reached. Stopping
        // at the first unreached chest relies on milestones that rise.
        if (bar.points < HomeMenuController::TaskBarMilestones[index]) {
            break;
        }
        if (!IsChestClaimed(bar, index)) {
            const bool five = index == kChests - 1;
            SetChestInteractable(five ? scene_.rewardFiveButton
                                      : scene_.rewards[static_cast<std::size_t>(index)].button,
                                 true);
            SetChestIdle(five ? scene_.rewardFiveAnimator
                              : scene_.rewards[static_cast<std::size_t>(index)].animator,
                         true);
            break;
        }
    }

    for (std::size_t i = 0; i < scene_.rewards.size(); ++i) {
        SetShown(scene_.rewards[i].claimed, IsChestClaimed(bar, static_cast<int>(i)));
    }
    // The fifth chest has no claimed mark; its picture changes from closed to opened instead.
    if (engine::Image* const five = scene_.rewardFiveImage.Get()) {
        const std::size_t list = isWeekly ? 1 : 0;
        five->SetSpriteId(IsChestClaimed(bar, kChests - 1) ? scene_.rewardFiveSpritesOpened[list]
                                                           : scene_.rewardFiveSpritesClosed[list]);
    }
}

void DailyWeeklyTasksRewardsPanel::ClaimRewardByIndex(int index) {
    DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    // The range test also guards the milestone array, which is read with this index below.
    if (tasks == nullptr || index < 0 || index >= kChests) {
        return;
    }
    const TaskBarState bar = TaskBarStateOf(isWeekly_);
    // A chest is claimed once, and only after the ones before it, when its points are reached: a
    // click that comes through on a chest the bar does not offer grants nothing.
    if (IsChestClaimed(bar, index) || bar.points < HomeMenuController::TaskBarMilestones[index]) {
        return;
    }
    for (int earlier = 0; earlier < index; ++earlier) {
        if (!IsChestClaimed(bar, earlier)) {
            return;
        }
    }
    std::vector<RewardWithAmount> rewards;
    if (dailyWeeklyTaskRewardsSo_ != nullptr) {
        const std::vector<DailyWeeklyRewards>& chests = dailyWeeklyTaskRewardsSo_->Of(isWeekly_);
        if (static_cast<std::size_t>(index) < chests.size()) {
            rewards = chests[static_cast<std::size_t>(index)].rewards;
        }
    }
    // These are copies, so the flag is cleared without touching the shared rewards data.
    for (RewardWithAmount& reward : rewards) {
        reward.isLvlReward = false;
    }
    KCustomAnalytics::DailyWeeklyBarRewardClaimed(isWeekly_ ? "weekly" : "daily", index + 1);
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        popup->ShowRewardPopup(std::move(rewards), nullptr);
    }
    // Saved before the redraw, because UpdateRewardsState reads the statuses anew to mark this
    // chest and offer the next one reached. The fill depends on points alone and is not redrawn
    // here.
    tasks->SaveTasksProgressBarRewardsStatus(index, isWeekly_);
    UpdateRewardsState(isWeekly_);
}

} // namespace vexium

/*
 * Shows one task as a row and carries out its buttons: claim, go to a page, or skip by ad.
 * Activate fills the row and stores the task with two actions from the popup, one run after a
 * claim and one that closes it. Claim and the watched ad meet in ClaimTask, which records the
 * claim, raises the channels and then runs the claimed action, whose redraw may give this very row
 * another task.
 */
#include "menus/tasks/TaskContainer.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/core/Transform.h"
#include "flow/playback/AudioManager.h"
#include "menus/NavigationController.h"
#include "menus/home/HomeMenuController.h"
#include "menus/tasks/DailyWeeklyTasks.h"
#include "online/platform/KCustomAnalytics.h"
#include "popups/chapterchest/ChapterChest.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

// The bottom bar's pages that the go-now buttons lead to.
constexpr int kStorePage = 0;
constexpr int kWeaponryPage = 1;
constexpr int kEvolvePage = 3;
// The partial bar keeps half its height, as the full one is drawn.
constexpr float kRowFillHeightScale = 0.5f;

const char* TaskListName(bool isWeekly) {
    return isWeekly ? "weekly" : "daily";
}

bool TaskSkipsAllowed() {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    return tasks != nullptr && tasks->Progress().CanSkip;
}

void RaiseTaskChannel(const std::shared_ptr<IntEventChannelSO>& channel, int value) {
    if (channel != nullptr) {
        channel->RaiseEvent(value);
    }
}

} // namespace

// Pooled rows come here again with other tasks, so each part that depends on the status is set
// either on or off, never left from the last task.
void TaskContainer::Activate(const DailyWeeklyTask& t, bool isWeekly, std::function<void()> actionClaimed,
                             std::function<void()> actionClose,
                             engine::Ref<NavigationController> navigationController,
                             engine::Ref<ChapterChest> chapterChest) {
    task_ = t;
    isWeekly_ = isWeekly;
    actionClaimed_ = std::move(actionClaimed);
    actionClose_ = std::move(actionClose);
    navigationController_ = std::move(navigationController);
    chapterChest_ = std::move(chapterChest);

    SetText(scene_.descriptionText, t.Name);
    SetText(scene_.xpText, std::to_string(t.XpReward));
    const int counter = HomeMenuController::TaskCounter(t, isWeekly);
    SetText(scene_.progressText, std::to_string(counter) + "/" + std::to_string(t.RequiredTarget));

    const bool claimed = t.Status == DailyWeeklyTaskStatus::Claimed;
    // The three states exclude each other: 5 of 5 unclaimed is done, 3 of 5 is in progress with
    // the bar at 0.6, and a claimed task is neither, whatever its counter.
    const bool done = !claimed && counter >= t.RequiredTarget;
    const bool inProgress = !claimed && !done;
    if (engine::GameObject* const fill = scene_.progressFill.Get()) {
        // The test for a target of 0 keeps the division defined.
        const float x =
            counter == 0 || t.RequiredTarget == 0
                ? 0.0f
                : std::clamp(static_cast<float>(counter) / static_cast<float>(t.RequiredTarget), 0.0f, 1.0f);
        fill->GetTransform().SetLocalScale({x, kRowFillHeightScale, 1.0f});
        fill->SetActive(inProgress);
    }
    SetShown(scene_.progressFilled, !inProgress);
    if (engine::Animator* const animator = scene_.animator.Get()) {
        animator->SetBool(Ready, done);
    }
    SetShown(scene_.claimButton, done);
    SetShown(scene_.claimedCheckmark, claimed);
    // A watch-the-ads task cannot be skipped by watching one.
    const bool skippable =
        inProgress && t.Type != DailyWeeklyTaskType::WatchNRewardedVideos && TaskSkipsAllowed();
    // A task in progress shows exactly one of these two buttons; a finished or claimed one shows
    // neither.
    SetShown(scene_.skipButton, skippable);
    SetShown(scene_.goNowButton, inProgress && !skippable);
}

void TaskContainer::Claim() {
    AudioManager::PlayClick();
    ClaimTask("completion");
}

void TaskContainer::GoNow() {
    switch (task_.GoTo) {
    case GoToOption::Weaponry:
    case GoToOption::Evolve:
    case GoToOption::Store:
        if (NavigationController* const navigation = navigationController_.Get()) {
            navigation->ChangePage(task_.GoTo == GoToOption::Weaponry ? kWeaponryPage
                                   : task_.GoTo == GoToOption::Evolve ? kEvolvePage
                                                                      : kStorePage);
        }
        break;
    case GoToOption::ChapterChest:
        if (ChapterChest* const chest = chapterChest_.Get()) {
            chest->Show();
        }
        break;
    case GoToOption::Home:
        break;
    }
    // This runs for Home too, where it is the whole effect. The popup's Hide leaves the rows
    // alone, so the action needs no copy as in ClaimTask.
    if (actionClose_) {
        actionClose_();
    }
}

void TaskContainer::Skip() {
    AudioManager::PlayClick();
    // Asked again at the click, since the button was drawn from an earlier reading of CanSkip.
    if (TaskSkipsAllowed()) {
        DailyWeeklyTasks::SetDailyWeeklyTaskSkipped(task_);
    }
}

void TaskContainer::SkipCallBack() {
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        // Told before the claim, because ClaimTask ends in a redraw that reads CanSkip again for
        // the new rows.
        tasks->UserSkipped();
    }
    ClaimTask("ad");
}

void TaskContainer::ClaimTask(const char* by) {
    DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return;
    }
    // The task's Id is passed, not its place in the list. The claim is recorded before the
    // channels are raised, as the popup's badge listener ignores the value sent and works the
    // badges out again.
    tasks->ClaimTaskByIndex(task_.Id, isWeekly_);
    KCustomAnalytics::DailyWeeklyTaskClaimed(TaskListName(isWeekly_), task_.Id, by);
    RaiseTaskChannel(updateBadgesChannel_, 0);
    RaiseTaskChannel(onDailyWeeklyValueChangedChannel_, -1);
    // Copied first: the action rebuilds the list, which may hand this row to another task.
    const std::function<void()> claimed = actionClaimed_;
    if (claimed) {
        // Nothing may read task_ after this call, as it can already hold another task.
        claimed();
    }
}

} // namespace vexium

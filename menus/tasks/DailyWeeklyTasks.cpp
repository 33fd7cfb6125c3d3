/*
 * Draws the tasks popup from the data controller's record and redraws it after a toggle or a
 * claim. Show and ToggleView choose the list in isWeekly_, then UpdateToggleView writes the texts,
 * has InstantiateItems sort the tasks into pooled rows and refreshes the points bar. A claimed row
 * calls back into UpdateToggleView, so the rows are replaced while that row's own method is still
 * running. A skip goes out through a static call that remembers the task and comes back through
 * AdWatchedCallback, which finds the row by the task's Id.
 */
#include "menus/tasks/DailyWeeklyTasks.h"

#include "core/pooling/TemplatePoolActions.h"
#include "core/utilities/CountdownText.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "menus/MenuGlobalText.h"
#include "menus/home/HomeMenuController.h"
#include "menus/tasks/DailyWeeklyTasksRewardsPanel.h"
#include "menus/tasks/TaskContainer.h"
#include "online/Advertisement.h"
#include "online/platform/KCustomAnalytics.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

// Finished tasks first, then the open ones, then the claimed ones.
int TaskOrderKey(const DailyWeeklyTask& task, bool isWeekly) {
    if (HomeMenuController::CheckActiveTaskStatus(task, isWeekly)) {
        return 0;
    }
    return task.Status == DailyWeeklyTaskStatus::Claimed ? 3 : 1;
}

} // namespace

void DailyWeeklyTasks::Show() {
    AudioManager::PlayClick();
    SetShown(scene_.popup, true);
    KCustomAnalytics::DailyWeeklyDisplayed();
    // Every opening starts on the daily list.
    isWeekly_ = false;
    if (engine::Animator* const animator = scene_.toggleViewAnimator.Get()) {
        animator->SetBool(IsWeekly, false);
    }
    UpdateToggleView(true);
    Subscribe();
    // The channel reports only what is raised while the popup listens, so the badges are worked
    // out once by hand on opening.
    CheckBadgesStatus(0);
}

void DailyWeeklyTasks::Hide() {
    AudioManager::PlayClick();
    SetShown(scene_.popup, false);
    Unsubscribe();
}

bool DailyWeeklyTasks::IsShown() const {
    const engine::GameObject* const popup = scene_.popup.Get();
    return popup != nullptr && popup->ActiveInHierarchy();
}

void DailyWeeklyTasks::ToggleView(bool toggle) {
    isWeekly_ = toggle;
    UpdateToggleView(true);
    if (engine::Animator* const animator = scene_.toggleViewAnimator.Get()) {
        animator->SetBool(IsWeekly, toggle);
    }
}

// isInit is true when a view is opened or switched and false after a claim; it decides only
// whether the bar adopts the list (UpdateUI) or just redraws (TaskClaimed). Without a data
// controller nothing is redrawn and the former view stays.
void DailyWeeklyTasks::UpdateToggleView(bool isInit) {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return;
    }
    const DailyWeeklyTasksDataClass& progress = tasks->Progress();
    SetText(scene_.headerText, isWeekly_ ? "Weekly Tasks" : "Daily Tasks");
    KCustomAnalytics::DailyWeeklyTypeDisplayed(isWeekly_ ? "weekly" : "daily");

    // Written once per view: the lists are renewed only when the game loads, so the text does not tick.
    // The daily list counts its whole hours, so a list renewed a moment ago reads 24h, not 00h.
    const engine::TimeSpan left =
        (isWeekly_ ? progress.WeeklyRefreshTime : progress.DailyRefreshTime) - GetWorld().Clock().Now();
    SetText(scene_.timeText, std::string(RefreshPrefix) + (isWeekly_ ? DaysHoursAndMinutesText(left)
                                                                     : PaddedHoursAndMinutesText(left)));

    InstantiateItems(isWeekly_ ? progress.ActiveWeeklyTasks : progress.ActiveDailyTasks);

    if (DailyWeeklyTasksRewardsPanel* const bar = scene_.dailyWeeklyTasksRewardsPanel.Get()) {
        if (isInit) {
            bar->UpdateUI(isWeekly_);
        } else {
            bar->TaskClaimed(isWeekly_);
        }
    }
    if (engine::ScrollRect* const scroll = scene_.scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

// tasksList has to be the list that isWeekly_ stands for, because the sort key and the rows read
// the flag. A copy is sorted, so the controller's record keeps its order.
void DailyWeeklyTasks::InstantiateItems(const std::vector<DailyWeeklyTask>& tasksList) {
    std::vector<DailyWeeklyTask> ordered = tasksList;
    // Stable, so tasks with equal keys keep the record's order: open A, claimed B, open C,
    // finished D becomes D, A, C, B.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [this](const DailyWeeklyTask& a, const DailyWeeklyTask& b) {
                         return TaskOrderKey(a, isWeekly_) < TaskOrderKey(b, isWeekly_);
                     });

    // Clear runs before the releases, so the rows released here are the ones left for the loop
    // below to take again. A row that no longer exists gives null and is passed over.
    Pool().Clear();
    for (const engine::Ref<TaskContainer>& row : taskContainerItemControllers_) {
        if (TaskContainer* const live = row.Get()) {
            Pool().Release(*live);
        }
    }
    taskContainerItemControllers_.clear();

    // The rows keep these actions, so they hold a reference tested at the time of the call instead
    // of a bare this.
    const engine::Ref<DailyWeeklyTasks> self(*this);
    for (const DailyWeeklyTask& task : ordered) {
        TaskContainer* const row = Pool().Get();
        // No row from the pool ends the list early; the height below counts the rows placed, not
        // the tasks.
        if (row == nullptr) {
            break;
        }
        row->Activate(
            task, isWeekly_,
            [self] {
                if (DailyWeeklyTasks* const live = self.Get()) {
                    live->UpdateToggleView(false);
                }
            },
            [self] {
                if (DailyWeeklyTasks* const live = self.Get()) {
                    live->Hide();
                }
            },
            navigationController_, chapterChest_);
        row->GetGameObject().SetName("Task" + std::to_string(task.Id));
        row->GetGameObject().GetTransform().SetAsLastSibling();
        if (engine::RectTransform* const rect = row->GetGameObject().GetComponent<engine::RectTransform>()) {
            // The vector's size before the row is added is the row's index: the third row has two
            // ahead of it and sits at -2 * 206 = -412.
            rect->SetAnchoredPosition(
                {0.0f, -static_cast<float>(taskContainerItemControllers_.size()) * (RowHeight + RowGap)});
        }
        taskContainerItemControllers_.emplace_back(*row);
    }
    // The list scrolls over all its rows.
    if (engine::GameObject* const content = scene_.content.Get()) {
        if (engine::RectTransform* const rect = content->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(
                {rect->SizeDelta().x,
                 static_cast<float>(taskContainerItemControllers_.size()) * (RowHeight + RowGap)});
        }
    }
}

void DailyWeeklyTasks::SetDailyWeeklyTaskSkipped(const DailyWeeklyTask& task) {
    DailyWeeklyTasks* const popup = I();
    if (popup == nullptr) {
        return;
    }
    // Stored before the ad is asked for, because AdWatchedCallback gets no argument and relies on
    // this copy.
    popup->skippedDailyWeeklyTask_ = task;
    if (NetworkConnectionHelper::HasInternetConnection()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvSkipDailyWeeklyTask);
    } else if (MenuGlobalText* const toast = MenuGlobalText::I()) {
        toast->ShowErrorText(std::string(Advertisement::NoInternetText));
    }
}

void DailyWeeklyTasks::AdWatchedCallback() {
    DailyWeeklyTasks* const popup = I();
    if (popup == nullptr || !popup->skippedDailyWeeklyTask_) {
        return;
    }
    const int id = popup->skippedDailyWeeklyTask_->Id;
    // Found first: the claim rebuilds the list of rows.
    TaskContainer* skipped = nullptr;
    // Rows are matched by Id, since sorting can move a row away from its task's place in the
    // record. If no row matches, nothing is claimed and just the bar is redrawn.
    for (const engine::Ref<TaskContainer>& row : popup->taskContainerItemControllers_) {
        TaskContainer* const live = row.Get();
        if (live != nullptr && live->Task().Id == id) {
            skipped = live;
            break;
        }
    }
    if (skipped != nullptr) {
        skipped->SkipCallBack();
    }
    if (DailyWeeklyTasksRewardsPanel* const bar = popup->scene_.dailyWeeklyTasksRewardsPanel.Get()) {
        bar->TaskClaimed(popup->isWeekly_);
    }
}

void DailyWeeklyTasks::CheckBadgesStatus(int /*val*/) {
    SetShown(scene_.dailyBadge, HomeMenuController::SomeTaskClaimable(false) ||
                                    HomeMenuController::CheckIfSomeTaskRewardsCanBeClaimed(false));
    SetShown(scene_.weeklyBadge, HomeMenuController::SomeTaskClaimable(true) ||
                                     HomeMenuController::CheckIfSomeTaskRewardsCanBeClaimed(true));
}

std::vector<const TaskContainer*> DailyWeeklyTasks::Rows() const {
    std::vector<const TaskContainer*> rows;
    for (const engine::Ref<TaskContainer>& row : taskContainerItemControllers_) {
        if (const TaskContainer* const live = row.Get()) {
            rows.push_back(live);
        }
    }
    return rows;
}

void DailyWeeklyTasks::OnDisable() {
    // The channel's listener is bound to this component, so it is dropped on disable too, not just
    // in Hide.
    Unsubscribe();
}

void DailyWeeklyTasks::Subscribe() {
    // subscribed_ keeps a second Show from adding the listener twice. It stays false while there
    // is no channel, so a later Show tries again.
    if (!subscribed_ && updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &DailyWeeklyTasks::CheckBadgesStatus);
        subscribed_ = true;
    }
}

void DailyWeeklyTasks::Unsubscribe() {
    if (subscribed_ && updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &DailyWeeklyTasks::CheckBadgesStatus);
    }
    subscribed_ = false;
}

// Built on first use, because the actions need the row template and its parent: SetSceneObjects
// must come before the first list is drawn.
engine::ObjectPool<TaskContainer>& DailyWeeklyTasks::Pool() {
    if (!pool_) {
        engine::ObjectPool<TaskContainer>::Actions actions =
            TemplatePoolActions<TaskContainer>(GetWorld(), scene_.content, scene_.taskContainer);
        pool_.emplace(std::move(actions), true, kPoolCapacity, kPoolMaximum);
    }
    return *pool_;
}

} // namespace vexium

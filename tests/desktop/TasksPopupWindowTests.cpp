// The daily and weekly tasks popup in the window, opened by a mouse click on the home page's tasks
// button for a level-3 player who has opened a resource box: every text of the popup keeps inside its
// box with nothing over it (kept as screenshots of both lists), clicks claim the finished tasks onto
// the bar and its first chest through the reward popup, and the weekly side of the toggle shows the
// weekly list.

#include "MenuWindow.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/platform/Log.h"
#include "menus/home/HomeMenuController.h"
#include "menus/tasks/DailyWeeklyTasks.h"
#include "popups/RewardPopUpController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class TasksPopupWindow : public desktop_test::MenuWindowTest {};

TEST_F(TasksPopupWindow, AClickOnTheTasksButtonShowsTheListsLegiblyAndAClickClaimsAFinishedTask) {
    ASSERT_TRUE(BootToTheMenu());
    PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    while (account->CurrentLevel() < HomeMenuController::TasksLevel) {
        account->AddPlayerLevel();
    }
    DailyWeeklyTasksDataController& tasks = *DailyWeeklyTasksDataController::I();
    // The daily set always holds "Open 1 resource box".
    tasks.UpdateTaskRequirement(DailyWeeklyTaskType::OpenNLootBoxes, 1);
    tasks.UpdateTaskRequirement(DailyWeeklyTaskType::KillNEnemies, 1200);
    // And "Watch 3 rewarded videos", whose 20 points with the box's 10 reach the first chest.
    tasks.UpdateTaskRequirement(DailyWeeklyTaskType::WatchNRewardedVideos, 3);
    for (HomeMenuController* const home : World().FindObjectsOfType<HomeMenuController>()) {
        home->CheckBadgesStatus(0);
    }
    Window().Frames(2);

    ASSERT_TRUE(ClickWithMouse("TasksButton"));
    ASSERT_TRUE(DailyWeeklyTasks::I()->IsShown());
    const DrawJournal& daily = Look("tasks-daily.png");
    EXPECT_TRUE(TextsLegible(daily, "DailyWeeklyTasksPanel", 12));
    EXPECT_EQ(TextOf(daily, "DailyWeeklyTasksHeader"), "Daily Tasks");
    EXPECT_TRUE(ClearAndInside(daily, "TaskClaimButton"));
    EXPECT_FALSE(daily.Find("DailyBadge").empty());

    const std::vector<DailyWeeklyTask>& set = tasks.Progress().ActiveDailyTasks;
    const auto box = std::find_if(set.begin(), set.end(), [](const DailyWeeklyTask& task) {
        return task.Type == DailyWeeklyTaskType::OpenNLootBoxes;
    });
    ASSERT_NE(box, set.end());
    const int points = box->XpReward;
    const int id = box->Id;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(ClickWithMouse("TaskClaimButton"));
    const auto claimed =
        std::find_if(tasks.Progress().ActiveDailyTasks.begin(), tasks.Progress().ActiveDailyTasks.end(),
                     [id](const DailyWeeklyTask& task) { return task.Id == id; });
    ASSERT_NE(claimed, tasks.Progress().ActiveDailyTasks.end());
    EXPECT_EQ(claimed->Status, DailyWeeklyTaskStatus::Claimed);
    EXPECT_EQ(tasks.Progress().ActiveDailyTasksProgress, points);
    ASSERT_TRUE(ClickWithMouse("TaskClaimButton"));
    EXPECT_EQ(tasks.Progress().ActiveDailyTasksProgress, points + 20);
    const DrawJournal& afterClaim = Look("tasks-daily-claimed.png");
    EXPECT_TRUE(TextsLegible(afterClaim, "DailyWeeklyTasksPanel", 12));
    EXPECT_TRUE(afterClaim.Find("TaskClaimButton").empty());

    // The first chest is reached: a click opens its rewards in the reward popup.
    ASSERT_TRUE(ClickWithMouse("TasksChest1"));
    EXPECT_EQ(tasks.Progress().DailyRewardsStatus[0], DailyWeeklyTaskStatus::Claimed);
    EXPECT_TRUE(RewardPopUpController::I()->IsOpen());
    Look("tasks-chest-rewards.png");
    ASSERT_TRUE(ClickWithMouse("CollectButton"));
    Window().Frames(30);

    ASSERT_TRUE(ClickWithMouse("WeeklyToggle"));
    const DrawJournal& weekly = Look("tasks-weekly.png");
    EXPECT_TRUE(TextsLegible(weekly, "DailyWeeklyTasksPanel", 12));
    EXPECT_EQ(TextOf(weekly, "DailyWeeklyTasksHeader"), "Weekly Tasks");
    const std::optional<std::string> refresh = TextOf(weekly, "DailyWeeklyTasksTime");
    ASSERT_TRUE(refresh.has_value());
    EXPECT_EQ(refresh->rfind("Refresh in: ", 0), 0u) << *refresh;

    ASSERT_TRUE(ClickWithMouse("DailyWeeklyTasksCloseButton"));
    EXPECT_FALSE(DailyWeeklyTasks::I()->IsShown());
}

} // namespace

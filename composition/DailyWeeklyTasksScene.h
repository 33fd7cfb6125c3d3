#pragma once

#include "engine/core/Object.h"
#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class ChapterChest;
class DailyWeeklyTasks;
class NavigationController;

// Builds the daily and weekly tasks popup on a canvas of its own above the menu's pages and bottom
// bar and below the reward popup, hidden until the home page's tasks button opens it; its go-now
// buttons lead through `navigation` and to `chapterChest`, and it takes the answers of its skip ad.
//
//   DailyWeeklyTasks (DailyWeeklyTasks)
//   └── DailyWeeklyTasksPopup
//       └── DailyWeeklyTasksPanel
//           ├── DailyWeeklyTasksHeader, DailyWeeklyTasksTime
//           ├── DailyToggle (DailyBadge), WeeklyToggle (WeeklyBadge)
//           ├── TasksBar: TasksBarFill, TasksChest1..TasksChest5
//           ├── TasksScroll: TasksContent: Task<Id> rows (TaskClaimButton, TaskGoNowButton, TaskSkipButton)
//           └── DailyWeeklyTasksCloseButton
engine::Ref<DailyWeeklyTasks> BuildDailyWeeklyTasksPopup(engine::World& world, const GameAssets& assets,
                                                         engine::Transform& parent,
                                                         NavigationController& navigation,
                                                         engine::Ref<ChapterChest> chapterChest);

} // namespace vexium

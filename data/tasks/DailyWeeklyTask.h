#pragma once

#include "data/tasks/DailyWeeklyTaskStatus.h"
#include "data/tasks/DailyWeeklyTaskType.h"
#include "data/tasks/GoToOption.h"

#include <string>

namespace vexium {

// One daily or weekly task: what it counts, the counter value that completes it, and the points it
// puts on its bar when claimed.
struct DailyWeeklyTask {
    int Id = 0;
    DailyWeeklyTaskType Type = DailyWeeklyTaskType::KillNEnemies;
    // The text shown in the list.
    std::string Name;
    int XpReward = 0;
    DailyWeeklyTaskStatus Status = DailyWeeklyTaskStatus::Closed;
    int RequiredTarget = 0;
    GoToOption GoTo = GoToOption::Weaponry;

    bool operator==(const DailyWeeklyTask&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(Id, Type, Name, XpReward, Status, RequiredTarget, GoTo);
    }
};

} // namespace vexium

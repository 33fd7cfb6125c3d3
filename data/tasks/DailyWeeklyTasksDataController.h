#pragma once

#include "core/services/SingletonComponent.h"
#include "data/tasks/DailyWeeklyTaskType.h"

namespace vexium {

// Owner of the daily and weekly tasks. Only the entry points that the other owners call are here so
// far; the task record, its counters, its file and the delayed save come with the task data.
class DailyWeeklyTasksDataController : public SingletonComponent<DailyWeeklyTasksDataController> {
public:
    void LoadData() {}
    // Reports task progress of one kind.
    void UpdateTaskRequirement(DailyWeeklyTaskType /*type*/, int /*amount*/) {}

protected:
    DailyWeeklyTasksDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium

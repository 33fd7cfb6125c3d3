#pragma once

#include "data/tasks/DailyWeeklyTask.h"
#include "engine/persist/Resources.h"

#include <string_view>
#include <vector>

namespace vexium {

// The fixed task tables: persistent tasks are in every set, possible tasks are drawn into it. Every
// entry is Closed.
struct DailyWeeklyTaskTables {
    static constexpr std::string_view kResourcePath = "Data/TasksTables";

    std::vector<DailyWeeklyTask> persistentDailyTasks;
    std::vector<DailyWeeklyTask> persistentWeeklyTasks;
    std::vector<DailyWeeklyTask> possibleDailyTasks;
    std::vector<DailyWeeklyTask> possibleWeeklyTasks;

    // The tables of the resource; all four empty, with an error logged, when it is missing or holds an
    // entry that cannot be read.
    static DailyWeeklyTaskTables Load(const engine::Resources& resources);
    // Throws engine::JsonFieldError naming a missing or bad field.
    static DailyWeeklyTaskTables FromJson(const nlohmann::json& json);
};

} // namespace vexium

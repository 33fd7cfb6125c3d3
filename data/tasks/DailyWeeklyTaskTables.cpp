#include "data/tasks/DailyWeeklyTaskTables.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

std::vector<DailyWeeklyTask> ReadList(const engine::JsonValue& tables, const char* key) {
    std::vector<DailyWeeklyTask> tasks;
    for (const engine::JsonValue& entry : tables[key].Elements()) {
        DailyWeeklyTask task;
        task.Id = entry["Id"].IntAtLeast(0);
        task.Type = JsonEnumField<DailyWeeklyTaskType>(entry["Type"]);
        task.Name = entry["Name"].String();
        // A set is drawn up to a budget of these points: a task worth nothing, or more than the
        // budget, has no place in it.
        task.XpReward = entry["XpReward"].IntIn(1, 1000);
        task.Status = DailyWeeklyTaskStatus::Closed;
        task.RequiredTarget = entry["RequiredTarget"].IntIn(1, 10000000);
        task.GoTo = JsonEnumField<GoToOption>(entry["GoTo"]);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace

DailyWeeklyTaskTables DailyWeeklyTaskTables::Load(const engine::Resources& resources) {
    return LoadDataFile<DailyWeeklyTaskTables>(resources, kResourcePath, "Daily and weekly tasks")
        .value_or(DailyWeeklyTaskTables{});
}

DailyWeeklyTaskTables DailyWeeklyTaskTables::FromJson(const nlohmann::json& json) {
    const engine::JsonValue tables(json);
    DailyWeeklyTaskTables loaded;
    loaded.persistentDailyTasks = ReadList(tables, "persistentDailyTasks");
    loaded.persistentWeeklyTasks = ReadList(tables, "persistentWeeklyTasks");
    loaded.possibleDailyTasks = ReadList(tables, "possibleDailyTasks");
    loaded.possibleWeeklyTasks = ReadList(tables, "possibleWeeklyTasks");
    return loaded;
}

} // namespace vexium

#include "data/tasks/DailyWeeklyTaskTables.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>

namespace vexium {

namespace {

std::vector<DailyWeeklyTask> ReadList(const engine::JsonValue& tables, const char* key) {
    std::vector<DailyWeeklyTask> tasks;
    for (const engine::JsonValue& entry : tables[key].Elements()) {
        DailyWeeklyTask task;
        task.Id = entry["Id"].Int();
        task.Type = JsonEnumField<DailyWeeklyTaskType>(entry["Type"]);
        task.Name = entry["Name"].String();
        task.XpReward = entry["XpReward"].Int();
        task.Status = DailyWeeklyTaskStatus::Closed;
        task.RequiredTarget = entry["RequiredTarget"].Int();
        task.GoTo = JsonEnumField<GoToOption>(entry["GoTo"]);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace

DailyWeeklyTaskTables DailyWeeklyTaskTables::Load(const engine::Resources& resources) {
    const engine::JsonParseResult read = resources.ReadJson(kResourcePath);
    if (!read.Ok()) {
        engine::Log::Error("Daily and weekly tasks: no task tables: " + read.error);
        return {};
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Daily and weekly tasks: the task tables in '" +
                           engine::Resources::JsonFileOf(kResourcePath) +
                           "' cannot be read: " + error.what());
        return {};
    }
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

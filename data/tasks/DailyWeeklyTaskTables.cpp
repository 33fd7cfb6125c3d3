#include "data/tasks/DailyWeeklyTaskTables.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>

namespace vexium {

namespace {

std::vector<DailyWeeklyTask> ReadList(const nlohmann::json& tables, const char* key) {
    std::vector<DailyWeeklyTask> tasks;
    for (const nlohmann::json& entry : tables.at(key)) {
        DailyWeeklyTask task;
        task.Id = entry.at("Id").get<int>();
        task.Type = EnumExtensions::ParseEnum<DailyWeeklyTaskType>(entry.at("Type").get<std::string>());
        task.Name = entry.at("Name").get<std::string>();
        task.XpReward = entry.at("XpReward").get<int>();
        task.Status = DailyWeeklyTaskStatus::Closed;
        task.RequiredTarget = entry.at("RequiredTarget").get<int>();
        task.GoTo = EnumExtensions::ParseEnum<GoToOption>(entry.at("GoTo").get<std::string>());
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace

DailyWeeklyTaskTables DailyWeeklyTaskTables::Load(const engine::Resources& resources) {
    const std::optional<nlohmann::json> tables = resources.LoadJson(kResourcePath);
    if (!tables) {
        engine::Log::Error("Daily and weekly tasks: no task tables in \"" + std::string(kResourcePath) +
                           "\"");
        return {};
    }
    try {
        DailyWeeklyTaskTables loaded;
        loaded.persistentDailyTasks = ReadList(*tables, "persistentDailyTasks");
        loaded.persistentWeeklyTasks = ReadList(*tables, "persistentWeeklyTasks");
        loaded.possibleDailyTasks = ReadList(*tables, "possibleDailyTasks");
        loaded.possibleWeeklyTasks = ReadList(*tables, "possibleWeeklyTasks");
        return loaded;
    } catch (const std::exception& error) {
        engine::Log::Error("Daily and weekly tasks: the task tables in \"" + std::string(kResourcePath) +
                           "\" cannot be read: " + error.what());
        return {};
    }
}

} // namespace vexium

/*
 * Reads the lucky-case schedules from JSON and checks each number before the container is built: a
 * least delay, an activation switch and, for each location type, a list of kill-share windows with
 * case counts. Bad values are reported through Fail on the field concerned.
 */
#include "rewards/LuckyTrainSpawnContainerSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

float Share(const engine::JsonValue& field) {
    const float share = field.Float();
    if (share < 0.0f || share > 1.0f) {
        field.Fail("must lie between 0 and 1");
    }
    return share;
}

} // namespace

LuckyTrainSpawnContainerSo LuckyTrainSpawnContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const int delay = root["minSpawnEnemiesDelay"].Int();
    // At least 1 means that a drawn countdown is never 0 kills.
    if (delay < 1) {
        root["minSpawnEnemiesDelay"].Fail("must be 1 or more");
    }
    std::vector<SchedulesTable::KeyValuePair> schedules;
    for (const engine::JsonValue& entry : root["schedules"].Elements()) {
        auto schedule = std::make_shared<LuckyTrainSpawnConfigSo>();
        schedule->locationType = JsonEnumField<LocationType>(entry["locationType"]);
        for (const engine::JsonValue& unit : entry["units"].Elements()) {
            LuckyTrainSpawnUnit read;
            read.minSpawnKillPercentage = Share(unit["minSpawnKillPercentage"]);
            read.maxSpawnKillPercentage = Share(unit["maxSpawnKillPercentage"]);
            // Equal bounds pass: such a window has no width, so its cases drop as soon as the
            // session starts.
            if (read.minSpawnKillPercentage > read.maxSpawnKillPercentage) {
                unit["minSpawnKillPercentage"].Fail("lies above the window's maximum");
            }
            read.spawnCount = unit["spawnCount"].Int();
            // Zero is allowed and makes a unit that drops nothing but still takes the kills in its
            // window.
            if (read.spawnCount < 0) {
                unit["spawnCount"].Fail("must be 0 or more");
            }
            schedule->luckyTrainSpawnUnits.push_back(read);
        }
        schedules.emplace_back(schedule->locationType, std::move(schedule));
    }
    return LuckyTrainSpawnContainerSo(delay, SchedulesTable(std::move(schedules)),
                                      root["activationPossible"].Bool());
}

} // namespace vexium

/*
 * Reads the "enemies" array into a list of enemy kinds, one entry per element, so a repeated name
 * is kept twice and an empty array gives an empty list.
 */
#include "rewards/LocationLootEnemiesDropLimitationSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

LocationLootEnemiesDropLimitationSo
LocationLootEnemiesDropLimitationSo::FromJson(const nlohmann::json& json) {
    LocationLootEnemiesDropLimitationSo limitation;
    for (const engine::JsonValue& name : engine::JsonValue(json)["enemies"].Elements()) {
        limitation.enemiesLimitationList.push_back(JsonEnumField<EnemyType>(name));
    }
    return limitation;
}

} // namespace vexium

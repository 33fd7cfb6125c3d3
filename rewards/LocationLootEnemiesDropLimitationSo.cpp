#include "rewards/LocationLootEnemiesDropLimitationSo.h"

#include "core/utilities/EnumExtensions.h"

#include <string>

namespace vexium {

LocationLootEnemiesDropLimitationSo
LocationLootEnemiesDropLimitationSo::FromJson(const nlohmann::json& json) {
    LocationLootEnemiesDropLimitationSo limitation;
    for (const nlohmann::json& name : json.at("enemies")) {
        limitation.enemiesLimitationList.push_back(
            EnumExtensions::ParseEnum<EnemyType>(name.get<std::string>()));
    }
    return limitation;
}

} // namespace vexium

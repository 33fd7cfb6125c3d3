#pragma once

#include "core/types/EnemyType.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace vexium {

// The enemy kinds whose deaths may win a drop of the random loot budget.
struct LocationLootEnemiesDropLimitationSo {
    static constexpr std::string_view kAssetPath = "Loot/RandomLootEnemies";

    std::vector<EnemyType> enemiesLimitationList;

    const std::vector<EnemyType>& EnemiesLimitationList() const { return enemiesLimitationList; }

    static LocationLootEnemiesDropLimitationSo FromJson(const nlohmann::json& json);
};

} // namespace vexium

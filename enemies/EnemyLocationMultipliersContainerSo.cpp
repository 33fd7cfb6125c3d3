#include "enemies/EnemyLocationMultipliersContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace vexium {

std::optional<EnemyLocationMultipliersContainerSo>
EnemyLocationMultipliersContainerSo::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Enemy multipliers: \"" + std::string(kAssetPath) + "\" could not be read");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Enemy multipliers: \"" + std::string(kAssetPath) +
                           "\" is not sound: " + error.what());
        return std::nullopt;
    }
}

EnemyLocationMultipliersContainerSo
EnemyLocationMultipliersContainerSo::FromJson(const nlohmann::json& json) {
    std::vector<Table::KeyValuePair> stored;
    for (const nlohmann::json& entry : json.at("locationsMultipliers")) {
        EnemyLocationMultiplierSo multiplier;
        multiplier.locationType =
            EnumExtensions::ParseEnum<LocationType>(entry.at("locationType").get<std::string>());
        multiplier.hpMultiplier = entry.at("hpMultiplier").get<float>();
        multiplier.damageMultiplier = entry.at("damageMultiplier").get<float>();
        multiplier.uniqueDamageMultiplier = entry.at("uniqueDamageMultiplier").get<float>();
        multiplier.goldMultiplier = entry.at("goldMultiplier").get<float>();
        stored.emplace_back(multiplier.locationType,
                            std::make_shared<const EnemyLocationMultiplierSo>(multiplier));
    }
    return EnemyLocationMultipliersContainerSo(Table(std::move(stored)));
}

} // namespace vexium

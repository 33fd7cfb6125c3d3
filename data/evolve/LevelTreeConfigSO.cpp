#include "data/evolve/LevelTreeConfigSO.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>

namespace vexium {

std::optional<LevelTreeConfigSO> LevelTreeConfigSO::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Evolve data: the tree config \"" + std::string(kAssetPath) +
                           "\" could not be read");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Evolve data: the tree config \"" + std::string(kAssetPath) +
                           "\" is not sound: " + error.what());
        return std::nullopt;
    }
}

LevelTreeConfigSO LevelTreeConfigSO::FromJson(const nlohmann::json& json) {
    LevelTreeConfigSO config;
    for (const nlohmann::json& entry : json.at("statsMultipliers")) {
        config.statsMultipliers.push_back(
            {entry.at("multiplier").get<int>(),
             EnumExtensions::ParseEnum<TreePerks>(entry.at("type").get<std::string>())});
    }
    for (const nlohmann::json& entry : json.at("advancedStatsMultipliers")) {
        config.advancedStatsMultipliers.push_back(
            {entry.at("multiplier").get<int>(),
             EnumExtensions::ParseEnum<TreePerksAdvanced>(entry.at("type").get<std::string>())});
    }
    return config;
}

} // namespace vexium

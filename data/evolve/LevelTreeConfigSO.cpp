#include "data/evolve/LevelTreeConfigSO.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>

namespace vexium {

namespace {

// A level worth more than the whole base stat has no use; a negative one would turn a perk into a loss.
constexpr int kMaxPercentPerLevel = 100;

} // namespace

std::optional<LevelTreeConfigSO> LevelTreeConfigSO::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Evolve data: the tree config could not be read: " + read.error);
        return std::nullopt;
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Evolve data: the tree config '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return std::nullopt;
    }
}

LevelTreeConfigSO LevelTreeConfigSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    LevelTreeConfigSO config;
    for (const engine::JsonValue& entry : root["statsMultipliers"].Elements()) {
        config.statsMultipliers.push_back(
            {entry["multiplier"].IntIn(0, kMaxPercentPerLevel), JsonEnumField<TreePerks>(entry["type"])});
    }
    for (const engine::JsonValue& entry : root["advancedStatsMultipliers"].Elements()) {
        config.advancedStatsMultipliers.push_back({entry["multiplier"].IntIn(0, kMaxPercentPerLevel),
                                                   JsonEnumField<TreePerksAdvanced>(entry["type"])});
    }
    return config;
}

} // namespace vexium

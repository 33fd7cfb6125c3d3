#include "data/evolve/LevelTreeConfigSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

// A level worth more than the whole base stat has no use; a negative one would turn a perk into a loss.
constexpr int kMaxPercentPerLevel = 100;

} // namespace

std::optional<LevelTreeConfigSO> LevelTreeConfigSO::Load(const engine::Resources& assets) {
    return LoadDataFile<LevelTreeConfigSO>(assets, kAssetPath, "Evolve data");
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

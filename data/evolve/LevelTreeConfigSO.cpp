#include "data/evolve/LevelTreeConfigSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>
#include <utility>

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
    if (root.Contains("levelItems")) {
        for (const engine::JsonValue& entry : root["levelItems"].Elements()) {
            LevelItem item;
            item.title = entry["title"].String();
            item.description = entry["description"].String();
            item.type = JsonEnumField<TreePerks>(entry["type"]);
            item.itemLevel = entry["itemLevel"].IntAtLeast(0);
            item.playerLevelRequired = entry["playerLevelRequired"].IntAtLeast(0);
            item.price = entry["price"].IntAtLeast(0);
            if (entry.Contains("advancedLevelItems")) {
                for (const engine::JsonValue& advanced : entry["advancedLevelItems"].Elements()) {
                    item.advancedLevelItems.push_back(
                        {advanced["title"].String(), advanced["description"].String(),
                         JsonEnumField<TreePerksAdvanced>(advanced["type"]),
                         advanced["itemLevel"].IntAtLeast(0), advanced["coinsPrice"].IntAtLeast(0),
                         advanced["vexiumPrice"].IntAtLeast(0)});
                }
            }
            config.levelItems.push_back(std::move(item));
        }
    }
    return config;
}

} // namespace vexium

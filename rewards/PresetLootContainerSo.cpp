#include "rewards/PresetLootContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "rewards/RewardsAssetLoader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vexium {

PresetLootContainerSo PresetLootContainerSo::FromJson(const nlohmann::json& json) {
    PresetLootContainerSo container;
    container.enemyType = ParseEnumField<EnemyType>(json, "enemyType");
    std::vector<LocationsTable::KeyValuePair> locations;
    for (const nlohmann::json& location : json.at("locations")) {
        auto info = std::make_shared<PresetLootInfoSo>();
        info->locationAttachedLocationType = ParseEnumField<LocationType>(location, "locationType");
        std::vector<PresetLootInfoSo::LootTable::KeyValuePair> loot;
        for (const nlohmann::json& drop : location.at("loot")) {
            LootRewardUnit unit;
            unit.minAmount = drop.at("minAmount").get<int>();
            unit.maxAmount = drop.at("maxAmount").get<int>();
            loot.emplace_back(ParseEnumField<LootRewardType>(drop, "lootRewardType"), unit);
        }
        info->lootRewardsDict = PresetLootInfoSo::LootTable(std::move(loot));
        locations.emplace_back(info->locationAttachedLocationType, std::move(info));
    }
    container.lootInfoDict = LocationsTable(std::move(locations));
    for (const EnumNameEntry<LocationType>& location : EnumNames<LocationType>::entries) {
        if (!container.lootInfoDict.ContainsKey(location.value)) {
            throw std::invalid_argument("the preset loot of " + EnumExtensions::NameOf(container.enemyType) +
                                        " has no table for the location " + std::string(location.name));
        }
    }
    return container;
}

} // namespace vexium

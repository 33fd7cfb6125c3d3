/*
 * Reads one enemy kind's preset loot from JSON into nested tables: location first, then loot kind,
 * then an amount range. Each level is gathered in a vector and turned into its dictionary once its
 * loop ends. Before the result is returned, every named location is checked for a table, so a user
 * can look one up without testing for it.
 */
#include "rewards/PresetLootContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"

#include <string>
#include <vector>

namespace vexium {

PresetLootContainerSo PresetLootContainerSo::Read(const engine::JsonValue& json) {
    PresetLootContainerSo container;
    container.enemyType = JsonEnumField<EnemyType>(json["enemyType"]);
    std::vector<LocationsTable::KeyValuePair> locations;
    for (const engine::JsonValue& location : json["locations"].Elements()) {
        auto info = std::make_shared<PresetLootInfoSo>();
        info->locationAttachedLocationType = JsonEnumField<LocationType>(location["locationType"]);
        std::vector<PresetLootInfoSo::LootTable::KeyValuePair> loot;
        for (const engine::JsonValue& drop : location["loot"].Elements()) {
            LootRewardUnit unit;
            // An enemy drops from none to a good handful of each kind, never fewer than none.
            unit.minAmount = drop["minAmount"].IntIn(0, 100000);
            // The minimum just read is the lower bound for the maximum, so it has to be read
            // first: with a minAmount of 3, a maxAmount of 2 is refused and 3 is accepted.
            unit.maxAmount = drop["maxAmount"].IntIn(unit.minAmount, 100000);
            loot.emplace_back(JsonEnumField<LootRewardType>(drop["lootRewardType"]), unit);
        }
        info->lootRewardsDict = PresetLootInfoSo::LootTable(std::move(loot));
        locations.emplace_back(info->locationAttachedLocationType, std::move(info));
    }
    container.lootInfoDict = LocationsTable(std::move(locations));
    for (const EnumNameEntry<LocationType>& location : EnumNames<LocationType>::entries) {
        if (!container.lootInfoDict.ContainsKey(location.value)) {
            json["locations"].Fail("the preset loot of " + EnumExtensions::NameOf(container.enemyType) +
                                   " has no table for the location " + std::string(location.name));
        }
    }
    return container;
}

} // namespace vexium

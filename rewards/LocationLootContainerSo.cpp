#include "rewards/LocationLootContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "rewards/RewardsAssetLoader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vexium {

namespace {

std::string Where(LocationType location, LootRewardType kind) {
    return "the " + EnumExtensions::NameOf(kind) + " entry of " + EnumExtensions::NameOf(location);
}

} // namespace

LocationLootContainerSo LocationLootContainerSo::FromJson(const nlohmann::json& json) {
    std::vector<LocationsTable::KeyValuePair> locations;
    for (const nlohmann::json& location : json.at("locations")) {
        auto config = std::make_shared<LocationLootConfigSo>();
        config->locationType = ParseEnumField<LocationType>(location, "locationType");
        std::vector<LocationLootConfigSo::LootTable::KeyValuePair> loot;
        for (const nlohmann::json& entry : location.at("loot")) {
            const LootRewardType kind = ParseEnumField<LootRewardType>(entry, "lootRewardType");
            LocationLootRewardUnit unit;
            unit.minDropTimes = entry.at("minDropTimes").get<int>();
            unit.maxDropTimes = entry.at("maxDropTimes").get<int>();
            unit.rewardAmount = entry.at("rewardAmount").get<int>();
            if (kind == LootRewardType::Experience) {
                throw std::invalid_argument(Where(config->locationType, kind) +
                                            ": experience cannot be a random drop");
            }
            if (unit.minDropTimes < 1 || unit.maxDropTimes < unit.minDropTimes) {
                throw std::invalid_argument(Where(config->locationType, kind) + " drops " +
                                            std::to_string(unit.minDropTimes) + " to " +
                                            std::to_string(unit.maxDropTimes) +
                                            " times: it must drop at least once, and at most no fewer times");
            }
            loot.emplace_back(kind, unit);
        }
        config->lootRewardsDict = LocationLootConfigSo::LootTable(std::move(loot));
        locations.emplace_back(config->locationType, std::move(config));
    }
    LocationLootContainerSo container;
    container.locationLootConfigs = LocationsTable(std::move(locations));
    return container;
}

} // namespace vexium

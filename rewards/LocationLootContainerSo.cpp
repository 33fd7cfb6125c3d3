/*
 * Turns the loot JSON into one table of budgets keyed by location. Each location's entries are
 * read and checked one at a time into a list, that list becomes the location's loot table, and the
 * finished config joins the outer list from which the container's table is built. A refused value
 * fails on its own JSON node, so the report belongs to the field that has to change.
 */
#include "rewards/LocationLootContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>
#include <vector>

namespace vexium {

namespace {

// More drops of a kind than a location has enemies, or a drop worth more than a whole run could earn,
// is no table's intent.
constexpr int kMaxDropTimes = 10000;
constexpr int kMaxRewardAmount = 1000000;

// Shared by the failure messages so that they name both the kind and the location.
std::string Where(LocationType location, LootRewardType kind) {
    return "the " + EnumExtensions::NameOf(kind) + " entry of " + EnumExtensions::NameOf(location);
}

} // namespace

LocationLootContainerSo LocationLootContainerSo::FromJson(const nlohmann::json& json) {
    std::vector<LocationsTable::KeyValuePair> locations;
    for (const engine::JsonValue& location : engine::JsonValue(json)["locations"].Elements()) {
        auto config = std::make_shared<LocationLootConfigSo>();
        config->locationType = JsonEnumField<LocationType>(location["locationType"]);
        std::vector<LocationLootConfigSo::LootTable::KeyValuePair> loot;
        for (const engine::JsonValue& entry : location["loot"].Elements()) {
            const LootRewardType kind = JsonEnumField<LootRewardType>(entry["lootRewardType"]);
            LocationLootRewardUnit unit;
            // Read without a bound, because the range check further down covers it with a message
            // that names the entry.
            unit.minDropTimes = entry["minDropTimes"].Int();
            unit.maxDropTimes = entry["maxDropTimes"].IntAtLeast(0);
            if (unit.maxDropTimes > kMaxDropTimes) {
                entry["maxDropTimes"].Fail("a location drops a kind at most " +
                                           std::to_string(kMaxDropTimes) + " times");
            }
            unit.rewardAmount = entry["rewardAmount"].IntIn(1, kMaxRewardAmount);
            if (kind == LootRewardType::Experience) {
                entry["lootRewardType"].Fail(Where(config->locationType, kind) +
                                             ": experience cannot be a random drop");
            }
            // A maximum of 0 gets through the read above and is caught here: 1 to 0 fails as
            // upside down, 0 to 3 fails on the minimum, and 2 to 2 passes as a fixed count.
            if (unit.minDropTimes < 1 || unit.maxDropTimes < unit.minDropTimes) {
                entry["minDropTimes"].Fail(Where(config->locationType, kind) + " drops " +
                                           std::to_string(unit.minDropTimes) + " to " +
                                           std::to_string(unit.maxDropTimes) +
                                           " times: it must drop at least once, and at most no fewer times");
            }
            loot.emplace_back(kind, unit);
        }
        config->lootRewardsDict = LocationLootConfigSo::LootTable(std::move(loot));
        // Reading the key through config in the same call works in either evaluation order, since
        // std::move is only a cast and the object itself stays where it is.
        locations.emplace_back(config->locationType, std::move(config));
    }
    LocationLootContainerSo container;
    container.locationLootConfigs = LocationsTable(std::move(locations));
    return container;
}

} // namespace vexium

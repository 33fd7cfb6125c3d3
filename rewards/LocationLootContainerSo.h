#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/shared/LocationType.h"
#include "rewards/LocationLootConfigSo.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace vexium {

// The random loot budgets of the locations.
struct LocationLootContainerSo {
    static constexpr std::string_view kAssetPath = "Loot/LocationLoot";

    using LocationsTable = GenericDictionary<LocationType, std::shared_ptr<const LocationLootConfigSo>>;

    LocationsTable locationLootConfigs;

    // Throws for a missing field or an unknown name, and refuses entries that could never drop:
    // an Experience entry (experience comes as orbs, never from the budget) and a drop count range
    // below 1 or upside down (the budget is shared out by the drop count).
    static LocationLootContainerSo FromJson(const nlohmann::json& json);
};

} // namespace vexium

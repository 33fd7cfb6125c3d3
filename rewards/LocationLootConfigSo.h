#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/shared/LocationType.h"
#include "hero/LootRewardType.h"
#include "rewards/LocationLootRewardUnit.h"

#include <vector>

namespace vexium {

// One location's random loot budget, one entry per loot kind, in table order.
struct LocationLootConfigSo {
    using LootTable = GenericDictionary<LootRewardType, LocationLootRewardUnit>;

    LocationType locationType = LocationType::Labs;
    LootTable lootRewardsDict;

    LocationType AttachedLocationType() const { return locationType; }
    std::vector<LootRewardType> LootRewardsKeys() const { return lootRewardsDict.Keys(); }
};

} // namespace vexium

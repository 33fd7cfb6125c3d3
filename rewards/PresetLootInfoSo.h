#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/shared/LocationType.h"
#include "hero/LootRewardType.h"
#include "rewards/LootRewardUnit.h"

#include <vector>

namespace vexium {

// What an enemy kind with a preset drop leaves in one location: one drop per loot kind, in table
// order.
struct PresetLootInfoSo {
    using LootTable = GenericDictionary<LootRewardType, LootRewardUnit>;

    LocationType locationAttachedLocationType = LocationType::Labs;
    LootTable lootRewardsDict;

    LocationType AttachedLocationType() const { return locationAttachedLocationType; }
    std::vector<LootRewardType> LootKeysCollection() const { return lootRewardsDict.Keys(); }
};

} // namespace vexium

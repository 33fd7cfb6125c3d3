#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The kinds of loot an enemy's death can drop. Only Gold, Vexium, Shards and Experience are added up
// by the run's loot ledger.
enum class LootRewardType {
    Gold = 0,
    Vexium = 1,
    Shards = 2,
    Experience = 3,
    LuckyTrain = 4,
    Magnet = 5,
    Health = 6,
};

template <> struct EnumNames<LootRewardType> {
    static constexpr EnumNameEntry<LootRewardType> entries[] = {
        {LootRewardType::Gold, "Gold"},
        {LootRewardType::Vexium, "Vexium"},
        {LootRewardType::Shards, "Shards"},
        {LootRewardType::Experience, "Experience"},
        {LootRewardType::LuckyTrain, "LuckyTrain"},
        {LootRewardType::Magnet, "Magnet"},
        {LootRewardType::Health, "Health"},
    };
};

} // namespace vexium

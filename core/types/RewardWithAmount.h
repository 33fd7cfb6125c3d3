#pragma once

#include "core/types/RewardTypes.h"

namespace vexium {

// One reward of a list: its kind and how many (for a level reward, how many levels).
struct RewardWithAmount {
    RewardTypes type = RewardTypes::Coins;
    int amount = 0;
    // A weapon or augment shard entry that raises the item by `amount` levels instead.
    bool isLvlReward = false;

    bool operator==(const RewardWithAmount&) const = default;
};

} // namespace vexium

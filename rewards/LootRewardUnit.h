#pragma once

namespace vexium {

// The amount range of one preset drop: from minAmount up to, not including, maxAmount.
struct LootRewardUnit {
    int minAmount = 2;
    int maxAmount = 7;
};

} // namespace vexium

#pragma once

namespace vexium {

// One loot kind's share of a location's random budget: the run draws how many drops (from
// minDropTimes to maxDropTimes, both included) share rewardAmount.
struct LocationLootRewardUnit {
    int minDropTimes = 1;
    int maxDropTimes = 1;
    int rewardAmount = 0;

    int RewardAmount() const { return rewardAmount; }
};

} // namespace vexium

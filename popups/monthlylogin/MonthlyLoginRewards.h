#pragma once

#include "core/types/RewardWithAmount.h"

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace vexium {

// What the monthly login calendar grants: a day's reward by its place in a 7-day cycle, and the
// three milestones, each drawn at random. A weapon shard goes to the Pistol unless the drawn weapon
// is owned (its level above 0); an augment shard is drawn over the twenty augments.
class MonthlyLoginRewards {
public:
    MonthlyLoginRewards() = delete;

    static constexpr int CycleLength = 7;
    static constexpr int ConsecutiveTarget = 7;
    static constexpr int CumulativeOneTarget = 14;
    static constexpr int CumulativeTwoTarget = 21;

    // The rewards of day dayIndex + 1: coins 500, energy 5, gems 10, coins 800, then Vexium 2 with a
    // weapon and an augment shard x 5, coins 1200 and gems 15.
    static std::vector<RewardWithAmount> DayRewards(int dayIndex, engine::Random& random);
    // The amount its card shows; empty for the day of several rewards.
    static std::string DayAmountText(int dayIndex);

    // Two lab keys, or ten shards of a random weapon or augment.
    static RewardWithAmount ConsecutiveReward(engine::Random& random);
    // Two secret keys, or twenty shards of a random weapon or augment.
    static RewardWithAmount CumulativeOneReward(engine::Random& random);
    // Fifty shards of the Rifle, Sniper, Shotgun, LightWhip or Lopata when owned, else of the Pistol.
    static RewardWithAmount CumulativeTwoReward(engine::Random& random);

    static RewardTypes RandomWeaponShard(engine::Random& random);
    static RewardTypes RandomAugmentShard(engine::Random& random);
};

} // namespace vexium

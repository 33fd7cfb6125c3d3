#pragma once

#include "core/types/RewardTypes.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponType.h"

#include <string_view>

namespace vexium {

// Between the display names of weapons and augments and the kinds of their shard rewards.
class RewardToShardHelper {
public:
    RewardToShardHelper() = delete;

    // The shard kind of the weapon or augment with that display name ("Pistol", "Light Whip",
    // "Shovel", "Double Weapon", ...). Any other name throws std::out_of_range "Type: " + name.
    static RewardTypes GetRewardShardType(std::string_view item);
    // The weapon of a weapon shard kind; any other kind throws ArgumentOutOfRangeException ("type").
    static WeaponType WeaponRewardShardToAugmentType(RewardTypes type);
    // The augment of an augment shard kind; any other kind throws ArgumentOutOfRangeException
    // ("type").
    static AugmentType AugmentRewardShardToAugmentType(RewardTypes type);
    // Whether the kind is one of the six weapon shard kinds.
    static bool IsWeaponShard(RewardTypes type);
};

} // namespace vexium

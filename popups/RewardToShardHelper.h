#pragma once

#include "core/types/RewardTypes.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponType.h"

#include <optional>
#include <string_view>

namespace engine {
class Random;
}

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
    // Whether the kind is one of the six weapon shard kinds, or of the twenty augment shard kinds.
    static bool IsWeaponShard(RewardTypes type);
    static bool IsAugmentShard(RewardTypes type);
    // The shard kind of a weapon, or of one of the twenty augments; anything else throws
    // ArgumentOutOfRangeException ("weapon", "augment").
    static RewardTypes ShardOfWeapon(WeaponType weapon);
    static RewardTypes ShardOfAugment(AugmentType augment);
    // The weapon a whole-weapon kind grants; nothing for any other kind.
    static std::optional<WeaponType> WholeWeaponType(RewardTypes type);

    // The shard kind of one of the player's legendary weapons (owned or not), drawn evenly over all
    // of them. Throws ArgumentOutOfRangeException when there is none to draw (no weapon owner, or no
    // legendary weapon) or the drawn record holds a type outside the six weapons.
    static RewardTypes GetRandomLegendaryWeaponType(engine::Random& random);
    // The same over the player's augments (unlocked or not); a drawn Closed or None throws.
    static RewardTypes GetRandomLegendaryAugmentType(engine::Random& random);
};

} // namespace vexium

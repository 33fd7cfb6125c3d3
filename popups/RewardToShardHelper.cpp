/*
 * Translates between shard names, shard reward kinds, whole-weapon kinds and the weapon and
 * augment types by scanning small constant tables from the top. The shard tables are read in both
 * directions, so a kind and its type must each appear only once for a round trip to return where
 * it started. The two random draws pick a legendary record from the player's data first and then
 * map its type to a shard kind through the same tables. Lookups that cannot answer throw, while
 * the yes-or-no tests and WholeWeaponType report a miss in their result.
 */
#include "popups/RewardToShardHelper.h"

#include "core/utilities/ArgumentException.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Random.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vexium {

namespace {

struct ShardName {
    std::string_view name;
    RewardTypes type;
};

// Names are compared exactly, including case and spaces: "AirStrike" matches but "Air Strike" does
// not. The text need not resemble the enumerator, as "Shovel" for ShardWeaponLopata shows. A new
// shard kind needs a row here and another in kAugmentShards or kWeaponShards, because the name
// lookup does not consult those two.
constexpr ShardName kShardNames[] = {
    {"Pistol", RewardTypes::ShardWeaponPistol},
    {"Rifle", RewardTypes::ShardWeaponRifle},
    {"Shotgun", RewardTypes::ShardWeaponShotgun},
    {"Sniper", RewardTypes::ShardWeaponSniper},
    {"Light Whip", RewardTypes::ShardWeaponLightWhip},
    {"Shovel", RewardTypes::ShardWeaponLopata},
    {"Double Weapon", RewardTypes::ShardAugmentDoubleWeapon},
    {"Ricochet", RewardTypes::ShardAugmentRicochet},
    {"AirStrike", RewardTypes::ShardAugmentAirStrike},
    {"Bone Breaker", RewardTypes::ShardAugmentBoneBreaker},
    {"Exploding Enemy", RewardTypes::ShardAugmentExplodingEnemy},
    {"Waiver", RewardTypes::ShardAugmentWaiver},
    {"Fire Damage", RewardTypes::ShardAugmentFireDamage},
    {"Ice Rounds", RewardTypes::ShardAugmentIceRounds},
    {"Knuckles", RewardTypes::ShardAugmentKnuckles},
    {"Headshot", RewardTypes::ShardAugmentHeadshot},
    {"Exploding Round", RewardTypes::ShardAugmentExplodingRound},
    {"Penetrate", RewardTypes::ShardAugmentPenetrate},
    {"Death Bullets", RewardTypes::ShardAugmentDeathBullets},
    {"Reload Taser", RewardTypes::ShardAugmentReloadTaser},
    {"Clip Release", RewardTypes::ShardAugmentClipRelease},
    {"Toxic Venom", RewardTypes::ShardAugmentToxicVenom},
    {"Brain Derailer", RewardTypes::ShardAugmentBrainDerailer},
    {"Killer Drone", RewardTypes::ShardAugmentKillerDrone},
    {"Magnet", RewardTypes::ShardAugmentMagnet},
    {"Shield", RewardTypes::ShardAugmentShield},
};

struct AugmentShard {
    RewardTypes type;
    AugmentType augment;
};

// Being listed here is what makes a kind an augment shard: IsAugmentShard scans this table, and
// the reward icon shows its frame and glow on that answer. An augment without a row makes
// ShardOfAugment throw.
constexpr AugmentShard kAugmentShards[] = {
    {RewardTypes::ShardAugmentDoubleWeapon, AugmentType::DoubleWeapon},
    {RewardTypes::ShardAugmentRicochet, AugmentType::Ricochet},
    {RewardTypes::ShardAugmentAirStrike, AugmentType::AirStrike},
    {RewardTypes::ShardAugmentBoneBreaker, AugmentType::BoneBreaker},
    {RewardTypes::ShardAugmentExplodingEnemy, AugmentType::ExplodingEnemy},
    {RewardTypes::ShardAugmentWaiver, AugmentType::Waiver},
    {RewardTypes::ShardAugmentFireDamage, AugmentType::FireDamage},
    {RewardTypes::ShardAugmentIceRounds, AugmentType::IceRounds},
    {RewardTypes::ShardAugmentKnuckles, AugmentType::Knuckles},
    {RewardTypes::ShardAugmentHeadshot, AugmentType::Headshot},
    {RewardTypes::ShardAugmentExplodingRound, AugmentType::ExplodingRound},
    {RewardTypes::ShardAugmentPenetrate, AugmentType::Penetrate},
    {RewardTypes::ShardAugmentDeathBullets, AugmentType::DeathBullets},
    {RewardTypes::ShardAugmentReloadTaser, AugmentType::ReloadTaser},
    {RewardTypes::ShardAugmentClipRelease, AugmentType::ClipRelease},
    {RewardTypes::ShardAugmentToxicVenom, AugmentType::ToxicVenom},
    {RewardTypes::ShardAugmentBrainDerailer, AugmentType::BrainDerailer},
    {RewardTypes::ShardAugmentKillerDrone, AugmentType::KillerDrone},
    {RewardTypes::ShardAugmentMagnet, AugmentType::Magnet},
    {RewardTypes::ShardAugmentShield, AugmentType::Shield},
};

struct WeaponShard {
    RewardTypes type;
    WeaponType weapon;
};

// Serves the shard-to-weapon and the weapon-to-shard lookups, and also defines which kinds
// IsWeaponShard accepts.
constexpr WeaponShard kWeaponShards[] = {
    {RewardTypes::ShardWeaponPistol, WeaponType::Pistol},
    {RewardTypes::ShardWeaponRifle, WeaponType::Rifle},
    {RewardTypes::ShardWeaponShotgun, WeaponType::Shotgun},
    {RewardTypes::ShardWeaponSniper, WeaponType::Sniper},
    {RewardTypes::ShardWeaponLightWhip, WeaponType::LightWhip},
    {RewardTypes::ShardWeaponLopata, WeaponType::Lopata},
};

// Reuses the WeaponShard layout, but the type column holds the kinds that grant a complete weapon,
// so these rows must stay out of kWeaponShards or IsWeaponShard would accept them.
constexpr WeaponShard kWholeWeapons[] = {
    {RewardTypes::WeaponPistol, WeaponType::Pistol},       {RewardTypes::WeaponRifle, WeaponType::Rifle},
    {RewardTypes::WeaponShotgun, WeaponType::Shotgun},     {RewardTypes::WeaponSniper, WeaponType::Sniper},
    {RewardTypes::WeaponLightWhip, WeaponType::LightWhip}, {RewardTypes::WeaponLopata, WeaponType::Lopata},
};

// One of the legendary entries, every one as likely as the others (the last one too).
template <class Variant>
const Variant& DrawLegendary(const std::vector<Variant>& list, engine::Random& random, const char* what) {
    // Holds pointers into the list instead of copies, and the function returns a reference to one
    // of them, so the list must outlive the caller's use of the result.
    std::vector<const Variant*> legendary;
    for (const Variant& entry : list) {
        if (entry.Tier == ItemTier::Legendary) {
            // The draw is even over entries, not over types: with two legendary Pistol records and
            // one legendary Rifle record, Pistol comes up two times in three.
            legendary.push_back(&entry);
        }
    }
    // Checked before drawing, since an empty range has no valid index. The word passed in becomes
    // both the parameter name and part of the message, such as "No legendary weapon to draw".
    if (legendary.empty()) {
        throw ArgumentOutOfRangeException(what, 0, std::string("No legendary ") + what + " to draw");
    }
    // The upper bound passed is the size, so the index must come back below it: three candidates
    // allow 0, 1 and 2.
    return *legendary[static_cast<std::size_t>(random.Range(0, static_cast<int>(legendary.size())))];
}

} // namespace

RewardTypes RewardToShardHelper::GetRandomLegendaryWeaponType(engine::Random& random) {
    // An empty list stands in for a missing owner, so DrawLegendary's empty check handles that
    // case and a list without legendary entries with the same exception.
    static const std::vector<WeaponVariant> kNoWeapons;
    const WeaponDataController* const owner = WeaponDataController::I();
    const WeaponVariant& drawn =
        DrawLegendary(owner != nullptr ? owner->Progress().WeaponList : kNoWeapons, random, "weapon");
    // The drawn record carries a weapon type, while callers want a reward kind, so the shard table
    // is read backwards here.
    for (const WeaponShard& entry : kWeaponShards) {
        if (entry.weapon == drawn.Type) {
            return entry.type;
        }
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(drawn.Type), "Not a weapon");
}

RewardTypes RewardToShardHelper::GetRandomLegendaryAugmentType(engine::Random& random) {
    static const std::vector<AugmentVariant> kNoAugments;
    const AugmentsDataController* const owner = AugmentsDataController::I();
    const AugmentVariant& drawn =
        DrawLegendary(owner != nullptr ? owner->Progress().AugmentsList : kNoAugments, random, "augment");
    for (const AugmentShard& entry : kAugmentShards) {
        if (entry.augment == drawn.Type) {
            return entry.type;
        }
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(drawn.Type), "Not an augment");
}

RewardTypes RewardToShardHelper::GetRewardShardType(std::string_view item) {
    for (const ShardName& entry : kShardNames) {
        if (entry.name == item) {
            return entry.type;
        }
    }
    // This is a plain std::out_of_range, unlike the other lookups, so a handler for
    // ArgumentOutOfRangeException does not catch an unknown name.
    throw std::out_of_range("Type: " + std::string(item));
}

bool RewardToShardHelper::IsWeaponShard(RewardTypes type) {
    for (const WeaponShard& entry : kWeaponShards) {
        if (entry.type == type) {
            return true;
        }
    }
    return false;
}

bool RewardToShardHelper::IsAugmentShard(RewardTypes type) {
    for (const AugmentShard& entry : kAugmentShards) {
        if (entry.type == type) {
            return true;
        }
    }
    return false;
}

// A miss is an ordinary answer here: the reward icon and the level-up popup call this with
// arbitrary kinds just to test for a whole weapon.
std::optional<WeaponType> RewardToShardHelper::WholeWeaponType(RewardTypes type) {
    for (const WeaponShard& entry : kWholeWeapons) {
        if (entry.type == type) {
            return entry.weapon;
        }
    }
    return std::nullopt;
}

// Despite the name, the result is a weapon type. A whole-weapon kind such as WeaponPistol is
// refused too, since only the shard table is searched.
WeaponType RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes type) {
    for (const WeaponShard& entry : kWeaponShards) {
        if (entry.type == type) {
            return entry.weapon;
        }
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Not a weapon shard");
}

AugmentType RewardToShardHelper::AugmentRewardShardToAugmentType(RewardTypes type) {
    for (const AugmentShard& entry : kAugmentShards) {
        if (entry.type == type) {
            return entry.augment;
        }
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Not an augment shard");
}

RewardTypes RewardToShardHelper::ShardOfWeapon(WeaponType weapon) {
    for (const WeaponShard& entry : kWeaponShards) {
        if (entry.weapon == weapon) {
            return entry.type;
        }
    }
    throw ArgumentOutOfRangeException("weapon", static_cast<long long>(weapon), "Not a weapon");
}

RewardTypes RewardToShardHelper::ShardOfAugment(AugmentType augment) {
    for (const AugmentShard& entry : kAugmentShards) {
        if (entry.augment == augment) {
            return entry.type;
        }
    }
    throw ArgumentOutOfRangeException("augment", static_cast<long long>(augment), "Not an augment");
}

} // namespace vexium

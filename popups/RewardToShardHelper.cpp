#include "popups/RewardToShardHelper.h"

#include "core/utilities/ArgumentException.h"

#include <stdexcept>
#include <string>

namespace vexium {

namespace {

struct ShardName {
    std::string_view name;
    RewardTypes type;
};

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

} // namespace

RewardTypes RewardToShardHelper::GetRewardShardType(std::string_view item) {
    for (const ShardName& entry : kShardNames) {
        if (entry.name == item) {
            return entry.type;
        }
    }
    throw std::out_of_range("Type: " + std::string(item));
}

bool RewardToShardHelper::IsWeaponShard(RewardTypes type) {
    switch (type) {
    case RewardTypes::ShardWeaponPistol:
    case RewardTypes::ShardWeaponRifle:
    case RewardTypes::ShardWeaponShotgun:
    case RewardTypes::ShardWeaponSniper:
    case RewardTypes::ShardWeaponLightWhip:
    case RewardTypes::ShardWeaponLopata:
        return true;
    default:
        return false;
    }
}

WeaponType RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes type) {
    switch (type) {
    case RewardTypes::ShardWeaponPistol:
        return WeaponType::Pistol;
    case RewardTypes::ShardWeaponRifle:
        return WeaponType::Rifle;
    case RewardTypes::ShardWeaponShotgun:
        return WeaponType::Shotgun;
    case RewardTypes::ShardWeaponSniper:
        return WeaponType::Sniper;
    case RewardTypes::ShardWeaponLightWhip:
        return WeaponType::LightWhip;
    case RewardTypes::ShardWeaponLopata:
        return WeaponType::Lopata;
    default:
        throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Not a weapon shard");
    }
}

AugmentType RewardToShardHelper::AugmentRewardShardToAugmentType(RewardTypes type) {
    for (const AugmentShard& entry : kAugmentShards) {
        if (entry.type == type) {
            return entry.augment;
        }
    }
    throw ArgumentOutOfRangeException("type", static_cast<long long>(type), "Not an augment shard");
}

} // namespace vexium

#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// What an augment slot of a weapon holds, and which augment a record or a run power is about.
// Closed and None are slot markers (a locked slot and an open empty one), not augments; every value
// from Ricochet on is one of the twenty augments. The values are stored in save files.
enum class AugmentType : int {
    Closed = 0,
    None = 1,
    Ricochet = 2,
    DoubleWeapon = 3,
    AirStrike = 4,
    BoneBreaker = 5,
    ExplodingEnemy = 6,
    Waiver = 7,
    FireDamage = 8,
    IceRounds = 9,
    Knuckles = 10,
    Headshot = 11,
    ExplodingRound = 12,
    Penetrate = 13,
    DeathBullets = 14,
    ReloadTaser = 15,
    ClipRelease = 16,
    ToxicVenom = 17,
    BrainDerailer = 18,
    KillerDrone = 19,
    Magnet = 20,
    Shield = 21,
};

// True for the twenty augments, false for the two slot markers and for values outside the list.
constexpr bool IsAugment(AugmentType type) {
    return type >= AugmentType::Ricochet && type <= AugmentType::Shield;
}

template <> struct EnumNames<AugmentType> {
    static constexpr EnumNameEntry<AugmentType> entries[] = {
        {AugmentType::Closed, "Closed"},
        {AugmentType::None, "None"},
        {AugmentType::Ricochet, "Ricochet"},
        {AugmentType::DoubleWeapon, "DoubleWeapon"},
        {AugmentType::AirStrike, "AirStrike"},
        {AugmentType::BoneBreaker, "BoneBreaker"},
        {AugmentType::ExplodingEnemy, "ExplodingEnemy"},
        {AugmentType::Waiver, "Waiver"},
        {AugmentType::FireDamage, "FireDamage"},
        {AugmentType::IceRounds, "IceRounds"},
        {AugmentType::Knuckles, "Knuckles"},
        {AugmentType::Headshot, "Headshot"},
        {AugmentType::ExplodingRound, "ExplodingRound"},
        {AugmentType::Penetrate, "Penetrate"},
        {AugmentType::DeathBullets, "DeathBullets"},
        {AugmentType::ReloadTaser, "ReloadTaser"},
        {AugmentType::ClipRelease, "ClipRelease"},
        {AugmentType::ToxicVenom, "ToxicVenom"},
        {AugmentType::BrainDerailer, "BrainDerailer"},
        {AugmentType::KillerDrone, "KillerDrone"},
        {AugmentType::Magnet, "Magnet"},
        {AugmentType::Shield, "Shield"},
    };
};

} // namespace vexium

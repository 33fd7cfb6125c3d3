/*
 * Defines the synergies as numbers for the code and as names for text. The recipe loader turns a
 * file's names into these values, and the recipe check turns a value back into its name for the
 * error line, so the enum and the name table must be kept in step.
 */
#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// One synergy per augment, named after it: what a fatality recipe lists.
enum class SynergyType {
    // The values are written out and run from 0 to 19 without a gap, so moving a line changes no
    // number.
    RicochetSynergy = 0,
    DoubleWeaponSynergy = 1,
    AirStrikeSynergy = 2,
    BoneBreakerSynergy = 3,
    ExplodingEnemySynergy = 4,
    WaiverSynergy = 5,
    FireDamageSynergy = 6,
    IceRoundsSynergy = 7,
    KnucklesSynergy = 8,
    HeadshotSynergy = 9,
    ExplodingRoundSynergy = 10,
    BrainDerailleurSynergy = 11,
    DeathBulletsSynergy = 12,
    PenetrateSynergy = 13,
    ClipReleaseSynergy = 14,
    ReloadTaserSynergy = 15,
    ToxicVenomSynergy = 16,
    KillerDroneSynergy = 17,
    MagnetSynergy = 18,
    ShieldSynergy = 19,
};

// Each enumerator has one row, spelled exactly like it. A new synergy needs a row here as well as
// a value above.
template <> struct EnumNames<SynergyType> {
    static constexpr EnumNameEntry<SynergyType> entries[] = {
        {SynergyType::RicochetSynergy, "RicochetSynergy"},
        {SynergyType::DoubleWeaponSynergy, "DoubleWeaponSynergy"},
        {SynergyType::AirStrikeSynergy, "AirStrikeSynergy"},
        {SynergyType::BoneBreakerSynergy, "BoneBreakerSynergy"},
        {SynergyType::ExplodingEnemySynergy, "ExplodingEnemySynergy"},
        {SynergyType::WaiverSynergy, "WaiverSynergy"},
        {SynergyType::FireDamageSynergy, "FireDamageSynergy"},
        {SynergyType::IceRoundsSynergy, "IceRoundsSynergy"},
        {SynergyType::KnucklesSynergy, "KnucklesSynergy"},
        {SynergyType::HeadshotSynergy, "HeadshotSynergy"},
        {SynergyType::ExplodingRoundSynergy, "ExplodingRoundSynergy"},
        {SynergyType::BrainDerailleurSynergy, "BrainDerailleurSynergy"},
        {SynergyType::DeathBulletsSynergy, "DeathBulletsSynergy"},
        {SynergyType::PenetrateSynergy, "PenetrateSynergy"},
        {SynergyType::ClipReleaseSynergy, "ClipReleaseSynergy"},
        {SynergyType::ReloadTaserSynergy, "ReloadTaserSynergy"},
        {SynergyType::ToxicVenomSynergy, "ToxicVenomSynergy"},
        {SynergyType::KillerDroneSynergy, "KillerDroneSynergy"},
        {SynergyType::MagnetSynergy, "MagnetSynergy"},
        {SynergyType::ShieldSynergy, "ShieldSynergy"},
    };
};

} // namespace vexium

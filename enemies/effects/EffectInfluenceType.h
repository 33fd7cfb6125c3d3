#pragma once

#include "enemies/EffectType.h"

namespace vexium {

// What a status effect does to an enemy: the key under which the enemy's parts subscribe to the
// effects. Several effects may share one influence (two different slows).
enum class EffectInfluenceType {
    None = 0,
    Slow = 1,
    ContinuousFlaming = 2,
    OneTimeDamage = 3,
    ReverseControl = 4,
    ReverseMovement = 5,
    AoeToxic = 6,
    ReloadTaserStun = 7,
    Freeze = 8,
};

inline constexpr int EffectInfluenceTypeCount = 9;

// The influence of an effect; None for None and any value without one.
constexpr EffectInfluenceType EffectTypeToEffectInfluenceType(EffectType effectType) {
    switch (effectType) {
    case EffectType::BoneBreakerSlow:
    case EffectType::SupremacySlow:
        return EffectInfluenceType::Slow;
    case EffectType::Freeze:
        return EffectInfluenceType::Freeze;
    case EffectType::Headshot:
        return EffectInfluenceType::OneTimeDamage;
    case EffectType::Flaming:
        return EffectInfluenceType::ContinuousFlaming;
    case EffectType::Waiver:
        return EffectInfluenceType::ReverseControl;
    case EffectType::BrainDerailleur:
        return EffectInfluenceType::ReverseMovement;
    case EffectType::ToxicVenom:
        return EffectInfluenceType::AoeToxic;
    case EffectType::ReloadTaserStun:
        return EffectInfluenceType::ReloadTaserStun;
    case EffectType::None:
        break;
    }
    return EffectInfluenceType::None;
}

} // namespace vexium

#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// Which power put a status effect on an enemy: the key under which the effect is stored, refreshed
// and shown.
enum class EffectType {
    BoneBreakerSlow = 0,
    Flaming = 1,
    Freeze = 2,
    Headshot = 3,
    Waiver = 4,
    BrainDerailleur = 5,
    ToxicVenom = 6,
    ReloadTaserStun = 7,
    SupremacySlow = 8,
    None = 1000,
};

template <> struct EnumNames<EffectType> {
    static constexpr EnumNameEntry<EffectType> entries[] = {
        {EffectType::BoneBreakerSlow, "BoneBreakerSlow"},
        {EffectType::Flaming, "Flaming"},
        {EffectType::Freeze, "Freeze"},
        {EffectType::Headshot, "Headshot"},
        {EffectType::Waiver, "Waiver"},
        {EffectType::BrainDerailleur, "BrainDerailleur"},
        {EffectType::ToxicVenom, "ToxicVenom"},
        {EffectType::ReloadTaserStun, "ReloadTaserStun"},
        {EffectType::SupremacySlow, "SupremacySlow"},
        {EffectType::None, "None"},
    };
};

} // namespace vexium

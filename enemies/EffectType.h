#pragma once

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

} // namespace vexium

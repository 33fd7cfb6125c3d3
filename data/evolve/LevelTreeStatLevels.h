#pragma once

namespace vexium {

// The levels of the nine evolve perks, all 0 in a new record. The order of the fields is the file's
// (Armor before Health, unlike the perk enumeration).
struct LevelTreeStatLevels {
    int DodgeLevel = 0;
    int ArmorLevel = 0;
    int HealthLevel = 0;
    int SpeedLevel = 0;
    int HealthFromHearts = 0;
    int CoinsFromEnemies = 0;
    int DamageFromRanged = 0;
    int XpMultiplier = 0;
    int AoeDamageReduction = 0;

    bool operator==(const LevelTreeStatLevels&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(DodgeLevel, ArmorLevel, HealthLevel, SpeedLevel, HealthFromHearts, CoinsFromEnemies,
           DamageFromRanged, XpMultiplier, AoeDamageReduction);
    }
};

} // namespace vexium

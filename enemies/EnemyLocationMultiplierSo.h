#pragma once

#include "enemies/shared/LocationType.h"

namespace vexium {

// How much tougher and richer a location's enemies are: health and contact damage multipliers
// (replaced by a spawn entry's own modifiers when it has them) and the hidden gold multiplier.
struct EnemyLocationMultiplierSo {
    LocationType locationType = LocationType::Labs;
    float hpMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
    // Kept with the others; nothing reads it.
    float uniqueDamageMultiplier = 1.0f;
    float goldMultiplier = 1.0f;

    LocationType AttachedLocationType() const { return locationType; }
    float HPMultiplier() const { return hpMultiplier; }
    float DamageMultiplier() const { return damageMultiplier; }
    float UniqueDamageMultiplier() const { return uniqueDamageMultiplier; }
    float GoldMultiplier() const { return goldMultiplier; }
};

} // namespace vexium

#pragma once

namespace vexium {

// A spawn entry's or a wave's own health and damage multipliers; when a spawn passes them they
// replace the location's multipliers.
class LocationEnemiesParamsModifiers {
public:
    LocationEnemiesParamsModifiers() = default;
    LocationEnemiesParamsModifiers(float hpModifier, float damageModifier)
        : hpModifier_(hpModifier), damageModifier_(damageModifier) {}

    float HPModifier() const { return hpModifier_; }
    float DamageModifier() const { return damageModifier_; }

private:
    float hpModifier_ = 1.0f;
    float damageModifier_ = 1.0f;
};

} // namespace vexium

#pragma once

namespace vexium {

// The tuning of Pablo's aura.
struct PabloRadiusStatsSO {
    // Pablo's own heal per pulse and that of each enemy in the circle, percent of the maximum health.
    int selfhealPercentage = 0;
    int enemyHealPercentage = 0;
    // Damage to the hero per hero pulse.
    int playerDamage = 0;
    // The circle's radius in world units.
    float radius = 0.0f;

    int SelfHeal() const { return selfhealPercentage; }
    int EnemyHeal() const { return enemyHealPercentage; }
    int PlayerDamage() const { return playerDamage; }
    float Radius() const { return radius; }
};

} // namespace vexium

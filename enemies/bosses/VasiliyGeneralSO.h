#pragma once

#include "engine/tween/Ease.h"

namespace vexium {

// The tuning of a boulder-throwing boss and of its boulders.
struct VasiliyGeneralSO {
    int projectileDamage = 0;
    // Seconds of a boulder's flight; also the life of its warning zone and the delay of its impact
    // mark.
    float projectileFlyingTime = 1.0f;
    // World units: the height of a boulder's arc.
    float projectileJumpPower = 1.0f;
    // The most boulders of one throw of the first phase (at least one).
    int maxNrProjectiles = 1;
    // Seconds after each pair of a carpet bomb.
    float delayBetweenCarpetBombingProjectiles = 0.1f;
    engine::Ease projectileEase = engine::Ease::Linear;
    // World units: the farthest a first-phase target lies from the hero.
    float projectileRadiusSpread = 1.0f;
    // Seconds between throws of the first phase, and between carpet bombs of the second.
    float attackCooldownPhaseOne = 2.0f;
    float attackCooldownPhaseTwo = 2.0f;

    int ProjectileDamage() const { return projectileDamage; }
    float ProjectileFlyingTime() const { return projectileFlyingTime; }
    float ProjectileJumpPower() const { return projectileJumpPower; }
    int MaxNrProjectiles() const { return maxNrProjectiles; }
    float DelayBetweenCarpetBombingProjectiles() const { return delayBetweenCarpetBombingProjectiles; }
    engine::Ease ProjectileEase() const { return projectileEase; }
    float ProjectileRadiusSpread() const { return projectileRadiusSpread; }
    float AttackCooldownPhaseOne() const { return attackCooldownPhaseOne; }
    float AttackCooldownPhaseTwo() const { return attackCooldownPhaseTwo; }
};

} // namespace vexium

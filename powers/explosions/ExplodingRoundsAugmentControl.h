#pragma once

#include "powers/explosions/ExplosionAugmentControl.h"

namespace vexium {

class GotProjectileDamageEvent;

// ExplodingRound: a hero bullet's or swing's hit on an enemy may blast round that enemy, the enemy
// itself included. A bullet's hit is told before its own damage, so the blast comes first.
class ExplodingRoundsAugmentControl : public ExplosionAugmentControl {
public:
    void ActivateAugment() override;
    void DeactivateAugment() override;

private:
    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);
};

} // namespace vexium

#pragma once

#include "powers/explosions/ExplosionAugmentControl.h"

namespace vexium {

class EnemyDiedEvent;

// ExplodingEnemy: an ordinary death may blast round the corpse. A blast's own kills are not
// ordinary, so blasts never chain.
class ExplodingEnemiesAugmentControl : public ExplosionAugmentControl {
public:
    void ActivateAugment() override;
    void DeactivateAugment() override;

private:
    void HandleEnemyDied(const EnemyDiedEvent& e);
};

} // namespace vexium

/*
 * Listens for enemy deaths while active and passes the position of the dead enemy to TryExplode,
 * which makes the roll. Activation and deactivation name the same handler, so the one undoes the
 * other.
 */
#include "powers/explosions/ExplodingEnemiesAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "engine/core/GameObject.h"

namespace vexium {

void ExplodingEnemiesAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<EnemyDiedEvent>(this, &ExplodingEnemiesAugmentControl::HandleEnemyDied);
}

void ExplodingEnemiesAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<EnemyDiedEvent>(this, &ExplodingEnemiesAugmentControl::HandleEnemyDied);
}

void ExplodingEnemiesAugmentControl::HandleEnemyDied(const EnemyDiedEvent& e) {
    if (e.EnemyDeathReasonType() != EnemyDeathReasonType::Simple) {
        return;
    }
    // An event without an enemy gives no centre, so no chance is rolled.
    if (const EnemyDamageable* const enemy = e.DiedEnemyDamageable()) {
        TryExplode(enemy->GetTransform().Position().XY());
    }
}

} // namespace vexium

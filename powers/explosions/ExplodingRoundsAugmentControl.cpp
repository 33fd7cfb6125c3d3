/*
 * Listens for projectile damage events while active and passes the position of the struck enemy to
 * TryExplode. Deactivation removes the same handler that activation registered.
 */
#include "powers/explosions/ExplodingRoundsAugmentControl.h"

#include "core/events/PubSubService.h"
#include "enemies/shared/Damageable.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/GameObject.h"

namespace vexium {

void ExplodingRoundsAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<GotProjectileDamageEvent>(
        this, &ExplodingRoundsAugmentControl::HandleEnemyGotHeroDamage);
}

void ExplodingRoundsAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<GotProjectileDamageEvent>(
        this, &ExplodingRoundsAugmentControl::HandleEnemyGotHeroDamage);
}

void ExplodingRoundsAugmentControl::HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e) {
    // Each event that carries an enemy makes its own roll: three hits on one enemy give three
    // chances.
    if (const Damageable* const enemy = e.EnemyDamageable()) {
        TryExplode(enemy->GetTransform().Position().XY());
    }
}

} // namespace vexium

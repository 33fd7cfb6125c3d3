/*
 * Extends the common enemy start by wiring the Bazooka's parts together. The order matters: the
 * unique attacks are set up before the attack control, whose checks ask them for a ready attack,
 * and the movement comes last because it is given the attack control.
 */
#include "enemies/bosses/BazookaController.h"

#include "enemies/bosses/BazookaAttackControl.h"
#include "enemies/bosses/BazookaBodyAnimator.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/bosses/BazookaMovementController.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/UniqueAttacksControl.h"

#include <utility>

namespace vexium {

void BazookaController::InitializeEnemy(
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemyParamsModifiers) {
    EnemyController::InitializeEnemy(std::move(locationEnemyParamsModifiers));
    UniqueAttacksControl* const uniqueAttacks = bazooka_.uniqueAttacksControl.Get();
    BazookaDamageable* const damageable = bazooka_.bazookaDamageable.Get();
    BazookaAttackControl* const attacks = bazooka_.bazookaAttackControl.Get();
    BazookaMovementController* const movement = bazooka_.bazookaMovementController.Get();
    BazookaBodyAnimator* const body = bazooka_.bazookaBodyAnimator.Get();
    // One missing part leaves all of them without this set-up, so no part runs against a
    // half-wired Bazooka. It also makes the dereferences below valid.
    if (bazooka_.bazookaStats == nullptr || uniqueAttacks == nullptr || damageable == nullptr ||
        attacks == nullptr || movement == nullptr || body == nullptr) {
        return;
    }
    // Asked here on each spawn; InitializeDamageable and InitializeAttackControl carry their own
    // first-call guards.
    if (!uniqueAttacks->Initialized()) {
        uniqueAttacks->InitializeUniqueAttacks(bazooka_.bazookaStats->UniqueAttacksContainer());
    }
    damageable->InitializeDamageable(bazooka_.bazookaStats);
    attacks->InitializeAttackControl(bazooka_.bazookaStats, *uniqueAttacks, *damageable, *body);
    movement->InitializeBazookaMovement(bazooka_.bazookaStats, *attacks);
}

} // namespace vexium

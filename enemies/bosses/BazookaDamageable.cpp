/*
 * Adds a repeating touch window to the common contact handling by switching canAttack_ off and on
 * in a routine. InitializeOnEnable restarts it for each life, and disabling stops it.
 */
#include "enemies/bosses/BazookaDamageable.h"

#include "enemies/bosses/BazookaStatsSo.h"

#include <utility>

namespace vexium {

void BazookaDamageable::InitializeDamageable(std::shared_ptr<const BazookaStatsSo> bazookaStats) {
    if (initialized_) {
        return;
    }
    bazookaStats_ = std::move(bazookaStats);
    // Null stats leave this false, so a later call can still supply them and AttackRoutine never
    // starts without them.
    initialized_ = bazookaStats_ != nullptr;
}

void BazookaDamageable::InitializeOnEnable() {
    EnemyDamageable::InitializeOnEnable();
    // Taken after the base start and before a charge can overwrite damage_, so ResetContactDamage
    // has the right value to return to.
    lifeDamage_ = damage_;
    ToInitialState();
}

void BazookaDamageable::ToInitialState() {
    if (!initialized_) {
        return;
    }
    DeactivateAttackRoutine();
    attackRoutine_ = StartRoutine(AttackRoutine());
}

void BazookaDamageable::DeactivateAttackRoutine() {
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
}

void BazookaDamageable::OnDisable() {
    EnemyDamageable::OnDisable();
    DeactivateAttackRoutine();
}

engine::Routine BazookaDamageable::AttackRoutine() {
    while (IsActiveAndEnabled()) {
        canAttack_ = false;
        // With an attackSpeed of 1, touch is closed for 1 second and open for 0.02, a cycle of
        // about 1.02 seconds.
        co_await engine::WaitForSeconds(bazookaStats_->attackSpeed);
        canAttack_ = true;
        co_await engine::WaitForSeconds(TouchWindowSeconds);
    }
    attackRoutine_ = {};
}

} // namespace vexium

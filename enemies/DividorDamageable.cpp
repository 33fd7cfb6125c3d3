/*
 * Shields an enemy from damage for the first 0.4 s of each life, with a timer run beside the base
 * class's set-up and shutdown.
 */
#include "enemies/DividorDamageable.h"

namespace vexium {

void DividorDamageable::InitializeOnEnable() {
    EnemyDamageable::InitializeOnEnable();
    // A timer left running would end the new shield early.
    StopRoutine(invincibilityRoutine_);
    invincibilityRoutine_ = StartRoutine(InvincibilityRoutine());
}

void DividorDamageable::OnDisable() {
    EnemyDamageable::OnDisable();
    StopRoutine(invincibilityRoutine_);
    invincibilityRoutine_ = {};
}

engine::Routine DividorDamageable::InvincibilityRoutine() {
    IgnoreDamage(true);
    co_await engine::WaitForSeconds(InvincibilitySeconds);
    IgnoreDamage(false);
}

} // namespace vexium

/*
 * Runs the contact attack from the touch to the death. A touch sets exploded_, halts the enemy and
 * starts ExplodeRoutine, which waits out the charge and hands the blast to BobbyExplosionControl.
 * The result comes back to OnExplosionComplete, which either sets Bobby walking again or calls
 * ApplyDeath. HandleDeath listens to the enemy's died event and places the hump only when
 * exploded_ is false, so the value of that flag at the moment of death decides what is left
 * behind.
 */
#include "enemies/kinds/BobbyAttackControl.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/kinds/BobbyAnimatorControl.h"
#include "enemies/kinds/BobbyDeathHandler.h"
#include "enemies/kinds/BobbyExplosionControl.h"
#include "enemies/kinds/BobbyPhysicsInteractionProvider.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vexium {

void BobbyAttackControl::SetParts(const Parts& parts) {
    bobbyAttackConfig_ = parts.bobbyAttackConfig;
    bobbyExplosionControl_.Reset(parts.bobbyExplosionControl);
    bobbyPhysicsInteractionProvider_.Reset(parts.bobbyPhysicsInteractionProvider);
    enemyMovementController_.Reset(parts.enemyMovementController);
    enemyDamageable_.Reset(parts.enemyDamageable);
    bobbyAnimatorControl_.Reset(parts.bobbyAnimatorControl);
    deathHandler_.Reset(parts.deathHandler);
}

void BobbyAttackControl::OnEnable() {
    if (BobbyPhysicsInteractionProvider* const provider = bobbyPhysicsInteractionProvider_.Get()) {
        // The callback holds a Ref rather than a bare this, so a touch reported after the control
        // is destroyed does nothing.
        provider->ConnectBobbyAttackCallback([control = engine::Ref<BobbyAttackControl>(this)] {
            if (BobbyAttackControl* const self = control.Get()) {
                self->HandlePlayerInteractedExplosionAttack();
            }
        });
    }
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.AddListener(this, &BobbyAttackControl::HandleDeath);
    }
}

// Clears the attack for the next time the enemy is enabled: an exploded_ left true would make
// HandlePlayerInteractedExplosionAttack ignore later touches. The listener is removed here because
// OnEnable adds it again.
void BobbyAttackControl::OnDisable() {
    StopExplodeRoutine();
    exploded_ = false;
    isDead_ = false;
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.RemoveListener(this, &BobbyAttackControl::HandleDeath);
    }
}

void BobbyAttackControl::StopExplodeRoutine() {
    StopRoutine(explodeRoutine_);
    explodeRoutine_ = {};
}

void BobbyAttackControl::HandlePlayerInteractedExplosionAttack() {
    // Further touches during a charge are ignored, so they cannot restart the delay.
    if (exploded_ || isDead_) {
        return;
    }
    exploded_ = true;
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->ChangeAttackState(true);
    }
    if (EnemyMovementController* const movement = enemyMovementController_.Get()) {
        movement->ChangeEnemyMove(false, true);
    }
    StopExplodeRoutine();
    if (!IsActiveAndEnabled()) {
        // Nothing to charge with: the touch is forgotten, so a later one can try again.
        ForgetAttack();
        return;
    }
    explodeRoutine_ = StartRoutine(ExplodeRoutine());
}

engine::Routine BobbyAttackControl::ExplodeRoutine() {
    if (BobbyAnimatorControl* const look = bobbyAnimatorControl_.Get()) {
        look->ChangeChargeVisualState(true);
    }
    // With the default delay of 0.15 the blast is requested 0.15 s after the touch. Without a
    // config the wait is 0 and the check below calls the attack off.
    co_await engine::WaitForSeconds(bobbyAttackConfig_ ? bobbyAttackConfig_->ExplosionAttackDelay() : 0.0f);
    // The wait is over, so the handle is dropped before anything below can lead to
    // StopExplodeRoutine stopping the routine that is now running.
    explodeRoutine_ = {};
    BobbyExplosionControl* const explosion = bobbyExplosionControl_.Get();
    if (explosion == nullptr || !bobbyAttackConfig_) {
        ForgetAttack();
        co_return;
    }
    const engine::Vector3 position = GetTransform().Position();
    // The charge has already been waited out, so the delay passed is 0 and the blast follows on
    // the next frame, at the position Bobby has now.
    explosion->Explode(engine::Vector2{position.x, position.y}, 0.0f, bobbyAttackConfig_->ExplosionRadius(),
                       static_cast<float>(bobbyAttackConfig_->ExplosionDamage()),
                       [control = engine::Ref<BobbyAttackControl>(this)](bool exploded) {
                           if (BobbyAttackControl* const self = control.Get()) {
                               self->OnExplosionComplete(exploded);
                           }
                       });
}

void BobbyAttackControl::OnExplosionComplete(bool exploded) {
    exploded_ = false;
    if (!exploded) {
        // The blast was refused: Bobby walks on rather than standing stopped in its attack for good.
        ForgetAttack();
        return;
    }
    // Must come before ApplyDeath: HandleDeath leaves the hump only if exploded_ is already false.
    ForgetAttack();
    // Its own blast kills it, the ordinary way, with its loot; the death leaves the hump.
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->ApplyDeath();
    }
}

void BobbyAttackControl::ForgetAttack() {
    exploded_ = false;
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->ChangeAttackState(false);
    }
    if (EnemyMovementController* const movement = enemyMovementController_.Get()) {
        movement->ChangeEnemyMove(true, false);
    }
    if (BobbyAnimatorControl* const look = bobbyAnimatorControl_.Get()) {
        look->ChangeChargeVisualState(false);
    }
}

void BobbyAttackControl::HandleDeath(std::shared_ptr<const EnemyConfig> /*enemyConfig*/) {
    isDead_ = true;
    // An exploded_ still true here means Bobby was killed during its attack: no hump is placed,
    // and StopExplodeRoutine below ends a charge still being waited out.
    if (!exploded_ && bobbyAttackConfig_) {
        if (BobbyDeathHandler* const handler = deathHandler_.Get()) {
            handler->ApplyDeathUniqueAttack(*bobbyAttackConfig_);
        }
    }
    StopExplodeRoutine();
    exploded_ = false;
    isDead_ = false;
    if (BobbyAnimatorControl* const look = bobbyAnimatorControl_.Get()) {
        look->ChangeChargeVisualState(false);
    }
}

} // namespace vexium

#include "enemies/bosses/MassBossController.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "weapons/ProjectilePoolSystem.h"

namespace vexium {

namespace {

// The run's hero, when there is one.
HeroController* CurrentHero(const RunContext* run) {
    return run != nullptr ? run->hero.Get() : nullptr;
}

} // namespace

void MassBossController::SetParts(engine::Animator& animator, EnemyStatsController& statsController,
                                  EnemyMovementController& movementController,
                                  engine::CircleCollider2D& collider) {
    animator_.Reset(&animator);
    statsController_.Reset(&statsController);
    movementController_.Reset(&movementController);
    collider_.Reset(&collider);
}

void MassBossController::OnEnable() {
    SetBodyCollider(true);
    hitPlayer_ = false;
    isCharging_ = false;
}

void MassBossController::OnDisable() {
    jumpTween_.Kill();
}

void MassBossController::InitializeOnEnable() {
    if (const EnemyStatsController* const stats = statsController_.Get()) {
        initialSpeed_ = stats->MoveSpeed();
    }
}

void MassBossController::OnKill() {
    StopAllRoutines();
    // A Mass that dies in the air comes down where it died.
    jumpTween_.Kill();
    SetBodyCollider(true);
    hitPlayer_ = false;
    isCharging_ = false;
    isInRunRange = false;
    isInChargeRange = false;
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->ClearEnemyPoolManually(EnemyProjectileType::MassBoss);
    }
}

void MassBossController::StartMassRun() {
    if (EnemyStatsController* const stats = statsController_.Get()) {
        stats->SetMoveSpeed(stats_->RunSpeed());
    }
    Trigger(Run);
}

void MassBossController::StartMassCharge() {
    if (hitPlayer_) {
        return;
    }
    StopRoutine(chargeRoutine_);
    chargeRoutine_ = StartRoutine(MassChargeAttack());
}

void MassBossController::TryMassRun() {
    if (isInRunRange && !isCharging_) {
        StartMassRun();
    }
}

void MassBossController::TryMassCharge() {
    if (isInChargeRange && !isCharging_) {
        StartMassCharge();
    }
}

engine::Routine MassBossController::MassChargeAttack() {
    isCharging_ = true;
    const engine::Ref<HeroController> hero(CurrentHero(run_.get()));
    engine::Vector3 target = GetTransform().Position();
    if (const HeroController* const now = hero.Get()) {
        target = now->GetTransform().Position();
    }
    ChangeMove(false, true);
    Trigger(Charge);
    SpawnLandingZone(target);
    co_await engine::WaitForSeconds(WindUpSeconds);

    ChangeMove(false, false);
    SetBodyCollider(false);
    jumpTween_ = engine::TweenJump(GetTransform(), target, stats_->JumpPower(), 1, JumpSeconds)
                     .SetEase(stats_->JumpEase());
    co_await engine::WaitForSeconds(JumpSeconds);

    // The landing is where the jump ends, whatever part of a frame the arc still had to go.
    jumpTween_.Kill(true);
    ChangeMove(false, true);
    if (HeroController* const now = hero.Get()) {
        const engine::Vector3 heroAt = now->GetTransform().Position();
        if (engine::Vector2::Distance(GetTransform().Position().XY(), heroAt.XY()) <=
            stats_->DamageRadius()) {
            if (HeroDamageable* const damageable = now->GetComponentInChildren<HeroDamageable>()) {
                damageable->TakeOuterDamage(stats_->Damage(), "", WorldTextType::EnemyHit);
            }
            if (HeroMovementController* const movement = now->GetComponent<HeroMovementController>()) {
                movement->TakeKnockback((GetTransform().Position() - heroAt).Normalized(),
                                        stats_->KnockbackDuration(), stats_->KnockbackForce());
            }
        }
    }
    hitPlayer_ = true;
    SetBodyCollider(true);
    co_await engine::WaitForSeconds(RecoverySeconds);

    ChangeMove(true, false);
    isCharging_ = false;
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(MassChargeCooldown());
}

engine::Routine MassBossController::MassChargeCooldown() {
    Trigger(Walk);
    if (EnemyStatsController* const stats = statsController_.Get()) {
        stats->SetMoveSpeed(initialSpeed_);
    }
    co_await engine::WaitForSeconds(stats_->CooldownAfterCharge());
    hitPlayer_ = false;
    // A charge started here marks the boss as charging at once, so it goes before the run.
    if (isInChargeRange && !isCharging_) {
        StartMassCharge();
    }
    if (isInRunRange && !isCharging_) {
        StartMassRun();
    }
}

void MassBossController::SpawnLandingZone(engine::Vector3 position) {
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->SpawnMassBossZone(position);
    }
}

void MassBossController::ChangeMove(bool isMoveAvailable, bool forceMoveStopper) {
    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(isMoveAvailable, forceMoveStopper);
    }
}

void MassBossController::SetBodyCollider(bool enabled) {
    if (engine::CircleCollider2D* const collider = collider_.Get()) {
        collider->SetEnabled(enabled);
    }
}

void MassBossController::Trigger(int id) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(id);
    }
}

} // namespace vexium

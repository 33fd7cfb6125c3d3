/*
 * Decides when Mass runs and charges, and leaves the movement of the jump to its JumpAttack. A
 * charge is one routine from the wind-up to the recovery; it then starts a second routine for the
 * cooldown, which can start the next charge or run. Two flags hold charges back: isCharging_ until
 * the recovery ends, hitPlayer_ from the landing until the cooldown ends. The range flags come
 * from outside and are read again when the cooldown is over.
 */
#include "enemies/bosses/MassBossController.h"

#include "engine/core/Transform.h"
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
    jump_.SetParts(animator, statsController, movementController, collider);
}

void MassBossController::OnEnable() {
    jump_.SetBodyCollider(true);
    hitPlayer_ = false;
    isCharging_ = false;
}

void MassBossController::OnDisable() {
    jump_.StopLeap();
}

void MassBossController::InitializeOnEnable() {
    jump_.TakeLifeSpeed();
}

void MassBossController::OnKill() {
    // The routines go first, so that no waiting charge can wake up and leap or land after the
    // death.
    StopAllRoutines();
    // A Mass that dies in the air comes down where it died.
    jump_.StopOnKill();
    hitPlayer_ = false;
    isCharging_ = false;
    isInRunRange = false;
    isInChargeRange = false;
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->ClearEnemyPoolManually(EnemyProjectileType::MassBoss);
    }
}

void MassBossController::StartMassRun() {
    jump_.SetMoveSpeed(stats_->RunSpeed());
    jump_.Trigger(Run);
}

void MassBossController::StartMassCharge() {
    // Turns away charges during the recovery and the cooldown, when isCharging_ alone would not:
    // it is already false once the cooldown begins.
    if (hitPlayer_) {
        return;
    }
    StopRoutine(chargeRoutine_);
    chargeRoutine_ = StartRoutine(MassChargeAttack());
}

void MassBossController::TryMassRun() {
    // Only a charge in progress blocks a run, so Mass may run during the cooldown.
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
    // Without a hero the target is the boss's own place, and it jumps on the spot.
    engine::Vector3 target = GetTransform().Position();
    if (const HeroController* const now = hero.Get()) {
        target = now->GetTransform().Position();
    }
    jump_.WindUp(Charge);
    // The mark shows for 1.2 s, just the wind-up (0.2 s) and the jump (1 s) together.
    SpawnLandingZone(target);
    co_await engine::WaitForSeconds(WindUpSeconds);

    jump_.LeapTo(GetTransform(), target, {stats_->JumpPower(), stats_->JumpEase(), JumpSeconds});
    co_await engine::WaitForSeconds(JumpSeconds);

    // It hurts the hero it leapt at, should the run have another by now.
    JumpAttack::HeroAtLanding landing;
    // Declared outside the block because landing keeps its address until Land has used it.
    engine::Vector3 heroAt;
    if (HeroController* const now = hero.Get()) {
        heroAt = now->GetTransform().Position();
        landing = {&heroAt, now->GetComponentInChildren<HeroDamageable>(),
                   now->GetComponent<HeroMovementController>()};
    }
    jump_.Land(
        GetTransform(),
        {stats_->DamageRadius(), stats_->Damage(), stats_->KnockbackDuration(), stats_->KnockbackForce()},
        landing);
    // Set by every landing, whether or not the hero was within reach.
    hitPlayer_ = true;
    co_await engine::WaitForSeconds(RecoverySeconds);

    jump_.Recover();
    isCharging_ = false;
    StopRoutine(cooldownRoutine_);
    // With the default 2 s of cooldown, the next charge can begin 0.2 + 1 + 1.4667 + 2 = 4.6667 s
    // after this one began. The cooldown has its own handle, so StartMassCharge can stop the old
    // charge routine without ending the cooldown that calls it.
    cooldownRoutine_ = StartRoutine(MassChargeCooldown());
}

engine::Routine MassBossController::MassChargeCooldown() {
    jump_.Trigger(Walk);
    // Undoes the run speed, which would otherwise last beyond the charge.
    jump_.WalkAtLifeSpeed();
    co_await engine::WaitForSeconds(stats_->CooldownAfterCharge());
    // Cleared before the checks below, or StartMassCharge would return at once.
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

} // namespace vexium

#include "enemies/bosses/BillyBossController.h"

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

namespace vexium {

void BillyBossController::SetParts(engine::Animator& animator, EnemyMovementController& movementController,
                                   engine::CircleCollider2D& collider, EnemyStatsController& statsController,
                                   engine::GameObject& warningSign) {
    animator_.Reset(&animator);
    movementController_.Reset(&movementController);
    collider_.Reset(&collider);
    statsController_.Reset(&statsController);
    warningSign_.Reset(&warningSign);
}

void BillyBossController::OnEnable() {
    isCharging_ = false;
    isSpinning_ = false;
    canAttack_ = true;
    ShowWarningSign(false);
    SetBodyCollider(true);
    TakeHero();
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

void BillyBossController::TakeHero() {
    heroDamageable_.Reset(nullptr);
    heroMovementController_.Reset(nullptr);
    const RunContext* const run = run_.get();
    if (HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr) {
        heroDamageable_.Reset(hero->GetComponentInChildren<HeroDamageable>());
        heroMovementController_.Reset(hero->GetComponent<HeroMovementController>());
    }
}

void BillyBossController::OnDisable() {
    jumpTween_.Kill();
}

void BillyBossController::InitializeOnEnable() {
    if (const EnemyStatsController* const stats = statsController_.Get()) {
        initialSpeed_ = stats->MoveSpeed();
    }
}

void BillyBossController::OnKill() {
    StopAllRoutines();
    // A Billy that dies in the air comes down where it died.
    jumpTween_.Kill();
    SetBodyCollider(true);
    canAttack_ = true;
    isCharging_ = false;
    isSpinning_ = false;
    ShowWarningSign(false);
}

void BillyBossController::AttemptAttack() {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) {
        return;
    }
    if (engine::Vector3::Distance(GetTransform().Position(), hero) <= stats_->DistanceToTriggerSpin()) {
        StartBillySpin();
    } else {
        StartBillyCharge();
    }
}

void BillyBossController::StartBillyCharge() {
    if (!canAttack_ || isCharging_) {
        return;
    }
    StopRoutine(chargeRoutine_);
    chargeRoutine_ = StartRoutine(BillyChargeAttack());
}

void BillyBossController::StartBillySpin() {
    if (!canAttack_ || isSpinning_) {
        return;
    }
    StopRoutine(spinRoutine_);
    spinRoutine_ = StartRoutine(BillySpinAttack());
}

bool BillyBossController::IsPlayerWithinSpinRange() const {
    engine::Vector3 hero;
    return HeroPosition(hero) &&
           engine::Vector3::Distance(GetTransform().Position(), hero) <= stats_->SpinRadius();
}

engine::Routine BillyBossController::CooldownRoutine() {
    co_await engine::WaitForSeconds(stats_->AfterAttackCooldown());
    // A life that began before the hero stood (or with another hero) takes the hero of now.
    if (heroDamageable_.Get() == nullptr) {
        TakeHero();
    }
    canAttack_ = true;
    AttemptAttack();
}

engine::Routine BillyBossController::BillyChargeAttack() {
    isCharging_ = true;
    canAttack_ = false;
    engine::Vector3 target = GetTransform().Position();
    HeroPosition(target);
    ChangeMove(false, true);
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Charge);
    }
    ShowWarningSign(true);
    co_await engine::WaitForSeconds(ChargeWindUpSeconds);

    ShowWarningSign(false);
    ChangeMove(false, false);
    SetBodyCollider(false);
    jumpTween_ = engine::TweenJump(GetTransform(), target, stats_->JumpPower(), 1, JumpSeconds)
                     .SetEase(stats_->JumpEase());
    co_await engine::WaitForSeconds(JumpSeconds);

    // The landing is where the jump ends, whatever part of a frame the arc still had to go.
    jumpTween_.Kill(true);
    ChangeMove(false, true);
    engine::Vector3 hero;
    if (HeroPosition(hero) &&
        engine::Vector2::Distance(GetTransform().Position().XY(), hero.XY()) <= stats_->DamageRadius()) {
        if (HeroDamageable* const damageable = heroDamageable_.Get()) {
            damageable->TakeOuterDamage(stats_->ChargeDamage(), "", WorldTextType::EnemyHit);
        }
        if (HeroMovementController* const movement = heroMovementController_.Get()) {
            movement->TakeKnockback(FromHero(hero), stats_->KnockbackDuration(), stats_->KnockbackForce());
        }
    }
    SetBodyCollider(true);
    co_await engine::WaitForSeconds(LandingSeconds);

    ChangeMove(true, false);
    isCharging_ = false;
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Walk);
    }
    co_await engine::WaitForSeconds(AfterChargeSeconds);

    canAttack_ = true;
    StartBillySpin();
}

engine::Routine BillyBossController::BillySpinAttack() {
    isSpinning_ = true;
    canAttack_ = false;
    ChangeMove(false, true);
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Spin);
    }
    ShowWarningSign(true);
    co_await engine::WaitForSeconds(SpinWindUpSeconds);

    ShowWarningSign(false);
    ChangeMove(true, false);
    SetMoveSpeed(stats_->SpinSpeed());
    // The timer counts in single precision, as the spin's length was tuned with: 41 tests in all.
    float timer = 0.0f;
    SpinHitTest();
    co_await engine::WaitForSeconds(SpinInterval);
    timer += SpinInterval;
    while (timer < SpinDuration) {
        SpinHitTest();
        co_await engine::WaitForSeconds(SpinInterval);
        timer += SpinInterval;
    }

    ChangeMove(false, true);
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Idle);
    }
    co_await engine::WaitForSeconds(stats_->IdleTimeAfterCharge());

    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Walk);
    }
    ChangeMove(true, false);
    isSpinning_ = false;
    SetMoveSpeed(initialSpeed_);
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

void BillyBossController::SpinHitTest() {
    engine::Vector3 hero;
    if (!HeroPosition(hero) ||
        engine::Vector3::Distance(GetTransform().Position(), hero) > stats_->SpinRadius()) {
        return;
    }
    if (HeroDamageable* const damageable = heroDamageable_.Get()) {
        damageable->TakeOuterDamage(stats_->SpinDamage(), "", WorldTextType::EnemyHit);
    }
    if (HeroMovementController* const movement = heroMovementController_.Get()) {
        movement->TakeKnockback(FromHero(hero), stats_->SpinKnockbackDuration(),
                                stats_->SpinKnockbackForce());
    }
}

void BillyBossController::ShowWarningSign(bool shown) {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(shown);
    }
}

void BillyBossController::SetBodyCollider(bool enabled) {
    if (engine::CircleCollider2D* const collider = collider_.Get()) {
        collider->SetEnabled(enabled);
    }
}

void BillyBossController::ChangeMove(bool isMoveAvailable, bool forceMoveStopper) {
    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(isMoveAvailable, forceMoveStopper);
    }
}

void BillyBossController::SetMoveSpeed(float speed) {
    if (EnemyStatsController* const stats = statsController_.Get()) {
        stats->SetMoveSpeed(speed);
    }
}

bool BillyBossController::HeroPosition(engine::Vector3& position) const {
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (hero == nullptr) {
        return false;
    }
    position = hero->GetTransform().Position();
    return true;
}

engine::Vector3 BillyBossController::FromHero(engine::Vector3 heroPosition) const {
    return (GetTransform().Position() - heroPosition).Normalized();
}

} // namespace vexium

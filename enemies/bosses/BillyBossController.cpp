/*
 * Runs Billy's attack loop as a chain of routines. Enabling starts a cooldown, whose end picks a
 * spin or a charge jump by the hero's distance; the charge hands over to a spin, and the spin
 * starts the next cooldown. The canAttack_ flag stays down from the start of an attack until the
 * chain allows the next one, and the start methods refuse while it is down. The body's jump, speed
 * and animation go through jump_, while damage and knockback reach the hero through references
 * taken at the start of each life.
 */
#include "enemies/bosses/BillyBossController.h"

#include "core/types/WorldTextType.h"
#include "enemies/shooters/ShotAim.h"
#include "engine/core/Transform.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void BillyBossController::SetParts(engine::Animator& animator, EnemyMovementController& movementController,
                                   engine::CircleCollider2D& collider, EnemyStatsController& statsController,
                                   engine::GameObject& warningSign) {
    jump_.SetParts(animator, statsController, movementController, collider);
    warningSign_.Reset(&warningSign);
}

// Sets the whole state anew because OnDisable stops the leap but clears no flags and hides no
// sign. The first attack waits for a full cooldown.
void BillyBossController::OnEnable() {
    isCharging_ = false;
    isSpinning_ = false;
    canAttack_ = true;
    ShowWarningSign(false);
    jump_.SetBodyCollider(true);
    TakeHero();
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

void BillyBossController::TakeHero() {
    // Both references are cleared first, so a life without a hero does not keep hold of the
    // previous one.
    heroDamageable_.Reset(nullptr);
    heroMovementController_.Reset(nullptr);
    const RunContext* const run = run_.get();
    if (HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr) {
        heroDamageable_.Reset(hero->GetComponentInChildren<HeroDamageable>());
        heroMovementController_.Reset(hero->GetComponent<HeroMovementController>());
    }
}

void BillyBossController::OnDisable() {
    jump_.StopLeap();
}

void BillyBossController::InitializeOnEnable() {
    jump_.TakeLifeSpeed();
}

void BillyBossController::OnKill() {
    // Stopping the routines first keeps a suspended attack from resuming after death, for example
    // to deal its landing damage.
    StopAllRoutines();
    // A Billy that dies in the air comes down where it died.
    jump_.StopOnKill();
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
    // The limit itself counts as close: with a distance of 3, a hero at 3.0 gets a spin and one at
    // 3.1 a charge.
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
    // Each attack has its own handle, so a spin started from the last line of the charge routine
    // does not stop the routine that is calling it.
    StopRoutine(spinRoutine_);
    spinRoutine_ = StartRoutine(BillySpinAttack());
}

// Tests the reach of the hits, not the distance that triggers a spin. With the built-in values, a
// hero at 2.5 units triggers a spin (limit 3) but is not yet within its reach (1.6).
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
    // Must come before AttemptAttack, because the start methods return at once while the flag is
    // down.
    canAttack_ = true;
    AttemptAttack();
}

engine::Routine BillyBossController::BillyChargeAttack() {
    isCharging_ = true;
    canAttack_ = false;
    engine::Vector3 target = GetTransform().Position();
    // The target is fixed before the wind-up, so a hero who keeps moving during the 0.4 s wind-up
    // and the 1.33 s flight can get away from the landing spot.
    HeroPosition(target);
    jump_.WindUp(Charge);
    ShowWarningSign(true);
    co_await engine::WaitForSeconds(ChargeWindUpSeconds);

    ShowWarningSign(false);
    jump_.LeapTo(GetTransform(), target, {stats_->JumpPower(), stats_->JumpEase(), JumpSeconds});
    // The same constant sets the leap's length and this wait; if they differed, the landing would
    // be dealt before or after Billy comes down.
    co_await engine::WaitForSeconds(JumpSeconds);

    engine::Vector3 hero;
    // The position is read again, so the landing is judged by where the hero stands now and not by
    // the old target.
    const bool heroThere = HeroPosition(hero);
    jump_.Land(GetTransform(),
               {stats_->DamageRadius(), stats_->ChargeDamage(), stats_->KnockbackDuration(),
                stats_->KnockbackForce()},
               {heroThere ? &hero : nullptr, heroDamageable_.Get(), heroMovementController_.Get()});
    co_await engine::WaitForSeconds(LandingSeconds);

    jump_.Recover();
    isCharging_ = false;
    jump_.Trigger(Walk);
    co_await engine::WaitForSeconds(AfterChargeSeconds);

    // Raised just before the call, or the spin would be refused. From the start of the charge to
    // this point takes 0.4 + 1.33 + 0.53 + 0.1 = 2.36 s.
    canAttack_ = true;
    StartBillySpin();
}

engine::Routine BillyBossController::BillySpinAttack() {
    isSpinning_ = true;
    canAttack_ = false;
    jump_.WindUp(Spin);
    ShowWarningSign(true);
    co_await engine::WaitForSeconds(SpinWindUpSeconds);

    ShowWarningSign(false);
    jump_.ChangeMove(true, false);
    jump_.SetMoveSpeed(stats_->SpinSpeed());
    // The timer counts in single precision, as the spin's length was tuned with: 41 tests in all.
    float timer = 0.0f;
    SpinHitTest();
    co_await engine::WaitForSeconds(SpinInterval);
    timer += SpinInterval;
    // Exact sums would reach 2.0 after forty steps and give 40 tests. In float the fortieth sum is
    // about 1.999999, still below 2.0, so one more test runs; a double or a step counter would
    // change the count.
    while (timer < SpinDuration) {
        SpinHitTest();
        co_await engine::WaitForSeconds(SpinInterval);
        timer += SpinInterval;
    }

    jump_.ChangeMove(false, true);
    jump_.Trigger(Idle);
    co_await engine::WaitForSeconds(stats_->IdleTimeAfterCharge());

    jump_.Trigger(Walk);
    jump_.ChangeMove(true, false);
    isSpinning_ = false;
    jump_.WalkAtLifeSpeed();
    // canAttack_ is still down here and rises at the end of the new cooldown. With the built-in
    // values the next attack comes 1 s of idling plus 2 s of cooldown after the spin's last wait.
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

// Distance and hero are checked anew at each test, so a hero can step in and out of the spin.
// Damage and knockback are guarded separately, so one still works without the other.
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

bool BillyBossController::HeroPosition(engine::Vector3& position) const {
    return ShotAim::HeroPosition(run_.get(), position);
}

engine::Vector3 BillyBossController::FromHero(engine::Vector3 heroPosition) const {
    // With Billy at (3, 0, 0) and the hero at (1, 0, 0) this gives (1, 0, 0), pointing towards
    // Billy.
    return (GetTransform().Position() - heroPosition).Normalized();
}

} // namespace vexium

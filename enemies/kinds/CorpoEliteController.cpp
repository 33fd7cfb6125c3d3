/*
 * Watches the distance to the hero and runs the spin as a chain of routines. CheckDistance runs
 * while the component is enabled and starts SpinAttack, which makes its hit tests through SpinHit
 * and at the end starts CooldownRoutine. cooldownOver_ is false from the start of a spin to the
 * end of its cooldown, which keeps CheckDistance from starting a second one. InitializeOnEnable
 * must follow the stats' own set-up, since it saves the walking speed that SpinAttack later
 * restores.
 */
#include "enemies/kinds/CorpoEliteController.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/GameObject.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void CorpoEliteController::SetParts(EnemyMovementController& movementController, engine::Animator& animator,
                                    EnemyStatsController& statsController) {
    movementController_.Reset(&movementController);
    animator_.Reset(&animator);
    statsController_.Reset(&statsController);
}

// Without settings all values are zero, so a spin would start only at distance 0 and do no damage.
// The fallback is static because a reference to it is returned.
const CorpoEliteController::Settings& CorpoEliteController::Tuning() const {
    static const Settings none;
    return settings_ ? *settings_ : none;
}

// The distance check is left alone here, as OnEnable and OnDisable own it. Without a run or a hero
// the three hero references become empty, and no spin starts.
void CorpoEliteController::InitializeOnEnable() {
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
    cooldownOver_ = true;
    // The stats have just worked out this life's speed.
    if (const EnemyStatsController* const stats = statsController_.Get()) {
        initialSpeed_ = stats->MoveSpeed();
    }
    const RunContext* const run = run_.get();
    HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    hero_.Reset(hero);
    heroDamageable_.Reset(hero != nullptr ? hero->AttachedHeroDamageable() : nullptr);
    heroMovement_.Reset(hero != nullptr ? hero->MovementController() : nullptr);
}

void CorpoEliteController::OnEnable() {
    StopRoutine(checkRoutine_);
    checkRoutine_ = StartRoutine(CheckDistance());
}

void CorpoEliteController::OnDisable() {
    StopRoutine(checkRoutine_);
    checkRoutine_ = {};
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = {};
}

// When this returns false, distance is left untouched, so callers must test the result before they
// read it.
bool CorpoEliteController::HeroDistance(float& distance) const {
    const HeroController* const hero = hero_.Get();
    if (hero == nullptr) {
        return false;
    }
    distance = engine::Vector3::Distance(GetTransform().Position(), hero->GetTransform().Position());
    return true;
}

bool CorpoEliteController::IsPlayerWithinSpinRange() const {
    float distance = 0.0f;
    return HeroDistance(distance) && distance <= Tuning().spinRange;
}

engine::Routine CorpoEliteController::CheckDistance() {
    while (true) {
        // The wait comes first, so the earliest check is 0.25 s after enabling, and a hero who
        // comes near may be noticed up to about 0.25 s late.
        co_await engine::WaitForSeconds(CheckDistanceDelay);
        float distance = 0.0f;
        if (HeroDistance(distance) && distance <= Tuning().spinTriggerDistance && cooldownOver_) {
            StopRoutine(attackRoutine_);
            attackRoutine_ = StartRoutine(SpinAttack());
        }
    }
}

// The waits add up to 0.1 + 29 x 0.05 + 0.13 = 1.68 s. With a cooldownTimer of 2 the next spin can
// start about 3.68 s after this one did, at the first distance check from then on.
engine::Routine CorpoEliteController::SpinAttack() {
    cooldownOver_ = false;
    EnemyMovementController* const movement = movementController_.Get();
    if (movement != nullptr) {
        movement->ChangeEnemyMove(false, true);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Spin);
    }
    co_await engine::WaitForSeconds(WindUpSeconds);

    if (movement != nullptr) {
        movement->ChangeEnemyMove(true, false);
    }
    if (EnemyStatsController* const stats = statsController_.Get()) {
        stats->SetMoveSpeed(Tuning().spinSpeed);
    }
    // Summed in single precision on purpose: 28 steps of 0.05 stay below 1.4, so a spin makes
    // 29 hit tests.
    float spinTimer = 0.0f;
    // The first hit test comes as soon as the wind-up ends, before any wait of the spin.
    do {
        SpinHit();
        co_await engine::WaitForSeconds(SpinHitInterval);
        spinTimer += SpinHitInterval;
    } while (SpinSeconds > spinTimer);

    if (movement != nullptr) {
        movement->ChangeEnemyMove(false, true);
    }
    co_await engine::WaitForSeconds(RecoverySeconds);

    if (movement != nullptr) {
        movement->ChangeEnemyMove(true, false);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Walk);
    }
    if (EnemyStatsController* const stats = statsController_.Get()) {
        // Must undo the spin speed set above, or Corpo would go on walking at it.
        stats->SetMoveSpeed(initialSpeed_);
    }
    StopRoutine(cooldownRoutine_);
    cooldownRoutine_ = StartRoutine(CooldownRoutine());
}

// The range is tested anew on each call, so a hero who leaves it is spared the remaining hits.
// With a spinDamage of 5, a hero in range for all 29 tests is dealt 145 before anything the hero's
// side takes off.
void CorpoEliteController::SpinHit() {
    if (!IsPlayerWithinSpinRange()) {
        return;
    }
    if (HeroDamageable* const damageable = heroDamageable_.Get()) {
        damageable->TakeOuterDamage(Tuning().spinDamage, "", WorldTextType::EnemyHit);
    }
    if (HeroMovementController* const hero = heroMovement_.Get()) {
        // Toward Corpo: the hero's side pushes the other way, away from it.
        const engine::Vector3 toCorpo = GetTransform().Position() - hero->GetTransform().Position();
        const engine::Vector3 direction = toCorpo.Normalized();
        hero->TakeKnockback(direction, Tuning().spinKnockbackDuration, Tuning().spinKnockbackForce);
    }
}

engine::Routine CorpoEliteController::CooldownRoutine() {
    co_await engine::WaitForSeconds(Tuning().cooldownTimer);
    cooldownOver_ = true;
}

} // namespace vexium

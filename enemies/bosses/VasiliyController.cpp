/*
 * Runs the boss's attacks as routines that share one aim, position_ and direction_. Enabling
 * starts PhaseOneRoutine; after each volley CheckStageProgression reads the health and may start
 * PhaseTwoRoutine in its place. Both phases refresh the aim first and then throw through ThrowAt,
 * which sends out a boulder, its warning zone and a delayed impact mark. Boulders are remembered
 * in projectilesList_ so that OnKill can release them.
 */
#include "enemies/bosses/VasiliyController.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/bosses/VasiliyProjectileController.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "hero/HeroController.h"
#include "weapons/ProjectilePoolSystem.h"

#include <cmath>
#include <numbers>

namespace vexium {

// A null vasiliyStats leaves the tuning already held, at first a default one, so the routines can
// dereference vasiliyStats_ without a check.
void VasiliyController::SetParts(Parts parts) {
    parts_ = std::move(parts);
    if (parts_.vasiliyStats) {
        vasiliyStats_ = parts_.vasiliyStats;
    }
}

void VasiliyController::OnEnable() {
    phaseOneActive_ = true;
    projectilesList_.clear();
    StartRoutine(PhaseOneRoutine());
}

// Also undoes what CheckStageProgression changed: without the restored draw order and collider, a
// boss enabled again would begin its first phase with the settings of its second.
void VasiliyController::OnDisable() {
    StopAllRoutines();
    carpetBomb_ = {};
    phaseOneActive_ = false;
    phaseTwoActive_ = false;
    if (engine::SortingGroup* const group = parts_.sortingGroup.Get()) {
        group->SetSortingOrder(DefaultSortingOrder);
    }
    if (engine::Collider2D* const collider = parts_.col2D.Get()) {
        collider->SetEnabled(true);
    }
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->ClearEnemyPoolManually(parts_.enemyProjectileType);
        pools->ClearEnemyPoolManually(EnemyProjectileType::BoulderLandingZone);
        pools->ClearEnemyPoolManually(parts_.boulderLandingType);
    }
}

void VasiliyController::OnKill() {
    // Impact marks still to come for boulders in the air are dropped with them.
    StopAllRoutines();
    carpetBomb_ = {};
    phaseOneActive_ = false;
    phaseTwoActive_ = false;
    // The list is emptied before the first release, so whatever a release sets off finds no
    // boulders in the member.
    const std::vector<engine::Ref<VasiliyProjectileController>> thrown = std::move(projectilesList_);
    projectilesList_.clear();
    for (const engine::Ref<VasiliyProjectileController>& boulder : thrown) {
        if (VasiliyProjectileController* const live = boulder.Get()) {
            live->RaiseRelease();
        }
    }
}

engine::Routine VasiliyController::PhaseOneRoutine() {
    while (phaseOneActive_) {
        // The wind-up is taken out of the cooldown so that both waits together make one full
        // cooldown: at 2.0 seconds, 1.85 here and 0.15 after the trigger.
        co_await engine::WaitForSeconds(vasiliyStats_->attackCooldownPhaseOne - ThrowWindUp);
        const int count = GetWorld().Rng().Range(1, vasiliyStats_->maxNrProjectiles + 1);
        if (engine::Animator* const animator = parts_.animator.Get()) {
            animator->SetTrigger(Throw);
        }
        co_await engine::WaitForSeconds(ThrowWindUp);
        for (int i = 0; i < count; ++i) {
            UpdateDirectionPhaseOne();
            ThrowAt(direction_);
        }
        // Health is looked at only here, so a boss brought to half during a cooldown still
        // finishes the wait and throws once more before it turns.
        CheckStageProgression();
    }
}

void VasiliyController::CheckStageProgression() {
    const EnemyDamageable* const damageable = parts_.damageable.Get();
    const EnemyStatsController* const stats = parts_.stats.Get();
    // With 100 maximum health, 51 stays in the first phase and 50 turns. If either part is
    // missing, the first phase goes on.
    if (damageable == nullptr || stats == nullptr || damageable->HP().Value() > stats->MaxHP() / 2) {
        return;
    }
    // Both flags change before the new routine starts, since PhaseTwoRoutine tests phaseTwoActive_
    // ahead of its first wait and would end at once on false.
    phaseOneActive_ = false;
    phaseTwoActive_ = true;
    StartRoutine(PhaseTwoRoutine());
    if (engine::Animator* const animator = parts_.animator.Get()) {
        animator->SetTrigger(Transition);
    }
    if (engine::SortingGroup* const group = parts_.sortingGroup.Get()) {
        group->SetSortingOrder(PhaseTwoSortingOrder);
    }
    if (engine::Collider2D* const collider = parts_.col2D.Get()) {
        collider->SetEnabled(false);
    }
}

engine::Routine VasiliyController::PhaseTwoRoutine() {
    while (phaseTwoActive_) {
        co_await engine::WaitForSeconds(vasiliyStats_->attackCooldownPhaseTwo);
        UpdateDirectionPhaseTwo();
        // A carpet bomb still falling gives way to the new one.
        StopRoutine(carpetBomb_);
        carpetBomb_ = {};
        // Stopping the old handle ends only its loop over pairs; boulders already thrown keep
        // their impact marks, which run as routines of their own.
        carpetBomb_ = StartRoutine(SpawnCarpetBomb());
    }
}

engine::Routine VasiliyController::SpawnCarpetBomb() {
    const engine::Vector3 along = (HeroPosition() - position_).Normalized();
    const engine::Vector3 centre = direction_;
    for (int i = 0; i < CarpetBombPairs; ++i) {
        // Runs from beyond the hero back toward the catapult: 2.2, 1.3, 0.4, -0.5, -1.4 and -2.3
        // units along the line.
        const float distance = Margin - static_cast<float>(i) * Step;
        const engine::Vector3 pair = centre + along * distance;
        ThrowAt(pair + engine::Vector3{PairHalfWidth, 0.0f, 0.0f});
        ThrowAt(pair + engine::Vector3{-PairHalfWidth, 0.0f, 0.0f});
        co_await engine::WaitForSeconds(vasiliyStats_->delayBetweenCarpetBombingProjectiles);
    }
}

void VasiliyController::ThrowAt(engine::Vector3 target) {
    SpawnBoulder(position_, target);
    SpawnLandingZone(target);
    StartRoutine(SpawnLandingRoutine(target));
}

// The point is taken by value because the routine outlives the call that started it, and
// direction_ may hold another target by the time the flight ends.
engine::Routine VasiliyController::SpawnLandingRoutine(engine::Vector3 position) {
    co_await engine::WaitForSeconds(vasiliyStats_->projectileFlyingTime);
    SpawnLanding(position);
}

void VasiliyController::SpawnBoulder(engine::Vector3 position, engine::Vector3 target) {
    ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr;
    if (pools == nullptr) {
        return;
    }
    EnemyProjectileBase* const boulder =
        pools->SpawnVasiliyProjectile(parts_.enemyProjectileType, position, target);
    if (auto* const thrown = dynamic_cast<VasiliyProjectileController*>(boulder)) {
        projectilesList_.emplace_back(thrown);
    }
}

void VasiliyController::SpawnLandingZone(engine::Vector3 position) {
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->SpawnLandingProjectile(EnemyProjectileType::BoulderLandingZone, position);
    }
}

void VasiliyController::SpawnLanding(engine::Vector3 position) {
    if (ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr) {
        pools->SpawnLandingProjectile(parts_.boulderLandingType, position);
    }
}

void VasiliyController::UpdateDirectionPhaseOne() {
    position_ = CatapultPosition();
    direction_ = GetRandomLocationWithinRadius(HeroPosition());
    direction_.z = 0.0f;
}

void VasiliyController::UpdateDirectionPhaseTwo() {
    position_ = CatapultPosition();
    direction_ = HeroPosition();
}

// The distance is drawn along the radius, not over the area, so points lie denser near the centre.
// For example, angle 90 and distance 2 round (3, 1) give (3, 3).
engine::Vector3 VasiliyController::GetRandomLocationWithinRadius(engine::Vector3 center) {
    engine::Random& random = GetWorld().Rng();
    const float angle = random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    const float distance = random.Range(0.0f, vasiliyStats_->projectileRadiusSpread);
    return engine::Vector3{center.x + distance * std::cos(angle), center.y + distance * std::sin(angle),
                           0.0f};
}

engine::Vector3 VasiliyController::CatapultPosition() const {
    const engine::GameObject* const catapult = parts_.catapultStartPoint.Get();
    return catapult != nullptr ? catapult->GetTransform().Position() : GetTransform().Position();
}

engine::Vector3 VasiliyController::HeroPosition() const {
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    // Without a hero the boulders fall round the catapult.
    return hero != nullptr ? hero->GetTransform().Position() : CatapultPosition();
}

} // namespace vexium

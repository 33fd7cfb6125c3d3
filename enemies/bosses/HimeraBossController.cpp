/*
 * Shoots at a steady pace and keeps a list of the shots fired, so that they can be taken back.
 * Each round of the coroutine waits, refreshes the start point, direction and rotation in
 * UpdateDirection, then spawns from those fields. OnKill clears the alive flag, which the
 * coroutine checks after each wait, and releases the listed shots.
 */
#include "enemies/bosses/HimeraBossController.h"

#include "core/utilities/QuaternionExtension.h"
#include "enemies/bosses/HimeraProjectileController.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "hero/HeroController.h"
#include "weapons/ProjectilePoolSystem.h"

namespace vexium {

void HimeraBossController::SetParts(EnemyProjectileType projectileType,
                                    std::shared_ptr<const HimeraProjectileSO> stats,
                                    engine::Animator* animator,
                                    std::vector<engine::Ref<engine::GameObject>> attackPositions) {
    enemyProjectileType_ = projectileType;
    if (stats) {
        himeraProjectileStats_ = std::move(stats);
    }
    animator_.Reset(animator);
    attackPositions_ = std::move(attackPositions);
}

void HimeraBossController::OnEnable() {
    isBossAlive_ = true;
    // Shots listed in an earlier life are released before the new loop adds its own.
    ClearProjectiles();
    StartRoutine(AttackRoutine());
}

void HimeraBossController::OnKill() {
    isBossAlive_ = false;
    ClearProjectiles();
}

void HimeraBossController::ClearProjectiles() {
    // A copy: a release may reach back here.
    const std::vector<engine::Ref<HimeraProjectileController>> projectiles = std::move(projectilesList_);
    projectilesList_.clear();
    for (const engine::Ref<HimeraProjectileController>& projectile : projectiles) {
        if (HimeraProjectileController* const live = projectile.Get()) {
            live->ReleaseProjectile();
        }
    }
}

engine::Routine HimeraBossController::AttackRoutine() {
    while (true) {
        // The wait comes first, so a new life begins with one full cooldown without a shot. After
        // a kill the routine ends when this wait does, before anything is spawned.
        co_await engine::WaitForSeconds(himeraProjectileStats_->attackCooldown);
        if (!isBossAlive_) {
            co_return;
        }
        UpdateDirection();
        SpawnHimeraProjectile(position_, direction_, rotation_);
        if (engine::Animator* const animator = animator_.Get()) {
            animator->SetTrigger(IsShooting);
        }
    }
}

void HimeraBossController::UpdateDirection() {
    const engine::Vector3 own = GetTransform().Position();
    // The boss's own position stands in when there are no attack positions or the picked one is
    // gone.
    position_ = own;
    if (!attackPositions_.empty()) {
        // This relies on the integer Range leaving out its upper bound: three positions give an
        // index from 0 to 2.
        const int index = GetWorld().Rng().Range(0, static_cast<int>(attackPositions_.size()));
        if (const engine::GameObject* const point = attackPositions_[static_cast<std::size_t>(index)].Get()) {
            position_ = point->GetTransform().Position();
        }
    }
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    // Without a hero the shot keeps the last line.
    if (hero != nullptr) {
        direction_ = (hero->GetTransform().Position() - own).Normalized();
    }
    rotation_ = QuaternionExtension::LookTowardsDirection2D(direction_.XY());
}

void HimeraBossController::SpawnHimeraProjectile(engine::Vector3 position, engine::Vector3 direction,
                                                 engine::Quaternion rotation) {
    ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr;
    if (pools == nullptr) {
        return;
    }
    EnemyProjectileBase* const shot =
        pools->SpawnHimeraProjectile(enemyProjectileType_, position, direction, rotation);
    if (auto* const himera = dynamic_cast<HimeraProjectileController*>(shot)) {
        // Entries stay after a shot has gone back, so the list counts shots fired since the last
        // clear. A shot can be listed twice if the pool hands it out again.
        projectilesList_.emplace_back(himera);
    }
}

} // namespace vexium

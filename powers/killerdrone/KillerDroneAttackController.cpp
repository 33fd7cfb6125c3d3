/*
 * Fires pooled shots at the nearest enemy and turns the drone towards it. Initialize starts a
 * routine that waits one interval, then calls CheckTargets, which searches the radius, takes a
 * projectile from the pool, sends it off with two callbacks and holds the drone's facing for a
 * short time. The hit callback deals the damage; the completion callback drops the projectile from
 * the in-flight list and gives it back to the pool. OnDisable ends the routine, the turn back, the
 * shots and the pool.
 */
#include "powers/killerdrone/KillerDroneAttackController.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenManager.h"
#include "powers/killerdrone/KillerDroneMovementController.h"
#include "powers/killerdrone/KillerDroneProjectile.h"

#include <algorithm>

namespace vexium {

void KillerDroneAttackController::Initialize(std::shared_ptr<const KillerDroneConfigSo> config,
                                             KillerDroneMovementController& movement,
                                             engine::Animator* animator) {
    if (initialized_) {
        return;
    }
    killerDroneConfig_ = std::move(config);
    killerDroneMovementController_ = movement;
    animator_.Reset(animator);
    initialized_ = true;
    // No earlier loop may still be running when a new one starts, or the drone would shoot twice
    // an interval.
    StopRoutine(attackRoutine_);
    attackRoutine_ = StartRoutine(AttackRoutine());
}

void KillerDroneAttackController::DeactivateAttackRoutine() {
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
}

std::optional<std::size_t>
KillerDroneAttackController::NearestTarget(const std::vector<engine::Vector2>& candidates,
                                           engine::Vector2 from) {
    std::optional<std::size_t> nearest;
    float nearestDistance = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const float distance = (candidates[i] - from).SqrMagnitude();
        // The strict comparison keeps the first of equals: squared distances 9, 4, 4 give index 1.
        // Squares order the same way as distances and spare the root.
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

engine::Routine KillerDroneAttackController::AttackRoutine() {
    while (initialized_) {
        // The wait comes first, so a fresh drone lets one interval pass before its first shot.
        co_await engine::WaitForSeconds(killerDroneConfig_->TargetsCheckInterval());
        CheckTargets();
    }
    attackRoutine_ = {};
}

void KillerDroneAttackController::CheckTargets() {
    const engine::Vector2 from = GetTransform().Position().XY();
    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), from, killerDroneConfig_->AttackRadius(), targetsCache_);
    // Runs parallel to found, so the index NearestTarget returns fits both lists.
    std::vector<engine::Vector2> positions;
    positions.reserve(found.size());
    for (const EnemyDamageable* const enemy : found) {
        positions.push_back(enemy->GetTransform().Position().XY());
    }
    const std::optional<std::size_t> nearest = NearestTarget(positions, from);
    if (!nearest || !projectileTemplate_) {
        return;
    }
    EnemyDamageable& target = *found[*nearest];
    const engine::Vector2 targetPosition = positions[*nearest];
    KillerDroneProjectile* const projectile =
        PoolingService::GetObject<KillerDroneProjectile>(projectileTemplate_);
    if (projectile == nullptr) {
        return;
    }
    const engine::GameObject* const spawn = projectileSpawnParent_.Get();
    projectile->GetTransform().SetPosition(spawn != nullptr ? spawn->GetTransform().Position()
                                                            : GetTransform().Position());
    projectile->GetGameObject().SetActive(true);
    // Listed until the completion callback, so a shot that has landed but still shows its hit
    // counts as in flight.
    projectilesHashSet_.emplace_back(*projectile);

    // Speed turned into tween time: a target 5 units off at speed 10 gives 0.5 seconds. The
    // distance is taken from the drone's own position, not from the spawn point.
    const float duration = engine::Vector2::Distance(from, targetPosition) / killerDroneConfig_->MoveSpeed();
    // Copied at the shot, so a later UpdateDamage leaves shots on their way unchanged.
    const int damage = damageAmount_;
    // The completion callback may run after the gun is gone, so it holds a reference to look up
    // instead of a raw this.
    const engine::Ref<KillerDroneAttackController> self(*this);
    projectile->AnimateProjectile(
        target, targetPosition, duration,
        [damage](EnemyDamageable* hit, bool sameLife) {
            // Only the life it was fired at: an enemy that died and came back from its pool during
            // the flight is someone else now.
            if (hit != nullptr && sameLife && !hit->IsDead() && hit->IsActiveAndEnabled()) {
                hit->TakeOuterDamage(damage, "", WorldTextType::EnemyHit);
            }
        },
        [self](KillerDroneProjectile& done) {
            if (KillerDroneAttackController* const owner = self.Get()) {
                std::erase_if(
                    owner->projectilesHashSet_,
                    [&done](const engine::Ref<KillerDroneProjectile>& out) { return out.Get() == &done; });
            }
            PoolingService::ReturnObject(done);
        });

    KillerDroneMovementController* const movement = killerDroneMovementController_.Get();
    if (movement != nullptr) {
        // Without the block, the movement's routine would turn the drone back to the hero's walk
        // on its next pass. SetupMovementDir itself ignores the block, so the turn below still
        // works.
        movement->ChangeMovementBlocked(true);
        movement->SetupMovementDir((targetPosition - from).Normalized());
        // An earlier shot's pending turn back would otherwise lift the block in the middle of this
        // one.
        movementDirChangeTween_.Kill();
        const engine::Ref<KillerDroneMovementController> facing(*movement);
        movementDirChangeTween_ = GetWorld().Tweens().DelayedCall(
            killerDroneConfig_->OnAttackChangeDirTime(),
            [facing] {
                if (KillerDroneMovementController* const drone = facing.Get()) {
                    drone->ChangeMovementBlocked(false);
                }
            },
            true);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(kAttackTrigger);
    }
}

void KillerDroneAttackController::OnDisable() {
    // Fails the loop's condition and lets Initialize run again later.
    initialized_ = false;
    DeactivateAttackRoutine();
    // The turn back runs in real time and would outlive the drone.
    movementDirChangeTween_.Kill();
    for (const engine::Ref<KillerDroneProjectile>& out : projectilesHashSet_) {
        if (KillerDroneProjectile* const projectile = out.Get()) {
            // Off at once, so no shot still in flight lands before the destruction at the frame's end.
            projectile->GetGameObject().SetActive(false);
            GetWorld().Destroy(projectile->GetGameObject());
        }
    }
    projectilesHashSet_.clear();
    if (projectileTemplate_) {
        PoolingService::DestroyPool(projectileTemplate_);
    }
}

} // namespace vexium

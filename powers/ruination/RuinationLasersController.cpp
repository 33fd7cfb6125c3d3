/*
 * Runs a volley as a coroutine that takes a laser from the pool for each position after a random
 * delay. Each laser reports back through two callbacks: the strike damages enemies in range, and
 * the end returns the laser to the pool. The list of spawned lasers decides which ones may still
 * be returned and which must be destroyed with this component. Initialize has to come before the
 * first volley.
 */
#include "powers/ruination/RuinationLasersController.h"

#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "powers/ruination/RuinationLaserController.h"

#include <algorithm>

namespace vexium {

void RuinationLasersController::Initialize(std::shared_ptr<const RuinationFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    // A null config leaves the default object in place, so the later dereferences always have
    // something to read.
    if (config != nullptr) {
        ruinationFatalityConfig_ = std::move(config);
    }
    initialized_ = true;
}

bool RuinationLasersController::TryActivateRuinationLasers(std::vector<engine::Vector2> lasersSpawnPositions,
                                                           float explosionRange) {
    if (!initialized_) {
        return false;
    }
    // The range is read when a laser strikes, not when it spawns, so lasers still out from an
    // earlier volley use the new value too.
    explosionRange_ = explosionRange;
    // This stops only the spawning. Lasers already out play to their end and return through their
    // own callbacks.
    StopRoutine(spawnLasersRoutine_);
    spawnLasersRoutine_ = StartRoutine(SpawnLasers(std::move(lasersSpawnPositions)));
    return true;
}

// The positions are taken by value so that the coroutine owns them while it is suspended; a
// reference could dangle after the caller returns.
engine::Routine RuinationLasersController::SpawnLasers(std::vector<engine::Vector2> positions) {
    for (const engine::Vector2 position : positions) {
        // The wait comes before every laser, the first included: three positions mean three waits.
        co_await engine::WaitForSeconds(ruinationFatalityConfig_->GetRandomDelay(GetWorld().Rng()));
        SpawnLaser(position);
    }
    spawnLasersRoutine_ = {};
}

void RuinationLasersController::SpawnLaser(engine::Vector2 position) {
    RuinationLaserController* const laser =
        PoolingService::GetObject<RuinationLaserController>(ruinationLaserControllerTemplate_);
    // Without a laser from the pool this position is skipped and the volley goes on with the next.
    if (laser == nullptr) {
        return;
    }
    laser->GetTransform().SetPosition({position.x, position.y, 0.0f});
    laser->GetGameObject().SetActive(true);
    // The laser is listed before it is activated, because HandleLaserComplete ignores lasers that
    // it can't find here.
    spawnedLasers_.emplace_back(*laser);
    // A laser may outlive this component. The ref then yields null and the callbacks do nothing,
    // where a captured raw pointer would dangle.
    const engine::Ref<RuinationLasersController> self(this);
    laser->ActivateLaser(
        [self](RuinationLaserController& struck) {
            if (RuinationLasersController* const owner = self.Get()) {
                owner->HandleLaserDamage(struck);
            }
        },
        [self](RuinationLaserController& done) {
            if (RuinationLasersController* const owner = self.Get()) {
                owner->HandleLaserComplete(done);
            }
        });
}

void RuinationLasersController::HandleLaserDamage(RuinationLaserController& laser) {
    const std::vector<EnemyDamageable*> targets =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), laser.GetTransform().Position().XY(), explosionRange_, targetsCache_);
    // A kill inside the loop may take another struck enemy's object away; the refs tell which are left.
    const std::vector<engine::Ref<EnemyDamageable>> struck(targets.begin(), targets.end());
    for (const engine::Ref<EnemyDamageable>& enemy : struck) {
        if (EnemyDamageable* const target = enemy.Get()) {
            target->TakeOuterDamage(ruinationFatalityConfig_->LaserDamage(), "", WorldTextType::EnemyHit);
        }
    }
}

void RuinationLasersController::HandleLaserComplete(RuinationLaserController& laser) {
    const auto shown = std::find_if(
        spawnedLasers_.begin(), spawnedLasers_.end(),
        [&laser](const engine::Ref<RuinationLaserController>& out) { return out.Get() == &laser; });
    // A laser that is no longer listed has already been handled, so a repeated end event can't
    // return it twice.
    if (shown == spawnedLasers_.end()) {
        return;
    }
    spawnedLasers_.erase(shown);
    PoolingService::ReturnObject(laser);
}

void RuinationLasersController::OnDestroy() {
    // Spawning stops first so that no laser is added during the clean-up. Lasers still out are
    // destroyed instead of returned, since their pool goes too.
    StopRoutine(spawnLasersRoutine_);
    spawnLasersRoutine_ = {};
    for (const engine::Ref<RuinationLaserController>& shown : spawnedLasers_) {
        if (RuinationLaserController* const laser = shown.Get()) {
            GetWorld().Destroy(laser->GetGameObject());
        }
    }
    spawnedLasers_.clear();
    PoolingService::DestroyPool(ruinationLaserControllerTemplate_);
}

} // namespace vexium

/*
 * Picks where an enemy appears, using the spawner, location config, spawn area and usable points
 * gathered when a gameplay session starts. InitializeService has to subscribe first, and the run
 * context has to be set before the event arrives, because the handler reads it at that moment.
 * Centre-spawning kinds go to the centre or to the ring round it; other kinds draw from the
 * gathered points or from the rectangle given. The random draws use the world's generator.
 */
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"

#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/ListExtension.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <numbers>

namespace vexium {

// NonMovableEnemyOut lists the same three kinds. A kind added only here would take the centre
// without keeping the next boss away from it.
bool EnemiesSpawnSystemDistributionService::IsNonMovable(EnemyType type) {
    return CustomUtilities::In(type,
                               {EnemyType::BossChimera, EnemyType::MiniBossHimera, EnemyType::JellyBoss});
}

void EnemiesSpawnSystemDistributionService::InitializeService() {
    // A repeated call changes nothing, so the handler is not registered a second time.
    if (initialized_) {
        return;
    }
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemiesSpawnSystemDistributionService::HandleGameplaySessionStarted));
    initialized_ = true;
}

void EnemiesSpawnSystemDistributionService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemiesSpawnSystemDistributionService::HandleGameplaySessionStarted));
}

void EnemiesSpawnSystemDistributionService::HandleGameplaySessionStarted() {
    // Without a run or a location the fields below become null, so nothing of the previous run is
    // kept.
    const RunContext* const run = run_.get();
    enemySpawnSystem_ = run != nullptr ? run->spawner.Get() : nullptr;
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    activeLocationConfig_ = location != nullptr ? location->locationConfig : nullptr;
    spawnAreaCollider_ = location != nullptr ? location->enemySpawnArea.Get() : nullptr;
    noSpawnPointReported_ = false;

    // Cleared before the early return, so a run without a config or an area cannot draw from the
    // points of an earlier location.
    spawnPoints_.clear();
    const engine::Collider2D* const area = spawnAreaCollider_.Get();
    if (activeLocationConfig_ == nullptr || area == nullptr) {
        return;
    }
    for (const engine::Ref<SpawnPoint>& point : activeLocationConfig_->spawnPoints) {
        if (const SpawnPoint* const live = point.Get(); live != nullptr && live->IsUsable(*area)) {
            spawnPoints_.push_back(point);
        }
    }
}

engine::Vector3 EnemiesSpawnSystemDistributionService::GetEnemySpawnPosition(EnemyType enemyToSpawn) {
    if (IsNonMovable(enemyToSpawn)) {
        return CentreOrRing(CentrePosition());
    }
    if (spawnPoints_.empty()) {
        // A location must have a spawn point in its spawn area; without one the run still plays.
        if (!noSpawnPointReported_) {
            noSpawnPointReported_ = true;
            engine::Log::Error("The location has no usable spawn point: enemies appear at its centre.");
        }
        const engine::Vector2 centre = CentrePosition();
        return {centre.x, centre.y, 0.0f};
    }
    const engine::Ref<SpawnPoint> point = ListExtension::GetRandom(spawnPoints_, false, GetWorld().Rng());
    const SpawnPoint* const live = point.Get();
    // The points are held by reference, and one that has gone since the session started gives the
    // origin instead.
    const engine::Vector3 at = live != nullptr ? live->GetTransform().Position() : engine::Vector3{};
    return {at.x, at.y, 0.0f};
}

engine::Vector3 EnemiesSpawnSystemDistributionService::GetEnemySpawnPosition(EnemyType enemyToSpawn,
                                                                             engine::Vector2 minBound,
                                                                             engine::Vector2 maxBound) {
    if (IsNonMovable(enemyToSpawn)) {
        // The middle of the rectangle: bounds (-4, -2) and (6, 2) give (1, 0).
        return CentreOrRing((minBound + maxBound) * 0.5f);
    }
    const engine::Vector2 at = CustomUtilities::RandomizeVector2(minBound, maxBound, GetWorld().Rng());
    return {at.x, at.y, 0.0f};
}

engine::Vector3 EnemiesSpawnSystemDistributionService::CentreOrRing(engine::Vector2 centre) {
    const engine::Vector2 at = NonMovableEnemyOut() ? GetNonMovableRandomSpawnPoint(centre) : centre;
    return {at.x, at.y, 0.0f};
}

bool EnemiesSpawnSystemDistributionService::NonMovableEnemyOut() const {
    const EnemySpawnSystem* const spawner = enemySpawnSystem_.Get();
    return spawner != nullptr &&
           spawner->ContainsSpawnedEnemy(
               {EnemyType::BossChimera, EnemyType::MiniBossHimera, EnemyType::JellyBoss});
}

// Draws random angles on the ring until a small circle at the position touches no prohibited
// layer. The number of tries is bounded, so a crowded ring cannot hold up the spawn.
engine::Vector2 EnemiesSpawnSystemDistributionService::GetNonMovableRandomSpawnPoint(engine::Vector2 target) {
    engine::Random& random = GetWorld().Rng();
    engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    const engine::LayerMask prohibited = physics.Layers().GetMask(distributionConfig_->ProhibitedLayers());
    const auto candidate = [&random, target] {
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Angle 0 gives the target plus (2.5, 0), and a quarter turn gives the target plus (0,
        // 2.5).
        return target + engine::Vector2{std::cos(angle), std::sin(angle)} * RingRadius;
    };
    for (int tried = 0; tried < distributionConfig_->CriticalAmount(); ++tried) {
        const engine::Vector2 at = candidate();
        // Only the count returned is used here; the colliders written to the buffer are not read.
        if (physics.OverlapCircle(at, distributionConfig_->CheckSpawnAvailableRadius(), prohibited,
                                  prohibitedObstaclesCache_) == 0) {
            return at;
        }
    }
    // The boss still appears when every try was blocked, though it may then overlap an obstacle.
    return candidate();
}

engine::Vector2 EnemiesSpawnSystemDistributionService::CentrePosition() const {
    const SpawnPoint* const centre =
        activeLocationConfig_ != nullptr ? activeLocationConfig_->centerSpawnPoint.Get() : nullptr;
    // Without a location config or a live centre point, the world origin stands in for the centre.
    return centre != nullptr ? centre->GetTransform().Position().XY() : engine::Vector2{};
}

} // namespace vexium

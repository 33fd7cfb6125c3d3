#pragma once

#include "core/services/InstantService.h"
#include "core/types/EnemyType.h"
#include "enemies/shared/SpawnPoint.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionConfigSo.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "flow/run/RunContext.h"

#include <array>
#include <memory>
#include <vector>

namespace vexium {

class EnemySpawnSystem;
class LocationConfigSO;

// Where an enemy spawns. Ordinary kinds take a random usable spawn point of the run's location (one
// inside the location's enemy spawn area); the three bosses that stand still in the middle take the
// centre, or a free place on a ring round it when another of them is out or about to be. The same
// choice works inside a rectangle (a boss fence) and places the wave hearts.
class EnemiesSpawnSystemDistributionService : public InstantService {
public:
    // World units between the centre and a ring position.
    static constexpr float RingRadius = 2.5f;
    // Slots of the blocked test's result buffer.
    static constexpr std::size_t ProhibitedObstaclesSlots = 5;

    void SetDistributionConfig(std::shared_ptr<const EnemiesSpawnSystemDistributionConfigSo> config) {
        distributionConfig_ = std::move(config);
    }

    // Once: follows the start of every run.
    void InitializeService() override;
    // Takes the run's spawner, location config, spawn area and usable spawn points.
    void HandleGameplaySessionStarted();

    // A wave spawn's position (z 0). A location without a usable spawn point gives its centre, with
    // an error logged once per run.
    engine::Vector3 GetEnemySpawnPosition(EnemyType enemyToSpawn);
    // A position inside the rectangle (z 0): its middle for a centre-spawning kind (or the ring
    // round it), else a uniform random point, edges included.
    engine::Vector3 GetEnemySpawnPosition(EnemyType enemyToSpawn, engine::Vector2 minBound,
                                          engine::Vector2 maxBound);

    // The kinds that spawn in the middle of the arena.
    static bool IsNonMovable(EnemyType type);

    const std::vector<engine::Ref<SpawnPoint>>& SpawnPoints() const { return spawnPoints_; }

    // The run in progress, whose location and spawner it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    engine::Vector3 CentreOrRing(engine::Vector2 centre);
    // The first of at most CriticalAmount random ring positions round `target` on which nothing
    // prohibited lies; when all are blocked, one more drawn untested.
    engine::Vector2 GetNonMovableRandomSpawnPoint(engine::Vector2 target);
    bool NonMovableEnemyOut() const;
    engine::Vector2 CentrePosition() const;

    std::shared_ptr<const EnemiesSpawnSystemDistributionConfigSo> distributionConfig_ =
        std::make_shared<const EnemiesSpawnSystemDistributionConfigSo>();
    engine::Ref<EnemySpawnSystem> enemySpawnSystem_;
    std::shared_ptr<LocationConfigSO> activeLocationConfig_;
    engine::Ref<engine::Collider2D> spawnAreaCollider_;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints_;
    bool initialized_ = false;
    bool noSpawnPointReported_ = false;
    std::array<engine::Collider2D*, ProhibitedObstaclesSlots> prohibitedObstaclesCache_{};
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

#pragma once

#include "core/services/InstantService.h"
#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

class BossFenceEnemiesService;
class BossFenceService;
class EnemySpawnSystem;
class EnemiesSpawnSystemDistributionService;

// Puts a wave entry's spawn mark where its enemy is to appear: inside the boss fence for a fenced
// boss or mini-boss (putting the fence up first when none stands), else where the spawn
// distribution chooses.
class EnemySpawnService : public InstantService {
public:
    // Once: fetches the spawn distribution (installed before it) and follows every run's start.
    void InitializeService() override;
    // Takes the run's spawner.
    void HandleGameplaySessionStarted();

    // Places the entry's mark at once, in one step; nothing before a run has started.
    void SpawnEnemyMark(std::shared_ptr<const EnemyConfig> enemyConfig,
                        std::shared_ptr<const LocationEnemiesParamsModifiers> paramsModifiers);

    // The run in progress, whose spawner it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<EnemiesSpawnSystemDistributionService> enemiesSpawnSystemDistributionService_;
    engine::Ref<BossFenceService> bossFenceService_;
    engine::Ref<BossFenceEnemiesService> bossFenceEnemiesService_;
    engine::Ref<EnemySpawnSystem> enemySpawnSystem_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

#pragma once

#include "core/services/InstantService.h"
#include "core/types/EnemyType.h"
#include "enemies/bosses/BossFenceConfigSo.h"
#include "enemies/shared/EnemyConfig.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <map>
#include <memory>

namespace vexium {

class BossFenceService;
class EnemyDiedEvent;
class EnemySpawnSystem;

// Decides which spawns are fenced and counts the fenced enemies alive; the fence comes down when
// the last of them has died. An enemy is counted and uncounted under its spawn entry's kind, so a
// magnet kind made from another kind's template is the same kind both ways.
class BossFenceEnemiesService : public InstantService {
public:
    void SetConfig(std::shared_ptr<const BossFenceConfigSo> bossFenceConfig) {
        if (bossFenceConfig) {
            bossFenceConfig_ = std::move(bossFenceConfig);
        }
    }

    // Once: fetches the fence service and follows the runs and the deaths.
    void InitializeService() override;
    void HandleGameplaySessionStarted();
    void HandleGameplaySessionFinished();
    void HandleEnemyDied(const EnemyDiedEvent& e);

    // The entry's kind is a boss (when bosses are fenced) or a mini-boss (when mini-bosses are)
    // with a fence size.
    bool InFenceSpawnPossible(const EnemyConfig& enemyConfig) const;
    void AddFenceEnemy(EnemyType enemyToAdd);
    // False when no enemy of the kind is counted.
    bool RemoveFenceEnemy(EnemyType enemyToRemove);

    int EnemiesInFenceAmount() const { return enemiesInFenceAmount_; }
    int EnemiesInFence(EnemyType kind) const;

    // The run in progress, whose spawner it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const BossFenceConfigSo> bossFenceConfig_ = std::make_shared<const BossFenceConfigSo>();
    std::map<EnemyType, int> enemiesInFenceDict_;
    engine::Ref<BossFenceService> bossFenceService_;
    engine::Ref<EnemySpawnSystem> enemySpawnSystem_;
    int enemiesInFenceAmount_ = 0;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

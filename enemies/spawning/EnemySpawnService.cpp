/*
 * Chooses where a wave entry's mark goes and passes the entry on to the current run's spawner.
 * InitializeService fetches the other services once and subscribes to session starts; each start
 * then reads the spawner afresh from the run context, so one service can serve run after run.
 */
#include "enemies/spawning/EnemySpawnService.h"

#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/bosses/BossFenceEnemiesService.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnSystem.h"

#include <utility>

namespace vexium {

void EnemySpawnService::InitializeService() {
    // A second call would register the listener again.
    if (initialized_) {
        return;
    }
    enemiesSpawnSystemDistributionService_ =
        ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
    bossFenceService_ = ServicesContainer::GetService<BossFenceService>();
    bossFenceEnemiesService_ = ServicesContainer::GetService<BossFenceEnemiesService>();
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemySpawnService::HandleGameplaySessionStarted));
    initialized_ = true;
}

// Builds the same action as the registration did, so that the event no longer reaches this object
// once it is destroyed.
void EnemySpawnService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemySpawnService::HandleGameplaySessionStarted));
}

void EnemySpawnService::HandleGameplaySessionStarted() {
    // With no run context the reference is emptied, and SpawnEnemyMark then does nothing.
    enemySpawnSystem_ = run_ ? run_->spawner : nullptr;
}

void EnemySpawnService::SpawnEnemyMark(
    std::shared_ptr<const EnemyConfig> enemyConfig,
    std::shared_ptr<const LocationEnemiesParamsModifiers> paramsModifiers) {
    EnemySpawnSystem* const spawner = enemySpawnSystem_.Get();
    EnemiesSpawnSystemDistributionService* const distribution = enemiesSpawnSystemDistributionService_.Get();
    // Tested before the fence is touched, so a call that cannot place a mark does not raise a
    // fence or clear the map either.
    if (spawner == nullptr || distribution == nullptr || enemyConfig == nullptr) {
        return;
    }
    BossFenceService* const fences = bossFenceService_.Get();
    BossFenceEnemiesService* const fenced = bossFenceEnemiesService_.Get();
    engine::Vector3 position;
    if (fences != nullptr && fenced != nullptr && fenced->InFenceSpawnPossible(*enemyConfig)) {
        // A fenced boss or mini-boss: the fence goes up round the hero (unless one stands), the
        // map is cleared of ordinary enemies when it does, and the boss appears inside it.
        const bool spawned = fences->SpawnBossFence(enemyConfig->type);
        // Done whether or not a new fence went up, so a boss that joins a standing fence is
        // registered too.
        fenced->AddFenceEnemy(enemyConfig->type);
        if (spawned) {
            spawner->ClearEnemiesOnMap(false);
        }
        position = fences->GetInFenceSpawnPosition(enemyConfig->type);
    } else {
        position = distribution->GetEnemySpawnPosition(enemyConfig->type);
    }
    spawner->SpawnEnemyMark(std::move(enemyConfig), std::move(paramsModifiers), position);
}

} // namespace vexium

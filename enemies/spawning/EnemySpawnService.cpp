#include "enemies/spawning/EnemySpawnService.h"

#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "flow/GameManager.h"

#include <utility>

namespace vexium {

void EnemySpawnService::InitializeService() {
    if (initialized_) {
        return;
    }
    enemiesSpawnSystemDistributionService_ =
        ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemySpawnService::HandleGameplaySessionStarted));
    initialized_ = true;
}

void EnemySpawnService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &EnemySpawnService::HandleGameplaySessionStarted));
}

void EnemySpawnService::HandleGameplaySessionStarted() {
    gameManager_ = GameManager::I();
    enemySpawnSystem_ = gameManager_ ? gameManager_->GetEnemySpawnSystem() : nullptr;
}

void EnemySpawnService::SpawnEnemyMark(
    std::shared_ptr<const EnemyConfig> enemyConfig,
    std::shared_ptr<const LocationEnemiesParamsModifiers> paramsModifiers) {
    EnemySpawnSystem* const spawner = enemySpawnSystem_.Get();
    EnemiesSpawnSystemDistributionService* const distribution = enemiesSpawnSystemDistributionService_.Get();
    if (spawner == nullptr || distribution == nullptr || enemyConfig == nullptr) {
        return;
    }
    // Fenced bosses and mini-bosses take their place inside their arena's fence once the fence
    // exists; until then every kind is placed by the spawn distribution.
    const engine::Vector3 position = distribution->GetEnemySpawnPosition(enemyConfig->type);
    spawner->SpawnEnemyMark(std::move(enemyConfig), std::move(paramsModifiers), position);
}

} // namespace vexium

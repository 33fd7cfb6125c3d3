#include "enemies/spawning/EnemySpawnSystem.h"

#include "enemies/spawning/LocationController.h"
#include "flow/GameManager.h"
#include "hero/GameplayStatsController.h"

namespace vexium {

void EnemySpawnSystem::OnEnable() {
    GameManager::GameStartEvent.AddListener(this, &EnemySpawnSystem::GameManager_OnGameStartEvent);
    GameManager::GameFinishedEvent.AddListener(this, &EnemySpawnSystem::GameManager_OnGameFinishedEvent);
}

void EnemySpawnSystem::OnDisable() {
    GameManager::GameStartEvent.RemoveListener(this, &EnemySpawnSystem::GameManager_OnGameStartEvent);
    GameManager::GameFinishedEvent.RemoveListener(this, &EnemySpawnSystem::GameManager_OnGameFinishedEvent);
}

void EnemySpawnSystem::GameManager_OnGameStartEvent() {
    const GameManager* const manager = GameManager::I();
    const LocationController* const location = manager != nullptr ? manager->ActiveLocation() : nullptr;
    locationConfig_ = location != nullptr ? location->locationConfig : nullptr;
    const GameplayStatsController* const stats = GetComponent<GameplayStatsController>();
    maxEnemiesOnScreenMultiplier_ = stats != nullptr ? stats->enemiesOnScreen : 0.0f;
    gameOver_ = false;
}

void EnemySpawnSystem::GameManager_OnGameFinishedEvent() {
    gameOver_ = true;
}

} // namespace vexium

#pragma once

#include "core/events/MulticastEvent.h"
#include "enemies/spawning/LocationConfigSO.h"
#include "engine/core/Component.h"

#include <memory>

namespace vexium {

// The wave spawner on the game manager's object. At every run start it takes the active location's
// config and the run's enemies-on-screen modifier (read once: later picks do not move the cap); at
// every run end it marks the run over. The waves themselves are not played yet.
class EnemySpawnSystem : public engine::Component {
public:
    // Wave number from 1 and the number of waves played; raised at each wave's start.
    static inline MulticastEvent<int, int> CurrentWaveEvent;

    void GameManager_OnGameStartEvent();
    void GameManager_OnGameFinishedEvent();

    const std::shared_ptr<LocationConfigSO>& LocationConfig() const { return locationConfig_; }
    float MaxEnemiesOnScreenMultiplier() const { return maxEnemiesOnScreenMultiplier_; }
    bool GameOver() const { return gameOver_; }

    static void ResetForTests() { CurrentWaveEvent = {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<LocationConfigSO> locationConfig_;
    float maxEnemiesOnScreenMultiplier_ = 0.0f;
    bool gameOver_ = false;
};

} // namespace vexium

#pragma once

#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/ScenesControlService.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace vexium {

class EndGameUI;
class GameplayStatsController;
class TutorialStagesController;

// The overlay of a live run: the kill and coin counters, and either the wave counter or the Treasure
// Hunter countdown. It keeps the run clock that the end-of-run screen shows as the run time, opens
// the end-of-run screen when the run is lost or won (stopping time for it) and closes it when the
// hero is revived, and switches the gameplay scene's tutorial stages on whenever the gameplay scene
// becomes the active scene. Everything happens in its event handlers.
//
// The countdown runs in game time and stands still while time is stopped; the run clock runs in real
// time, also while the game is paused. The counters refresh a tenth of a second of game time after
// each kill or coin pickup.
class GameplayUI : public engine::Component {
public:
    static constexpr int TreasureHunterSeconds = 180;
    // The countdown pulses red from here on.
    static constexpr int TintFromSeconds = 15;
    static constexpr double CounterRefreshDelay = 0.1;

    // Scene set-up; every reference is wired in the scene.
    struct SceneObjects {
        engine::Ref<TutorialStagesController> tutorialStagesController;
        engine::Ref<engine::Text> killsText;
        engine::Ref<engine::Text> coinsText;
        engine::Ref<engine::GameObject> pauseMenu;
        engine::Ref<EndGameUI> endGameUI;
        std::shared_ptr<EventEnemyDied> enemyDied;
        std::shared_ptr<EventGainCoins> gainCoins;
        // The gameplay scene.
        std::shared_ptr<const SceneSo> attachedActiveScene;
        engine::Ref<engine::GameObject> timerObject;
        engine::Ref<engine::Text> timerText;
        engine::Ref<engine::GameObject> waveObject;
        engine::Ref<engine::Text> waveText;
        // Seconds a Treasure Hunter run gets when its hero is revived after its time ran out; the
        // revived run would otherwise have no time limit.
        int treasureHunterReviveSeconds = 30;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The run clock's text, the run time the end-of-run screen shows.
    const std::string& RunTime() const { return time_; }
    // The countdown's text.
    const std::string& Timer() const { return timer_; }
    // Whether the tutorial stages are switched on.
    bool IsUIActive() const { return isUIActive_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStart();
    void OnGameFinished();
    void OnPlayerLose();
    void OnPlayerWin();
    void OnPlayerRevived();
    void OnPlayerQuit();
    void OnCurrentWave(int current, int total);
    void OnEnemyDied(const void* sender, const EventEnemyDiedConfig& config);
    void OnGainCoins(const void* sender, int coins);
    void OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene);

    void UpdateEnemyKills();
    void UpdateCoins();
    void OpenEndScreen(bool isWin);
    void StartCountdown(int seconds);
    GameplayStatsController* Stats();

    engine::Routine RunClock();
    engine::Routine TreasureHunterCountdown(int seconds);

    SceneObjects scene_;
    engine::Ref<ScenesControlService> scenesControlService_;
    engine::Ref<GameplayStatsController> statsController_;
    engine::RoutineHandle timeRoutine_;
    std::string time_;
    bool isUIActive_ = false;
    engine::RoutineHandle timerRoutine_;
    std::string timer_;
};

} // namespace vexium

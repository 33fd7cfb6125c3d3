/*
 * Turns run events into HUD changes. While enabled, the component listens to the game manager, the
 * wave spawner, the kill and coin channels and the scene service, and its handlers write texts,
 * show or hide objects and start or stop two routines. One routine keeps the run clock in time_;
 * the other counts a Treasure Hunter run down and ends it through GameManager::HeroLose. Kill and
 * coin totals live in the stats controller, from which the counters are redrawn. The two routine
 * handles also serve as state: a revive reads them to decide whether a new countdown is due.
 */
#include "hud/GameplayUI.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/services/ServicesContainer.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "flow/GameManager.h"
#include "flow/playback/TimeController.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunLifecycle.h"
#include "hud/ClockText.h"
#include "hud/EndGameUI.h"
#include "online/platform/KCustomAnalytics.h"
#include "tutorial/TutorialStagesController.h"

#include <cmath>
#include <string>

namespace vexium {

void GameplayUI::Start() {
    if (GameManager* const manager = GameManager::I()) {
        statsController_ = manager->GetComponent<GameplayStatsController>();
    }
}

// Repeats the lookup in Start while the reference is empty, so a handler that runs before Start,
// or before the manager exists, can still find the controller. The result may be null, and callers
// that read through it check first.
GameplayStatsController* GameplayUI::Stats() {
    if (!statsController_) {
        Start();
    }
    return statsController_.Get();
}

// Each listener added here has its matching removal in OnDisable; a new subscription needs both,
// or the event would keep calling a disabled component.
void GameplayUI::OnEnable() {
    SetShown(scene_.pauseMenu, false);
    GameManager::GameStartEvent().AddListener(this, &GameplayUI::OnGameStart);
    GameManager::GameFinishedEvent().AddListener(this, &GameplayUI::OnGameFinished);
    GameManager::PlayerWinEvent().AddListener(this, &GameplayUI::OnPlayerWin);
    GameManager::PlayerLoseEvent().AddListener(this, &GameplayUI::OnPlayerLose);
    GameManager::PlayerQuitEvent().AddListener(this, &GameplayUI::OnPlayerQuit);
    GameManager::PlayerRevivedEvent().AddListener(this, &GameplayUI::OnPlayerRevived);
    EnemySpawnSystem::CurrentWaveEvent().AddListener(this, &GameplayUI::OnCurrentWave);
    if (scene_.enemyDied) {
        scene_.enemyDied->event.AddListener(this, &GameplayUI::OnEnemyDied);
    }
    if (scene_.gainCoins) {
        scene_.gainCoins->event.AddListener(this, &GameplayUI::OnGainCoins);
    }
    // The service is kept in a member so that OnDisable unsubscribes from the same one.
    scenesControlService_ = ServicesContainer::GetService<ScenesControlService>();
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->ActiveSceneChangedEvent.AddListener(this, &GameplayUI::OnActiveSceneChanged);
    }
}

void GameplayUI::OnDisable() {
    GameManager::GameStartEvent().RemoveListener(this, &GameplayUI::OnGameStart);
    GameManager::GameFinishedEvent().RemoveListener(this, &GameplayUI::OnGameFinished);
    GameManager::PlayerWinEvent().RemoveListener(this, &GameplayUI::OnPlayerWin);
    GameManager::PlayerLoseEvent().RemoveListener(this, &GameplayUI::OnPlayerLose);
    GameManager::PlayerQuitEvent().RemoveListener(this, &GameplayUI::OnPlayerQuit);
    GameManager::PlayerRevivedEvent().RemoveListener(this, &GameplayUI::OnPlayerRevived);
    EnemySpawnSystem::CurrentWaveEvent().RemoveListener(this, &GameplayUI::OnCurrentWave);
    if (scene_.enemyDied) {
        scene_.enemyDied->event.RemoveListener(this, &GameplayUI::OnEnemyDied);
    }
    if (scene_.gainCoins) {
        scene_.gainCoins->event.RemoveListener(this, &GameplayUI::OnGainCoins);
    }
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->ActiveSceneChangedEvent.RemoveListener(this, &GameplayUI::OnActiveSceneChanged);
    }
}

void GameplayUI::OnGameStart() {
    SetShown(scene_.pauseMenu, false);
    if (EndGameUI* const endScreen = scene_.endGameUI.Get()) {
        endScreen->Disable();
    }
    SetText(scene_.killsText, "0");
    SetText(scene_.coinsText, "0");
    // The countdown's tint of the last run does not carry over.
    if (engine::Text* const timer = scene_.timerText.Get()) {
        timer->SetColor(engine::Color::White());
    }
    // Stopped in both modes: a countdown left from an earlier run would go on to call HeroLose in
    // the new one.
    StopRoutine(timerRoutine_);
    timerRoutine_ = {};
    if (RunLifecycle::Current().gameMode == GameMode::TreasureHunter) {
        SetShown(scene_.timerObject, true);
        StartCountdown(TreasureHunterSeconds);
        SetShown(scene_.waveObject, false);
    } else {
        SetShown(scene_.timerObject, false);
        SetShown(scene_.waveObject, true);
    }
    // Two clocks running at once would both write time_.
    StopRoutine(timeRoutine_);
    timeRoutine_ = StartRoutine(RunClock());
}

// Clears both handles but leaves time_ as it is, so the last run time stays readable. With no
// clock running, OnPlayerRevived starts no countdown.
void GameplayUI::OnGameFinished() {
    SetShown(scene_.pauseMenu, false);
    StopRoutine(timerRoutine_);
    StopRoutine(timeRoutine_);
    timerRoutine_ = {};
    timeRoutine_ = {};
}

void GameplayUI::OnPlayerLose() {
    OpenEndScreen(false);
}

void GameplayUI::OnPlayerWin() {
    OpenEndScreen(true);
}

void GameplayUI::OpenEndScreen(bool isWin) {
    // The counters' refreshes wait for game time, which the end of the run is about to stop: the
    // last kill's would never come, and the HUD would show one kill fewer than the plaque.
    UpdateEnemyKills();
    UpdateCoins();
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(true);
    }
    if (EndGameUI* const endScreen = scene_.endGameUI.Get()) {
        endScreen->Enable(isWin, time_, Stats());
    }
    KCustomAnalytics::LocationFinished();
}

void GameplayUI::OnPlayerRevived() {
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(false);
    }
    if (EndGameUI* const endScreen = scene_.endGameUI.Get()) {
        endScreen->Disable();
    }
    // A Treasure Hunter hero revived after the time ran out gets a new, short countdown.
    if (RunLifecycle::Current().gameMode == GameMode::TreasureHunter && IsRoutineRunning(timeRoutine_) &&
        !IsRoutineRunning(timerRoutine_)) {
        // Reached only when the countdown has ended by itself while the run clock still runs. A
        // hero who fell with time left keeps the old countdown.
        StartCountdown(scene_.treasureHunterReviveSeconds);
    }
}

// Quitting reports the end of the location but, unlike a win or loss, opens no end screen.
void GameplayUI::OnPlayerQuit() {
    KCustomAnalytics::LocationFinished();
}

void GameplayUI::OnCurrentWave(int current, int total) {
    SetText(scene_.waveText, std::to_string(current) + "/" + std::to_string(total));
}

void GameplayUI::OnEnemyDied(const void* /*sender*/, const EventEnemyDiedConfig& /*config*/) {
    Invoke([this] { UpdateEnemyKills(); }, CounterRefreshDelay);
}

// The refresh is queued before the coins are added, yet shows them, because it reads the total
// only when the delay has passed.
void GameplayUI::OnGainCoins(const void* /*sender*/, int coins) {
    Invoke([this] { UpdateCoins(); }, CounterRefreshDelay);
    if (GameplayStatsController* const stats = Stats()) {
        stats->coins += coins;
    }
}

void GameplayUI::UpdateEnemyKills() {
    if (const GameplayStatsController* const stats = Stats()) {
        SetText(scene_.killsText, std::to_string(stats->enemiesKilled));
    }
}

void GameplayUI::UpdateCoins() {
    if (const GameplayStatsController* const stats = Stats()) {
        SetText(scene_.coinsText, std::to_string(stats->coins));
    }
}

void GameplayUI::OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene) {
    TutorialStagesController* const stages = scene_.tutorialStagesController.Get();
    // The null check keeps a null scene from matching an attachedActiveScene that was not set.
    if (scene != nullptr && scene == scene_.attachedActiveScene) {
        if (!isUIActive_) {
            if (stages != nullptr) {
                stages->GetGameObject().SetActive(true);
                stages->Activate();
            }
            // Set even without a stage controller; it makes a repeated announcement of the same
            // scene do nothing, so Activate runs once per switch-on.
            isUIActive_ = true;
        }
        return;
    }
    if (isUIActive_) {
        if (stages != nullptr) {
            stages->GetGameObject().SetActive(false);
        }
        isUIActive_ = false;
    }
}

// Replaces any countdown in progress, so that only one writes the timer text and can end the run.
void GameplayUI::StartCountdown(int seconds) {
    StopRoutine(timerRoutine_);
    timerRoutine_ = StartRoutine(TreasureHunterCountdown(seconds));
}

// Has no end of its own and runs until StopRoutine. It counts before it waits, so the first text
// is for 1 and the text after three waits is for 4.
engine::Routine GameplayUI::RunClock() {
    int elapsed = 0;
    while (true) {
        ++elapsed;
        time_ = ClockText(elapsed);
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

// Counts before it waits: given 180, it first shows 179 and reaches 0 after 179 waits.
engine::Routine GameplayUI::TreasureHunterCountdown(int seconds) {
    int remaining = seconds;
    while (true) {
        --remaining;
        timer_ = ClockText(remaining);
        SetText(scene_.timerText, timer_);
        if (remaining <= TintFromSeconds) {
            // A triangle wave between white and half red, once a second of game time.
            double whole = 0.0;
            const float r = static_cast<float>(std::modf(GetWorld().Time().Time(), &whole));
            // The value p is 0 at r = 0 and peaks at 0.5 when r = 0.5, which gives green and blue
            // of 0.5; r = 0.25 and r = 0.75 both give 0.75.
            const float p = 0.5f - std::fabs(r - 0.5f);
            if (engine::Text* const timer = scene_.timerText.Get()) {
                timer->SetColor({1.0f, 1.0f - p, 1.0f - p, 1.0f});
            }
        }
        // Tested after the text is set, so zero is written before the run is lost. Returning ends
        // the routine, which is how OnPlayerRevived knows that the time ran out.
        if (remaining <= 0) {
            GameManager::HeroLose();
            co_return;
        }
        co_await engine::WaitForSeconds(1.0);
    }
}

} // namespace vexium

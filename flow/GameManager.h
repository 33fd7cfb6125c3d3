#pragma once

#include "core/events/MulticastEvent.h"
#include "core/scenes/ScenesControlService.h"
#include "core/services/SingletonComponent.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/locations/LocationsDataService.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"
#include "flow/run/RunContext.h"
#include "flow/run/RunLifecycle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

class EnemySpawnSystem;
class GameplayStatsController;
class HeroController;
class LocationController;
class Weapon;

// Runs one run from start to finish; the single-instance component of the gameplay scene. It starts
// a run in a game mode, counts it, creates the hero and sets up the location, reacts to death,
// time-out, victory and revive with fixed real-time delays, and at the end collects the run's gains
// from the run loot ledger, clears the run's objects and hands the result to the menu. Each phase is
// announced through the six run lifecycle events.
//
// A run ends once. Its end starts with the first of death, time-out and win; whatever comes after
// that in the same run does not start a second end (one end screen, one pause), with one exception:
// a win that comes while the hero is dying or dead is kept, and plays out if the hero is revived.
// Clearing the scene stops any end still under way, and the run is no longer live in the menu.
class GameManager : public SingletonComponent<GameManager> {
public:
    // The run lifecycle events of the current game instance (RunLifecycle, which the parts below
    // the run's flow use); listeners run synchronously in subscription order.
    static MulticastEvent<>& GameStartEvent() { return RunLifecycle::Current().GameStartEvent; }
    static MulticastEvent<>& GameFinishedEvent() { return RunLifecycle::Current().GameFinishedEvent; }
    static MulticastEvent<>& PlayerLoseEvent() { return RunLifecycle::Current().PlayerLoseEvent; }
    static MulticastEvent<>& PlayerWinEvent() { return RunLifecycle::Current().PlayerWinEvent; }
    static MulticastEvent<>& PlayerQuitEvent() { return RunLifecycle::Current().PlayerQuitEvent; }
    static MulticastEvent<>& PlayerRevivedEvent() { return RunLifecycle::Current().PlayerRevivedEvent; }

    // Seconds of real time.
    static constexpr double RecordNewRunDelay = 2.0;
    static constexpr double DieDelaySeconds = 2.0;
    static constexpr double WinCollectDelay = 4.0;
    static constexpr double WinAnnounceDelay = 1.5;

    // Starts a run in that mode.
    void PrepareGame(GameMode gm);
    // The hero's health reached zero; the reason is not used.
    static void HeroDied(std::string_view dBy);
    // The Treasure Hunter timer ran out.
    static void HeroLose();
    // The last wave or last boss was beaten; acts once per run.
    static void PlayerWon();
    // The hero was revived after the revive offer.
    static void PlayerRevived();
    // Ends the run and returns to the menu. A quit run gains nothing.
    void ClearScene(bool isQuit, bool isPiggy, bool doubleCoins);

    // Whether the run is live (not dying, winning, over or cleared).
    static bool GetGameStatus() { return RunLifecycle::Current().gameStatus; }
    static bool HasPlayerWon() { return RunLifecycle::Current().hasPlayerWon; }

    EnemySpawnSystem* GetEnemySpawnSystem() const { return enemySpawnSystem_.Get(); }
    // The live hero of the current run, or nullptr.
    HeroController* Hero() const { return hero_.Get(); }
    // The hero's main-hand weapon of the current run, or nullptr.
    Weapon* HeroWeapon() const { return heroWeapon_.Get(); }
    // The location of the current run, or nullptr.
    LocationController* ActiveLocation() const { return activeLocation_.Get(); }
    // The parent of the run's spawned objects, or nullptr.
    engine::GameObject* SpawnTransformObj() const { return scene_.spawnTransformObj.Get(); }
    // The current run has been counted.
    bool IsSubmittedPlayRun() const { return isSubmittedPlayRun_; }

    // Scene set-up.
    struct SceneObjects {
        engine::Ref<GameplayStatsController> gameplayStatsController;
        engine::Ref<EnemySpawnSystem> enemySpawnSystem;
        // The follow camera, which also keeps the confining border.
        engine::Ref<engine::FollowCamera> virtualCamera;
        engine::Prefab heroTemplate;
        // The location roots; the index is the location index of the player's records.
        std::vector<engine::Ref<engine::GameObject>> locations;
        engine::Ref<engine::GameObject> locationTreasureHunter;
        engine::Ref<engine::GameObject> joystick;
        engine::Ref<engine::GameObject> cardShop;
        engine::Ref<engine::GameObject> gameplay;
        engine::Ref<engine::GameObject> textOnScreen;
        // Its direct children are made inactive when a run is cleared.
        engine::Ref<engine::GameObject> spawnTransformObj;
        // The win's sweep: every droppable still lying in the location flies to the hero (the run
        // rewards' collector, which sits above the run's flow).
        std::function<void()> collectAllDroppables;
        // What the run's templates and services read of the run: the manager fills in the hero,
        // its weapon and movement and the location for each run, and the spawner, the run's
        // numbers and the spawn parent when it wakes. A manager given none makes its own.
        std::shared_ptr<RunContext> run;
    };
    void SetSceneObjects(SceneObjects objects);
    // The context the run's parts read.
    const std::shared_ptr<RunContext>& Run() const { return scene_.run; }

protected:
    GameManager& GetCurrentInstance() override { return *this; }
    // Fetches the services and hides every location.
    void Awake() override;

private:
    // Where the current run stands.
    enum class RunPhase { None, Live, Dying, Lost, Winning, Won };

    engine::Routine RecordNewRun();
    engine::Routine DieDelay(bool playDeath);
    engine::Routine WonDelay();

    void OnHeroDied();
    void OnHeroLose();
    void OnPlayerWon();
    void OnPlayerRevived();
    // The dead hero's body: weapons hidden, death played when asked, collider off.
    void StopHero(bool playDeath);
    void StartDying(bool playDeath);
    void StopEndRoutines();
    void SetUpCameraRig();
    // Hands the scene's parts of the run (the spawner, the run's numbers, the spawn parent) to the
    // run context, making one when the scene gives none.
    void ShareSceneWithRun();
    // The place the run is played in, for the log: the active location's title or the arena.
    std::string RunPlaceName(GameMode gm) const;
    void DeactivateLocations();

    SceneObjects scene_;
    engine::Ref<HeroController> hero_;
    engine::Ref<Weapon> heroWeapon_;
    engine::Ref<LocationController> activeLocation_;
    engine::Ref<EnemySpawnSystem> enemySpawnSystem_;
    engine::Ref<ScenesControlService> scenesControlService_;
    engine::Ref<AuthSaveLoadService> authSaveLoadService_;
    engine::Ref<LocationsDataService> locationsDataService_;
    engine::RoutineHandle runStartRecordRoutine_;
    engine::RoutineHandle dieDelayRoutine_;
    engine::RoutineHandle wonDelayRoutine_;
    bool isSubmittedPlayRun_ = false;
    bool playerWonProcessStarted_ = false;
    // A win that came while the hero was dying or dead.
    bool winPendingRevive_ = false;
    RunPhase phase_ = RunPhase::None;
    // The hero's body collider, remembered when it is switched off.
    engine::Ref<engine::CircleCollider2D> heroCollider_;
};

} // namespace vexium

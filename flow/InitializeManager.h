#pragma once

#include "core/services/ServicesInstaller.h"
#include "core/services/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "flow/GameSceneSO.h"
#include "flow/InitializeManagerConfigSo.h"
#include "flow/Timeout.h"
#include "online/FirebaseDependencies.h"

#include <memory>
#include <string_view>
#include <utility>

namespace engine {
class World;
}

namespace vexium {

// The start-up component of the boot scene. It runs once per process and takes the game from a
// cold start to the home screen or, for a new player, to the intro narrative and then the first
// run: it applies the device and engine settings, loads every local progress file, installs the
// services, waits for the online start-up (never longer than the start-up time-out), and loads the
// gameplay and menu scenes, which stay loaded from then on.
//
// Two things differ from a plain reading of the steps, both so that no player is harmed:
// - A player counts as new only when nothing shows otherwise. A tutorial step of 1 or less read
//   from the tutorial file means a new player (or one who left during the first run) and every
//   record is reset; but when there was no readable tutorial file while the other records hold
//   progress (runs played, experience, a location won), the player is a returning one whose
//   tutorial file was lost: nothing is reset, the tutorial counts as finished (step 5.1, written
//   so the next launch agrees) and the menu opens.
// - A service whose initialisation throws is logged and skipped, and the installation goes on with
//   the next one; any other failure of the installation is logged too, and the start-up still goes
//   on to open the game instead of leaving the loading screen up for ever.
class InitializeManager : public SingletonComponent<InitializeManager> {
public:
    // Preference key of the first launch's time, written once.
    static constexpr std::string_view FirstLaunchKey = "fsd_pp_cc";

    // The synchronous first half of the start-up: settings, loading screen, data load, failure
    // hooks; then the second half starts and runs by itself.
    void InitializeGame();
    // The screen never sleeps, vertical sync is off, multi-touch is off, the tween engine is sized
    // for 3750 tweens and 1500 sequences, and the target frame rate is 60.
    void PrepareGameplaySetup();
    // The asynchronous second half: services, the online wait, the scenes, then PrepareGame().
    engine::Task<void> PrepareGame(Timeout timeout);
    // Installs every service through the boot scene's installer, with a token never cancelled.
    engine::Task<void> InstallServices();
    // The stop-loading flag, or all three sign-in and cloud steps done.
    bool ServicesInitialized() const;
    // The handler of the online start-up's failure events: the game goes on with local data.
    void OnFailure();
    // The hand-over: the menu for a returning player, the reset and the narrative for a new one.
    void PrepareGame();
    // Leaves the loading screen for the menu.
    void StartMenu();
    // Called by the intro narrative at its end: starts the first run.
    void NarrativeFinished();
    // For scene bindings.
    void ChangeEventSystemStatus(bool isActive);

    // The start-up log line: "### {message} - {game clock in seconds}".
    static void Log(const engine::World& world, std::string_view msg);

    // True from InitializeGame until the menu opens or the narrative ends.
    bool IsLoading() const { return isLoading_; }
    // Set by OnFailure; never cleared.
    bool StopLoading() const { return stopLoading_; }

    // Scene set-up.
    void SetInitializeManagerConfig(std::shared_ptr<const InitializeManagerConfigSo> config) {
        initializeManagerConfig_ = std::move(config);
    }
    void SetLoadingCanvas(engine::GameObject& canvas) { loadingCanvas_ = canvas; }
    void SetInitCamera(engine::GameObject& camera) { initCamera_ = camera; }
    void SetLoadingText(engine::Text& text) { loadingText_ = text; }
    void SetNarrativeCanvas(engine::GameObject& canvas) { narrativeCanvas_ = canvas; }
    void SetFpsCanvas(engine::GameObject& canvas) { fpsCanvas_ = canvas; }
    void SetBootEventSystem(engine::GameObject& eventSystem) { bootEventSystem_ = eventSystem; }
    void SetGameplayScene(std::shared_ptr<const GameSceneSO> scene) { gameplayScene_ = std::move(scene); }
    void SetMenuScene(std::shared_ptr<const GameSceneSO> scene) { menuScene_ = std::move(scene); }
    void SetServicesInstaller(ServicesInstaller& installer) { servicesInstaller_ = installer; }
    void SetFirebaseDependencies(FirebaseDependencies& dependencies) { firebaseDependencies_ = dependencies; }

protected:
    InitializeManager& GetCurrentInstance() override { return *this; }
    // Writes the first-launch key on the very first launch, then InitializeGame().
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingTextRoutine();
    void SubscribeToOnlineFailures();
    void UnsubscribeFromOnlineFailures();
    // No readable tutorial file, yet the other records show the player has played.
    bool IsReturningPlayerWithoutTutorialRecord() const;
    void ResetEveryProgressRecord();

    std::shared_ptr<const InitializeManagerConfigSo> initializeManagerConfig_;
    engine::Ref<engine::GameObject> loadingCanvas_;
    engine::Ref<engine::GameObject> initCamera_;
    engine::Ref<engine::Text> loadingText_;
    engine::Ref<engine::GameObject> narrativeCanvas_;
    engine::Ref<engine::GameObject> fpsCanvas_;
    engine::Ref<engine::GameObject> bootEventSystem_;
    std::shared_ptr<const GameSceneSO> gameplayScene_;
    std::shared_ptr<const GameSceneSO> menuScene_;
    engine::Ref<ServicesInstaller> servicesInstaller_;
    engine::Ref<FirebaseDependencies> firebaseDependencies_;
    bool isLoading_ = false;
    bool stopLoading_ = false;
    engine::RoutineHandle loadingTextRoutine_;
};

} // namespace vexium

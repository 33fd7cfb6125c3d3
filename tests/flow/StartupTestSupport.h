#pragma once

// Helpers for the tests of the start-up: a game session that boots the way the executable does,
// on a data folder that outlives it, so a later session is a restart of the game.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/hub/AuthConnectionProvider.h"
#include "data/hub/DataController.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/platform/DateTime.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/FirebaseAuthFlow.h"
#include "online/FirebaseDependencies.h"
#include "online/FirestoreLocalData.h"
#include "online/NotificationManager.h"
#include "online/SocialLogin.h"
#include "online/platform/KPlatformAnalytics.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "popups/Narrative.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace startup_test {

inline const engine::DateTime kLaunchTime(2024, 3, 5, 12, 0, 0);

// A returning player's launch in a world not stepped yet: the tutorial saved as reached
// `tutorialStage`, the game installed, and frames of 1/60 s stepped until its start-up is over, then
// five more. The config assets the game's scenes share.
inline std::shared_ptr<const vexium::GameAssets> LaunchReturningPlayer(engine::World& world,
                                                                       int tutorialStage = 5) {
    vexium::TutorialPhraseSave phrase;
    phrase.tutorialPhrase = tutorialStage;
    phrase.tutorialSubPhrase = 1;
    vexium::SaveLoadService::SaveInformation(world, phrase,
                                             vexium::TutorialPhraseService::TutorialPhraseSavePath);
    std::shared_ptr<const vexium::GameAssets> assets = vexium::InstallGame(world);
    for (int frame = 0; frame < 1200; ++frame) {
        world.Step(1.0 / 60.0);
        if (frame > 0 && vexium::InitializeManager::I() != nullptr &&
            !vexium::InitializeManager::I()->IsLoading()) {
            break;
        }
    }
    world.StepFrames(5);
    return assets;
}

// One launch of the game on a data folder: a new process, with the game installed into its world
// and nothing stepped yet (tests may change the boot scene before the first frame).
class GameSession {
public:
    explicit GameSession(const std::filesystem::path& dataRoot,
                         engine::NetworkReachability network = save_test::kOffline,
                         engine::DateTime now = kLaunchTime,
                         std::shared_ptr<engine::FileFaults> fileFaults = nullptr) {
        engine::WorldSettings settings;
        settings.dataRoot = dataRoot;
        settings.fileFaults = std::move(fileFaults);
        world_ = std::make_unique<engine::World>(settings);
        world_->Net().SetReachability(network);
        world_->Clock().SetFixed(now);
        assets_ = vexium::InstallGame(*world_);
    }
    ~GameSession() { world_.reset(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return *world_; }
    // The config assets the game's scenes share.
    const vexium::GameAssets& Assets() const { return *assets_; }

    // Steps frames of 1/60 s until the condition holds or `seconds` of real time have passed;
    // whether it held.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        const double end = world_->Time().UnscaledTime() + seconds;
        while (!condition()) {
            if (world_->Time().UnscaledTime() >= end) {
                return false;
            }
            world_->Step(1.0 / 60.0);
        }
        return true;
    }

    vexium::InitializeManager& Manager() { return *vexium::InitializeManager::I(); }
    // The start-up is over: the menu is open or the first run has started.
    // (The start-up begins in the first frame.)
    bool StartupOver() {
        return world_->Time().FrameCount() > 0 && vexium::InitializeManager::I() != nullptr &&
               !Manager().IsLoading();
    }
    // A new player's intro story is played through, its advance button pressed every frame.
    bool BootUntilStartupOver(double seconds = 15.0) {
        return StepUntil(
            [this] {
                PressNarrativeNext();
                return StartupOver();
            },
            seconds);
    }
    // Presses the intro story's advance button while the story is shown.
    void PressNarrativeNext() {
        if (!Shown("NarrativeCanvas")) {
            return;
        }
        if (vexium::Narrative* const narrative = world_->FindObjectOfType<vexium::Narrative>()) {
            narrative->NextStep();
        }
    }
    // Whether the object of that name is active in the hierarchy.
    bool Shown(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string ActiveSceneName() const { return world_->Scenes().ActiveScene().name; }

private:
    vexium::GameInstance game_; // the new process's services, bus and singletons
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<const vexium::GameAssets> assets_;
};

} // namespace startup_test

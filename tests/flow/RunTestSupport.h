#pragma once

// Helpers for the tests of a run: the game booted the way the executable boots it, for a returning
// player whose tutorial is over, so the menu opens and runs are started by the test.

#include "core/events/ListenerToken.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "rewards/DroppableRepartisationController.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace run_test {

// The run lifecycle events as they are raised, by name.
class LifecycleJournal {
public:
    LifecycleJournal() {
        Follow(vexium::GameManager::GameStartEvent(), "start");
        Follow(vexium::GameManager::GameFinishedEvent(), "finished");
        Follow(vexium::GameManager::PlayerLoseEvent(), "lose");
        Follow(vexium::GameManager::PlayerWinEvent(), "win");
        Follow(vexium::GameManager::PlayerQuitEvent(), "quit");
        Follow(vexium::GameManager::PlayerRevivedEvent(), "revived");
    }
    ~LifecycleJournal() {
        for (vexium::MulticastEvent<>* const event : followed_) {
            event->RemoveListener(token_);
        }
    }
    LifecycleJournal(const LifecycleJournal&) = delete;
    LifecycleJournal& operator=(const LifecycleJournal&) = delete;

    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    void Follow(vexium::MulticastEvent<>& event, std::string name) {
        event.AddListener(token_, [this, name = std::move(name)] { entries_.push_back(name); });
        followed_.push_back(&event);
    }

    vexium::ListenerToken token_;
    std::vector<vexium::MulticastEvent<>*> followed_;
    std::vector<std::string> entries_;
};

// A booted game with the menu open, on its own data folder.
class RunSession {
public:
    explicit RunSession(const std::filesystem::path& dataRoot,
                        engine::NetworkReachability network = save_test::kOffline,
                        std::shared_ptr<engine::FileFaults> fileFaults = nullptr)
        : session_(dataRoot, network, startup_test::kLaunchTime, std::move(fileFaults)) {
        vexium::TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        vexium::SaveLoadService::SaveInformation(session_.World(), finished,
                                                 vexium::TutorialPhraseService::TutorialPhraseSavePath);
        booted_ = session_.BootUntilStartupOver();
    }

    bool Booted() const { return booted_; }
    engine::World& World() { return session_.World(); }
    startup_test::GameSession& Session() { return session_; }

    vexium::GameManager& Manager() { return *vexium::GameManager::I(); }

    // Whether the location plays its waves in the runs a test starts.
    enum class Waves { Off, On };
    // Whether the runs started from now on have their scripted reward bursts.
    bool rewardBursts = false;

    // As the home screen does after spending the energy. Unless asked, the run's location sends no
    // waves and the run has no scripted reward bursts (no scatter of orbs at the start, no burst at a
    // boss's death), so whatever a test counts (kills, deaths, health, loot) is its own doing.
    void StartRun(vexium::GameMode mode = vexium::GameMode::Common, Waves waves = Waves::Off) {
        if (vexium::EnemySpawnSystem* const spawner = Manager().GetEnemySpawnSystem()) {
            spawner->SetEnabled(waves == Waves::On);
        }
        for (vexium::DroppableRepartisationController* const bursts :
             World().FindObjectsOfType<vexium::DroppableRepartisationController>(true)) {
            bursts->SetEnabled(rewardBursts);
        }
        vexium::MenuManager::I()->DisableMenu();
        Manager().PrepareGame(mode);
    }

    // Frames of 1/60 s for that long in real time.
    void Advance(double seconds) {
        const double end = World().Time().UnscaledTime() + seconds;
        while (World().Time().UnscaledTime() + 1e-9 < end) {
            World().Step(1.0 / 60.0);
        }
    }

    // Raises the account level to `level` (from level 1).
    void SetAccountLevel(int level) {
        vexium::PlayerExperienceService* const experience =
            vexium::ServicesContainer::GetService<vexium::PlayerExperienceService>();
        while (experience->CurrentLevel() < level) {
            experience->AddPlayerLevel();
        }
    }

    int Coins() const { return vexium::DataController::I()->Progress().CurrentCoinsAmount; }
    int Vexiums() const { return vexium::DataController::I()->Progress().CurrentVexiumsAmount; }
    int RunsPlayed() const { return vexium::DataController::I()->Progress().TotalRunsPerformed; }
    vexium::LocationsDataService& Locations() {
        return *vexium::ServicesContainer::GetService<vexium::LocationsDataService>();
    }

private:
    startup_test::GameSession session_;
    bool booted_ = false;
};

} // namespace run_test

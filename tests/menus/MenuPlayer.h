/*
 * Builds an offline world with a fixed clock, puts the data controllers on one object, loads their
 * records in a single call, then starts the account-experience service and registers it. Tests
 * reach the hub, store and evolve records through static instances, and energy and experience
 * through pointers kept from construction. The level and frame helpers then bring the player and
 * the world to the state a test needs.
 */
#pragma once

// A player for the menu's tests: a world on a data folder of its own whose player-data owners and
// account-experience service are loaded, with helpers to shape the records.

#include "core/SaveTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/hub/EconomySO.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"

#include <memory>
#include <optional>

namespace menu_test {

inline const engine::DateTime kNow(2024, 3, 5, 12, 0, 0);

class MenuPlayer {
public:
    MenuPlayer() : session_(folder_.Path(), save_test::kOffline) {
        World().Clock().SetFixed(kNow);
        engine::GameObject& owners = World().CreateGameObject("PlayerData");
        vexium::DataController& hub = owners.AddComponent<vexium::DataController>();
        // Load gives an optional. When it is empty the hub goes on without an economy set here.
        if (std::optional<vexium::EconomySO> economy = vexium::EconomySO::Load(World().Assets())) {
            hub.SetEconomySO(std::make_shared<const vexium::EconomySO>(*economy));
        }
        owners.AddComponent<vexium::AugmentsDataController>();
        energy_ = &owners.AddComponent<vexium::EnergyDataController>();
        owners.AddComponent<vexium::WeaponDataController>();
        owners.AddComponent<vexium::StoreDataController>();
        owners.AddComponent<vexium::EvolveDataController>();
        owners.AddComponent<vexium::DailyWeeklyTasksDataController>();
        owners.AddComponent<vexium::MonthlyLoginDataController>();
        // A static call made once all the controllers exist. One added after this line would miss
        // the load.
        vexium::DataController::LoadDataSync();
        experience_ = &owners.AddComponent<vexium::PlayerExperienceService>();
        experience_->InitializeService();
        vexium::ServicesContainer::AddService(*experience_);
    }
    // The raw pointers below lead into this object's own session, so a copy would point into
    // another player's world.
    MenuPlayer(const MenuPlayer&) = delete;
    MenuPlayer& operator=(const MenuPlayer&) = delete;
    ~MenuPlayer() = default;

    engine::World& World() { return session_.World(); }
    vexium::DataController& Hub() { return *vexium::DataController::I(); }
    vexium::StoreDataController& Store() { return *vexium::StoreDataController::I(); }
    vexium::EvolveDataController& Evolve() { return *vexium::EvolveDataController::I(); }
    vexium::EnergyDataController& Energy() { return *energy_; }
    vexium::PlayerExperienceService& Experience() { return *experience_; }

    void SetLevel(int level) {
        // Levels move one step at a time through the service. From level 1, a target of 4 takes
        // three calls, and a target equal to the current level takes none.
        while (experience_->CurrentLevel() < level) {
            experience_->AddPlayerLevel();
        }
        while (experience_->CurrentLevel() > level) {
            experience_->ReduceLevel();
        }
    }

    // Steps the world by `frames` frames of 1/60 s of real time.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            World().Step(1.0 / 60.0);
        }
    }

private:
    // Declared before the session, so it is built first and destroyed last: the folder outlives
    // the session that uses its path.
    save_test::TempFolder folder_;
    save_test::Session session_;
    vexium::EnergyDataController* energy_ = nullptr;
    vexium::PlayerExperienceService* experience_ = nullptr;
};

} // namespace menu_test

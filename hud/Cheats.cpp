/*
 * Runs the cheat panel: its buttons change the player's saved progress, currencies and test
 * switches by calling the data owners and services directly. Owners are reached through their
 * static accessor and services through the container, and a call whose target is absent is
 * skipped. The panel keeps no game values itself; the two switch labels are read back from the
 * hub. Handlers that take a bool add when it is true and take away when it is false.
 */
#include "hud/Cheats.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "hero/ChangeAugmentTestStateEvent.h"
#include "online/FirestoreLocalData.h"
#include "tutorial/TutorialPhraseService.h"

#include <string>

namespace vexium {

namespace {

// The owner type is named by the caller and the action type deduced. The action runs before this
// returns, and not at all when the owner does not exist.
template <class Owner, class Action> void WithOwner(Action action) {
    if (Owner* const owner = Owner::I()) {
        action(*owner);
    }
}

// Same pattern as WithOwner, for objects registered in the services container instead of those
// with a static accessor.
template <class Service, class Action> void WithService(Action action) {
    if (Service* const service = ServicesContainer::GetService<Service>()) {
        action(*service);
    }
}

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

} // namespace

void Cheats::Click() const {
    WithOwner<AudioManager>([](AudioManager& audio) { audio.ClickFX(); });
}

void Cheats::RefreshSwitchLabels() {
    const DataController* const hub = DataController::I();
    // The label shows the hub's own state rather than a local copy; without a hub both switches
    // read OFF.
    godModeText_ = std::string("God Mode: ") + OnOff(hub != nullptr && hub->GetGodModeStatus());
    skipToBossText_ = std::string("Skip to Boss: ") + OnOff(hub != nullptr && hub->GetSkipToBossStatus());
}

void Cheats::Show() {
    Click();
    GetGameObject().SetActive(true);
    if (engine::ScrollRect* const scroll = scrollRect_.Get()) {
        // Each opening resets the scroll position, wherever the list was left.
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // The switches may have changed while the panel was hidden, so the labels are rebuilt on each
    // opening.
    RefreshSwitchLabels();
}

void Cheats::Hide() {
    Click();
    GetGameObject().SetActive(false);
}

bool Cheats::IsShown() const {
    // Also false when a parent object is inactive, even if the panel itself was switched on by
    // Show.
    return GetGameObject().ActiveInHierarchy();
}

void Cheats::ToggleGodMode() {
    WithOwner<DataController>([](DataController& hub) { hub.ToggleGodMode(); });
    // Runs after the toggle so that the label picks up the new value.
    RefreshSwitchLabels();
}

void Cheats::ToggleSkipToBoss() {
    WithOwner<DataController>([](DataController& hub) { hub.ToggleSkipToBoss(); });
    RefreshSwitchLabels();
}

// Wipes progress in stages: the user's Firestore data, then the preferences, then each data owner,
// then the tutorial's save file. An owner or service that is absent is passed over and the rest
// still reset.
void Cheats::ResetData() {
    engine::World& world = GetWorld();
    FirestoreLocalData::DeleteUserDataFromFirestore();
    // The preferences are cleared and saved before the owners reset, so whatever an owner writes
    // there during its reset is not wiped again.
    world.Prefs().DeleteAll();
    world.Prefs().Save();
    WithOwner<AugmentsDataController>([](AugmentsDataController& owner) { owner.ResetData(); });
    WithOwner<WeaponDataController>([](WeaponDataController& owner) { owner.ResetData(); });
    WithOwner<DataController>([](DataController& owner) { owner.ResetData(); });
    WithOwner<EnergyDataController>([](EnergyDataController& owner) { owner.ResetData(); });
    WithOwner<StoreDataController>([](StoreDataController& owner) { owner.ResetData(); });
    WithOwner<EvolveDataController>([](EvolveDataController& owner) { owner.ResetData(); });
    WithOwner<DailyWeeklyTasksDataController>(
        [](DailyWeeklyTasksDataController& owner) { owner.ResetData(); });
    WithOwner<MonthlyLoginDataController>([](MonthlyLoginDataController& owner) { owner.ResetData(); });
    WithService<PlayerExperienceService>(
        [](PlayerExperienceService& experience) { experience.ResetProgress(); });
    // The tutorial's progress is a file in the world's data store, which clearing the preferences
    // does not touch, so it is removed separately and only if present.
    const std::string tutorialFile(TutorialPhraseService::TutorialPhraseSavePath);
    if (world.Data().Exists(tutorialFile)) {
        world.Data().Remove(tutorialFile);
    }
}

void Cheats::SkipTutorial() {
    WithService<TutorialPhraseService>(
        [](TutorialPhraseService& tutorial) { tutorial.UpdateTutorialPhrase(10, 1); });
}

void Cheats::ChangeAugmentsTestState(bool isActive) {
    // Only announces the change; the panel neither stores the test state nor knows who listens.
    PubSubService::Publish(ChangeAugmentTestStateEvent(isActive));
}

void Cheats::UpdatePlayerLevel(bool e) {
    Click();
    // The flag is captured by value and picks the direction inside the action, so the service is
    // looked up in one place for both cases. The other add-or-take handlers follow the same shape.
    WithService<PlayerExperienceService>([e](PlayerExperienceService& experience) {
        if (e) {
            experience.AddPlayerLevel();
        } else {
            experience.ReduceLevel();
        }
    });
}

void Cheats::UpdateEnergy(bool e) {
    Click();
    WithOwner<EnergyDataController>([e](EnergyDataController& energy) {
        if (e) {
            // Adding and using have separate constants here, so one press each way need not cancel
            // out, unlike the gem, coin and key handlers, which use one amount for both.
            energy.AddEnergy(kEnergyAdded, false);
        } else {
            energy.UseEnergy(kEnergyUsed);
        }
    });
}

void Cheats::UpdateLocation() {
    Click();
    // Goes through the service's win submission instead of setting a location number, and offers
    // no step back.
    WithService<LocationsDataService>([](LocationsDataService& locations) { locations.SubmitLocationWin(); });
}

void Cheats::UpdateGems(bool e) {
    Click();
    WithOwner<DataController>([e](DataController& hub) {
        if (e) {
            hub.GemsRewarded(kGems, false);
        } else {
            // The balance is not checked here; whether there is enough to spend is left to the
            // hub.
            hub.GemsSpend(kGems);
        }
    });
}

void Cheats::UpdateVexiums(bool e) {
    Click();
    WithOwner<DataController>([e](DataController& hub) {
        if (e) {
            hub.VexiumsRewarded(kVexiums, false);
        } else {
            hub.VexiumsSpend(kVexiums);
        }
    });
}

void Cheats::UpdateCoins(bool e) {
    Click();
    WithOwner<DataController>([e](DataController& hub) {
        if (e) {
            hub.CoinsRewarded(kCoins, false);
        } else {
            hub.CoinsSpend(kCoins);
        }
    });
}

void Cheats::UpdateLabKeys(bool e) {
    Click();
    WithOwner<StoreDataController>([e](StoreDataController& store) {
        if (e) {
            store.LabKeysRewarded(kKeys, false);
        } else {
            // Lab keys and secret keys share one amount, so changing kKeys affects both handlers.
            store.LabKeysSpend(kKeys);
        }
    });
}

void Cheats::UpdateSecretKeys(bool e) {
    Click();
    WithOwner<StoreDataController>([e](StoreDataController& store) {
        if (e) {
            store.SecretKeysRewarded(kKeys, false);
        } else {
            store.SecretKeysSpend(kKeys);
        }
    });
}

void Cheats::UnlockAllWeapons() {
    WithOwner<WeaponDataController>([](WeaponDataController& weapons) {
        // Walks the enum's name table, so a weapon type is reached only if it has an entry there.
        // A new enum value without one would be left out without any error.
        for (const EnumNameEntry<WeaponType>& weapon : EnumNames<WeaponType>::entries) {
            weapons.WeaponEvolvedByLevel(weapon.value, 1, false);
        }
    });
}

void Cheats::AddAllShards(bool e) {
    Click();
    for (const EnumNameEntry<AugmentType>& augment : EnumNames<AugmentType>::entries) {
        // Each augment goes through EvolveAugment, so each one also gets its own log line.
        EvolveAugment(augment.value, e, kShards);
    }
    WithOwner<WeaponDataController>([](WeaponDataController& weapons) {
        for (const EnumNameEntry<WeaponType>& weapon : EnumNames<WeaponType>::entries) {
            weapons.AddWeaponShard(weapon.value, kShards, false);
        }
    });
}

// Changes one augment's shards and logs the outcome. The sign carries the direction: amount 5 with
// e false is passed on as -5, so callers give a positive amount.
void Cheats::EvolveAugment(AugmentType type, bool e, int amount) {
    Click();
    AugmentsDataController* const augments = AugmentsDataController::I();
    // Without a controller the right side is not evaluated, and the log reports False just as for
    // a refused change.
    const bool result = augments != nullptr && augments->AddAugmentShard(type, e ? amount : -amount, false);
    // The number stands in for a type that has no entry in the name table; a matching entry
    // replaces it below.
    std::string name = std::to_string(static_cast<int>(type));
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        if (entry.value == type) {
            name = std::string(entry.name);
        }
    }
    engine::Log::Info("Add shard on " + name + ": " + (result ? "True" : "False"));
}

} // namespace vexium

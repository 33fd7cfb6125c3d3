/*
 * Creates the fatality objects under one parent and keeps their augments in a map by type.
 * InitializeFatalities resolves the services, spawns the starting fatalities, then registers for
 * two events: one asks for the current types, the other adds a fatality during the run. Starting
 * and later fatalities alike go through Spawn, which creates the object, finds its augment,
 * initializes it, files it in the map and publishes the new list of types. Activation is not done
 * here; OnNewFatalitySpawnEvent tells its listeners that a type has joined.
 */
#include "powers/fatalities/FatalitiesSpawnControl.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/fatalities/ActiveFatalitiesCollectionChangedEvent.h"
#include "powers/fatalities/FatalitiesControlService.h"
#include "powers/fatalities/GetActiveFatalitiesCollectionEvent.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "rewards/AddActiveFatalityEvent.h"

#include <algorithm>

namespace vexium {

namespace {

// The test mode counts from 0 up to and including this value, so it has to name the highest
// enumerator: a type numbered above it would not be spawned there.
constexpr int kLastFatalityType = static_cast<int>(FatalityType::Resistance);

} // namespace

void FatalitiesSpawnControl::InitializeFatalities() {
    if (initialized_) {
        return;
    }
    augmentsGameConnectionsService_ = ServicesContainer::GetService<AugmentsGameConnectionsService>();
    fatalitiesSpawnService_ = ServicesContainer::GetService<FatalitiesSpawnService>();
    fatalitiesControlService_ = ServicesContainer::GetService<FatalitiesControlService>();
    // Either switch is enough: the flag stored on this component, or the connections service when
    // there is one.
    const bool testMode =
        testMode_ || (augmentsGameConnectionsService_ && augmentsGameConnectionsService_->TestModeActive());
    if (testMode) {
        TestSpawn();
    } else {
        NormalSpawn();
    }
    // Registered after the first spawns, so the starting fatalities do not pass through
    // HandleSpawnFatality and raise no OnNewFatalitySpawnEvent.
    PubSubService::RegisterListener<GetActiveFatalitiesCollectionEvent>(
        this, &FatalitiesSpawnControl::HandleGetActiveFatalities);
    PubSubService::RegisterListener<AddActiveFatalityEvent>(this,
                                                            &FatalitiesSpawnControl::HandleSpawnFatality);
    initialized_ = true;
}

void FatalitiesSpawnControl::OnDestroy() {
    PubSubService::UnregisterListener<GetActiveFatalitiesCollectionEvent>(
        this, &FatalitiesSpawnControl::HandleGetActiveFatalities);
    PubSubService::UnregisterListener<AddActiveFatalityEvent>(this,
                                                              &FatalitiesSpawnControl::HandleSpawnFatality);
}

void FatalitiesSpawnControl::NormalSpawn() {
    ClearFatalities();
    if (const FatalitiesControlService* const service = fatalitiesControlService_.Get()) {
        // A copy: spawning publishes, and nothing may change the list under the walk.
        const std::vector<FatalityType> granted = service->ActiveFatalities();
        for (const FatalityType type : granted) {
            Spawn(type);
        }
    }
}

void FatalitiesSpawnControl::TestSpawn() {
    for (int type = 0; type <= kLastFatalityType; ++type) {
        Spawn(static_cast<FatalityType>(type));
    }
    // Done after the loop, so the service receives the types that really got into the map and not
    // the whole range. With those in its set, a recipe completed later does not grant them a
    // second time.
    if (FatalitiesControlService* const service = fatalitiesControlService_.Get()) {
        service->AddActiveFatalities(KeysCollection());
    }
}

void FatalitiesSpawnControl::Spawn(FatalityType type) {
    FatalitiesSpawnService* const service = fatalitiesSpawnService_.Get();
    engine::GameObject* const parent = fatalitiesParent_.Get();
    if (service == nullptr || parent == nullptr) {
        return;
    }
    engine::GameObject* const copy = service->SpawnFatality(type, parent->GetTransform());
    const AugmentSpawnProvider* const provider =
        copy != nullptr ? copy->GetComponent<AugmentSpawnProvider>() : nullptr;
    IAugment* const fatality = provider != nullptr ? provider->AttachedAugment() : nullptr;
    if (fatality == nullptr) {
        return;
    }
    // A fatality has no level: its strength is its own tuning and the hero's weapon.
    fatality->InitializeAugment();
    // Initialized before it is filed and announced, so a listener that looks the fatality up by
    // type finds it ready.
    fatalitiesDict_.Put(type, *fatality);
    // Sent after each addition and not once at the end: starting from an empty map, three
    // different types spawned in turn give lists of one, two and three types.
    PubSubService::Publish(ActiveFatalitiesCollectionChangedEvent(KeysCollection()));
}

void FatalitiesSpawnControl::HandleSpawnFatality(const AddActiveFatalityEvent& e) {
    const FatalityType type = e.AddedFatality();
    const FatalitiesSpawnService* const service = fatalitiesSpawnService_.Get();
    // A type the spawn service does not hold, or one already in the map, is ignored, so a repeated
    // event creates no second object.
    if (service == nullptr || !service->ContainsFatality(type) || ContainsAugment(type)) {
        return;
    }
    Spawn(type);
    // Spawn returns nothing and may stop early, for example when the parent is gone, so the map is
    // asked whether the fatality really joined.
    if (ContainsAugment(type)) {
        engine::Log::Info("Fatalities: " + EnumExtensions::NameOf(type) + " joins the run");
    }
    RaiseOnNewFatalitySpawn(type);
}

void FatalitiesSpawnControl::HandleGetActiveFatalities(const GetActiveFatalitiesCollectionEvent& e) {
    // Calling an empty std::function would throw, so an event without a callback is passed over.
    if (e.GetActivatedFatalitiesAction()) {
        e.GetActivatedFatalitiesAction()(KeysCollection());
    }
}

void FatalitiesSpawnControl::ClearFatalities() {
    DestroyChildren(fatalitiesParent_);
    fatalitiesDict_.Clear();
}

bool FatalitiesSpawnControl::ContainsAugment(FatalityType key) const {
    return fatalitiesDict_.Contains(key);
}

std::vector<FatalityType> FatalitiesSpawnControl::KeysCollection() const {
    return fatalitiesDict_.Keys();
}

IAugment* FatalitiesSpawnControl::Fatality(FatalityType key) const {
    return fatalitiesDict_.Find(key);
}

} // namespace vexium

/*
 * Creates the run's augments and keeps the map that AugmentsControl works from. Start-up and add
 * requests both end in Spawn, which has the service create a power, sets it up, applies its level,
 * stores it under its type and publishes the new list of types. Once the first augments exist, the
 * control listens for requests to add one or to report the list. InitializeAugments must come
 * first, as it fetches the service that Spawn relies on.
 */
#include "powers/augments/AugmentsSpawnControl.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "powers/augments/ActiveAugmentsCollectionChangedEvent.h"
#include "powers/augments/AugmentSpawnService.h"

#include <algorithm>

namespace vexium {

namespace {

// Test mode levels are drawn from 1 to this, both included.
constexpr int kTestModeHighestLevel = 5;
// The test loop casts each value from 0 up to this one, so a type numbered above Shield would be
// left out; a value without a template yields no power and is skipped by Spawn.
constexpr int kLastAugmentType = static_cast<int>(AugmentType::Shield);

} // namespace

void AugmentsSpawnControl::InitializeAugments() {
    if (initialized_) {
        return;
    }
    augmentsGameConnectionsService_ = ServicesContainer::GetService<AugmentsGameConnectionsService>();
    augmentSpawnService_ = ServicesContainer::GetService<AugmentSpawnService>();
    if (const WeaponDataController* const weapons = WeaponDataController::I()) {
        equippedWeapon_ = weapons->GetEquippedWeapon();
    }
    const bool testMode =
        testMode_ || (augmentsGameConnectionsService_ && augmentsGameConnectionsService_->TestModeActive());
    if (testMode) {
        TestSpawn();
    } else {
        NormalSpawn();
    }
    PubSubService::RegisterListener<AddActiveAugmentEvent>(this, &AugmentsSpawnControl::HandleSpawnAugment);
    PubSubService::RegisterListener<GetActiveAugmentsCollectionEvent>(
        this, &AugmentsSpawnControl::HandleGetActiveAugments);
    initialized_ = true;
}

void AugmentsSpawnControl::OnDestroy() {
    PubSubService::UnregisterListener<AddActiveAugmentEvent>(this, &AugmentsSpawnControl::HandleSpawnAugment);
    PubSubService::UnregisterListener<GetActiveAugmentsCollectionEvent>(
        this, &AugmentsSpawnControl::HandleGetActiveAugments);
}

void AugmentsSpawnControl::NormalSpawn() {
    ClearAugments();
    for (const AugmentType slot : equippedWeapon_.AugmentSlots) {
        SpawnFromData(slot);
    }
}

void AugmentsSpawnControl::TestSpawn() {
    for (int type = 0; type <= kLastAugmentType; ++type) {
        // The upper bound of Range is exclusive, hence the + 1: Range(1, 6) gives 1 to 5.
        Spawn(static_cast<AugmentType>(type), GetWorld().Rng().Range(1, kTestModeHighestLevel + 1));
    }
}

void AugmentsSpawnControl::SpawnFromData(AugmentType type) {
    const AugmentsDataController* const augments = AugmentsDataController::I();
    const int level = augments != nullptr ? augments->GetAugmentByType(type).Level : 0;
    // A stored level of 0, or no data controller at all, becomes 1, while a level of 3 stays 3.
    // Without this, Spawn would turn level 0 away.
    Spawn(type, std::max(level, 1));
}

void AugmentsSpawnControl::Spawn(AugmentType type, int level) {
    AugmentSpawnService* const service = augmentSpawnService_.Get();
    engine::GameObject* const parent = augmentsParent_.Get();
    if (level <= 0 || service == nullptr || parent == nullptr) {
        return;
    }
    IAugment* const augment = service->SpawnAugment(type, parent->GetTransform());
    if (augment == nullptr) {
        return;
    }
    augment->InitializeAugment();
    augment->UpdateAugment(level, false);
    augmentsDict_.Put(type, *augment);
    // Sent once per augment: two different slots at start-up give a list of one type, then a list
    // of two.
    PubSubService::Publish(ActiveAugmentsCollectionChangedEvent(KeysCollection()));
}

void AugmentsSpawnControl::HandleSpawnAugment(const AddActiveAugmentEvent& e) {
    const AugmentType type = e.AugmentTypeToAdd();
    const AugmentSpawnService* const service = augmentSpawnService_.Get();
    // An augment already in the run is left as it is, without a new copy or level.
    if (ContainsAugment(type) || service == nullptr || !service->ContainsAugment(type)) {
        return;
    }
    SpawnFromData(type);
    // Lets AugmentsControl activate the newcomer; start-up spawns raise no such event, because its
    // Initialize activates them.
    OnNewAugmentSpawnedEvent.Invoke(type);
}

void AugmentsSpawnControl::ClearAugments() {
    // Deactivation is not done here, so AugmentsControl deactivates the powers before it calls
    // this.
    DestroyChildren(augmentsParent_);
    augmentsDict_.Clear();
}

bool AugmentsSpawnControl::ContainsAugment(AugmentType key) const {
    return augmentsDict_.Contains(key);
}

std::vector<AugmentType> AugmentsSpawnControl::KeysCollection() const {
    return augmentsDict_.Keys();
}

IAugment* AugmentsSpawnControl::Augment(AugmentType key) const {
    return augmentsDict_.Find(key);
}

void AugmentsSpawnControl::HandleGetActiveAugments(const GetActiveAugmentsCollectionEvent& e) {
    if (e.GetActivatedAugmentsAction()) {
        e.GetActivatedAugmentsAction()(KeysCollection());
    }
}

} // namespace vexium

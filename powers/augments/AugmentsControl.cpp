/*
 * Drives the run's augments for as long as the hero exists. Initialize activates what the spawn
 * control already holds, listens for newcomers and starts a routine that makes one pass per frame.
 * The map belongs to AugmentsSpawnControl; this class looks powers up by type on each pass and
 * keeps no list of its own.
 */
#include "powers/augments/AugmentsControl.h"

#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/augments/IAugment.h"

#include <vector>

namespace vexium {

void AugmentsControl::Initialize(AugmentsSpawnControl& augmentsSpawnControl) {
    if (initialized_) {
        return;
    }
    augmentsSpawnControl_ = augmentsSpawnControl;
    for (const AugmentType type : augmentsSpawnControl.KeysCollection()) {
        if (IAugment* const augment = augmentsSpawnControl.Augment(type)) {
            augment->ActivateAugment();
        }
    }
    // Added after the loop above, so an augment is activated either there or by the handler.
    augmentsSpawnControl.OnNewAugmentSpawnedEvent.AddListener(this, &AugmentsControl::OnNewAugmentSpawned);
    // Must be true before the routine starts, because its loop runs only while the flag is set.
    initialized_ = true;
    StopRoutine(augmentsUseRoutine_);
    augmentsUseRoutine_ = StartRoutine(UseRoutine());
}

void AugmentsControl::OnNewAugmentSpawned(AugmentType spawnedAugmentType) {
    if (const AugmentsSpawnControl* const spawnControl = augmentsSpawnControl_.Get()) {
        if (IAugment* const augment = spawnControl->Augment(spawnedAugmentType)) {
            augment->ActivateAugment();
        }
    }
}

engine::Routine AugmentsControl::UseRoutine() {
    while (initialized_) {
        CheckAugments();
        co_await engine::NextFrame();
    }
    augmentsUseRoutine_ = {};
}

void AugmentsControl::CheckAugments() {
    const AugmentsSpawnControl* const spawnControl = augmentsSpawnControl_.Get();
    if (spawnControl == nullptr) {
        return;
    }
    // New augments join only from event handlers, never from a power's use, so the keys taken here
    // stay the map's for the whole pass.
    for (const AugmentType type : spawnControl->KeysCollection()) {
        IAugment* const augment = spawnControl->Augment(type);
        if (augment == nullptr || !augment->IsAugmentReady()) {
            continue;
        }
        if (augment->GetAugmentUsageType() != AugmentUsageType::SingleUse) {
            // No completion is awaited, so the callback is empty; a power must test it before
            // calling it, as AugmentBase does.
            augment->UseAugment({});
            continue;
        }
        if (augmentInUse_) {
            continue;
        }
        // Taken before UseAugment, because a power may call back at once, as AugmentBase does: set
        // afterwards, the slot would be filled after its release and hold back later single-use
        // powers.
        augmentInUse_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(augment));
        // The power may call back now or frames later, possibly after the hero is gone.
        const engine::Ref<AugmentsControl> self(*this);
        augment->UseAugment([self](bool) {
            if (AugmentsControl* const control = self.Get()) {
                control->augmentInUse_.Reset();
            }
        });
    }
}

void AugmentsControl::OnDestroy() {
    // The routine stops first, then the powers are deactivated while their objects still exist,
    // and ClearAugments destroys them last.
    StopRoutine(augmentsUseRoutine_);
    AugmentsSpawnControl* const spawnControl = augmentsSpawnControl_.Get();
    if (initialized_ && spawnControl != nullptr) {
        for (const AugmentType type : spawnControl->KeysCollection()) {
            if (IAugment* const augment = spawnControl->Augment(type)) {
                augment->DeactivateAugment();
            }
        }
        spawnControl->ClearAugments();
    }
    initialized_ = false;
    if (spawnControl != nullptr) {
        spawnControl->OnNewAugmentSpawnedEvent.RemoveListener(this, &AugmentsControl::OnNewAugmentSpawned);
    }
}

} // namespace vexium

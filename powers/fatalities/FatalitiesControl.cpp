/*
 * Activates the run's fatalities and uses the ready ones once per frame. Initialize activates
 * those already spawned and listens for new ones, then starts the routine that calls
 * CheckFatalities. Single-use fatalities share one slot, fatalityInUse_, so they run one after
 * another, while the others are used whenever they are ready. OnDestroy deactivates and clears
 * them all.
 */
#include "powers/fatalities/FatalitiesControl.h"

#include "powers/augments/IAugment.h"
#include "powers/fatalities/FatalitiesSpawnControl.h"

#include <vector>

namespace vexium {

void FatalitiesControl::Initialize(FatalitiesSpawnControl& fatalitiesSpawnControl) {
    if (initialized_) {
        return;
    }
    fatalitiesSpawnControl_ = fatalitiesSpawnControl;
    for (const FatalityType type : fatalitiesSpawnControl.KeysCollection()) {
        if (IAugment* const fatality = fatalitiesSpawnControl.Fatality(type)) {
            fatality->ActivateAugment();
        }
    }
    // The loop above covers the fatalities present now, and this listener those that spawn later.
    fatalitiesSpawnControl.OnNewFatalitySpawnEvent.AddListener(this,
                                                               &FatalitiesControl::OnNewFatalitySpawned);
    initialized_ = true;
    StopRoutine(fatalitiesUseRoutine_);
    fatalitiesUseRoutine_ = StartRoutine(UseRoutine());
}

void FatalitiesControl::OnNewFatalitySpawned(FatalityType spawnedFatalityType) {
    if (const FatalitiesSpawnControl* const spawnControl = fatalitiesSpawnControl_.Get()) {
        if (IAugment* const fatality = spawnControl->Fatality(spawnedFatalityType)) {
            fatality->ActivateAugment();
        }
    }
}

engine::Routine FatalitiesControl::UseRoutine() {
    while (initialized_) {
        CheckFatalities();
        co_await engine::NextFrame();
    }
    fatalitiesUseRoutine_ = {};
}

void FatalitiesControl::CheckFatalities() {
    const FatalitiesSpawnControl* const spawnControl = fatalitiesSpawnControl_.Get();
    if (spawnControl == nullptr) {
        return;
    }
    // Fatalities join only from the level-up pick and the lucky case, never from a fatality's use,
    // so the keys taken here stay the map's for the whole pass.
    for (const FatalityType type : spawnControl->KeysCollection()) {
        IAugment* const fatality = spawnControl->Fatality(type);
        if (fatality == nullptr || !fatality->IsAugmentReady()) {
            continue;
        }
        // These do not take the slot, so they go on being used while a single-use fatality runs.
        if (fatality->GetAugmentUsageType() != AugmentUsageType::SingleUse) {
            fatality->UseAugment({});
            continue;
        }
        // With two single-use fatalities ready, the first in key order runs and the second waits
        // for a pass after the first has reported back.
        if (fatalityInUse_) {
            continue;
        }
        // Taken before UseAugment: if the callback ran inside that call, filling the slot
        // afterwards would leave it occupied.
        fatalityInUse_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(fatality));
        // The callback may come after this control is gone, so it checks a ref first.
        const engine::Ref<FatalitiesControl> self(*this);
        fatality->UseAugment([self](bool) {
            if (FatalitiesControl* const control = self.Get()) {
                control->fatalityInUse_.Reset();
            }
        });
    }
}

void FatalitiesControl::OnDestroy() {
    // Stopped first, so no fatality is used once it has been deactivated.
    StopRoutine(fatalitiesUseRoutine_);
    FatalitiesSpawnControl* const spawnControl = fatalitiesSpawnControl_.Get();
    // Without a completed Initialize nothing was activated here, so the fatalities are left as
    // they are.
    if (initialized_ && spawnControl != nullptr) {
        for (const FatalityType type : spawnControl->KeysCollection()) {
            if (IAugment* const fatality = spawnControl->Fatality(type)) {
                fatality->DeactivateAugment();
            }
        }
        // Must follow the loop, which still looks the fatalities up by key.
        spawnControl->ClearFatalities();
    }
    initialized_ = false;
    if (spawnControl != nullptr) {
        spawnControl->OnNewFatalitySpawnEvent.RemoveListener(this, &FatalitiesControl::OnNewFatalitySpawned);
    }
}

} // namespace vexium

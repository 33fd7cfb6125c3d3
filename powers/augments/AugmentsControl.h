#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vexium {

class AugmentsSpawnControl;

// The use loop of the run's augments: activates each augment once (those spawned at the start when
// the loop starts, later ones as they join) and, every frame, fires the ones that report themselves
// ready. Single-use powers fire one at a time: the next may fire only once the one in use has called
// back. When the hero goes, every augment is deactivated before the augment objects are destroyed.
class AugmentsControl : public engine::Component {
public:
    // Once per hero, right after the run's augments were spawned.
    void Initialize(AugmentsSpawnControl& augmentsSpawnControl);
    void OnNewAugmentSpawned(AugmentType spawnedAugmentType);

    // Whether a single-use power has been fired and has not yet called back.
    bool SingleUseSlotTaken() const { return static_cast<bool>(augmentInUse_); }

protected:
    void OnDestroy() override;

private:
    engine::Routine UseRoutine();
    // One pass over the map, in map order.
    void CheckAugments();

    engine::Ref<AugmentsSpawnControl> augmentsSpawnControl_;
    engine::RoutineHandle augmentsUseRoutine_;
    // The power is a component; held by reference so a destroyed one frees nothing it does not own.
    engine::Ref<engine::Component> augmentInUse_;
    bool initialized_ = false;
};

} // namespace vexium

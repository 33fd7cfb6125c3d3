#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "powers/model/FatalityType.h"

namespace vexium {

class FatalitiesSpawnControl;

// The use loop of the run's fatalities, the same as the augments' with a single-use slot of its own:
// activates each fatality once (those spawned at the start when the loop starts, later ones as they
// join) and, every frame, fires the ones that report themselves ready. When the hero goes, every
// fatality is deactivated before the fatality objects are destroyed.
class FatalitiesControl : public engine::Component {
public:
    // Once per hero, right after the run's fatalities were spawned.
    void Initialize(FatalitiesSpawnControl& fatalitiesSpawnControl);
    void OnNewFatalitySpawned(FatalityType spawnedFatalityType);

    // Whether a single-use fatality has been fired and has not yet called back.
    bool SingleUseSlotTaken() const { return static_cast<bool>(fatalityInUse_); }

protected:
    void OnDestroy() override;

private:
    engine::Routine UseRoutine();
    void CheckFatalities();

    engine::Ref<FatalitiesSpawnControl> fatalitiesSpawnControl_;
    engine::RoutineHandle fatalitiesUseRoutine_;
    engine::Ref<engine::Component> fatalityInUse_;
    bool initialized_ = false;
};

} // namespace vexium

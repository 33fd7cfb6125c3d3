#pragma once

#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/AugmentsControl.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/fatalities/FatalitiesControl.h"
#include "powers/fatalities/FatalitiesSpawnControl.h"

namespace vexium {

// The hero's start-up hook for its run powers: once, when the hero is first initialised (after the
// hero's controller and its connection to the powers), it spawns the run's augments and starts
// their use loop, then does the same for the run's fatalities.
class CharacterAugmentsControl : public engine::Component, public ICreatureInitialize {
public:
    void InitializeOnEnable() override;

    // Template set-up.
    void SetAugmentsSpawnControl(AugmentsSpawnControl& spawnControl) { augmentsSpawnControl_ = spawnControl; }
    void SetAugmentsControl(AugmentsControl& augmentsControl) { augmentsControl_ = augmentsControl; }
    void SetFatalitiesSpawnControl(FatalitiesSpawnControl& spawnControl) {
        fatalitiesSpawnControl_ = spawnControl;
    }
    void SetFatalitiesControl(FatalitiesControl& fatalitiesControl) {
        fatalitiesControl_ = fatalitiesControl;
    }

private:
    engine::Ref<AugmentsSpawnControl> augmentsSpawnControl_;
    engine::Ref<AugmentsControl> augmentsControl_;
    engine::Ref<FatalitiesSpawnControl> fatalitiesSpawnControl_;
    engine::Ref<FatalitiesControl> fatalitiesControl_;
    bool initialized_ = false;
};

} // namespace vexium

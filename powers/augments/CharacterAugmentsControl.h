#pragma once

#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/AugmentsSpawnControl.h"

namespace vexium {

// The hero's start-up hook for its run powers: once, when the hero is first initialised (after the
// hero's controller and its connection to the powers), it spawns the run's augments. The use loop
// and the fatalities join it with the powers themselves.
class CharacterAugmentsControl : public engine::Component, public ICreatureInitialize {
public:
    void InitializeOnEnable() override;

    // Template set-up.
    void SetAugmentsSpawnControl(AugmentsSpawnControl& spawnControl) { augmentsSpawnControl_ = spawnControl; }

private:
    engine::Ref<AugmentsSpawnControl> augmentsSpawnControl_;
    bool initialized_ = false;
};

} // namespace vexium

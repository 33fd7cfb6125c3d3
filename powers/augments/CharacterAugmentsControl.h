#pragma once

#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/AugmentsControl.h"
#include "powers/augments/AugmentsSpawnControl.h"

namespace vexium {

// The hero's start-up hook for its run powers: once, when the hero is first initialised (after the
// hero's controller and its connection to the powers), it spawns the run's augments and starts
// their use loop.
class CharacterAugmentsControl : public engine::Component, public ICreatureInitialize {
public:
    void InitializeOnEnable() override;

    // Template set-up.
    void SetAugmentsSpawnControl(AugmentsSpawnControl& spawnControl) { augmentsSpawnControl_ = spawnControl; }
    void SetAugmentsControl(AugmentsControl& augmentsControl) { augmentsControl_ = augmentsControl; }

private:
    engine::Ref<AugmentsSpawnControl> augmentsSpawnControl_;
    engine::Ref<AugmentsControl> augmentsControl_;
    bool initialized_ = false;
};

} // namespace vexium

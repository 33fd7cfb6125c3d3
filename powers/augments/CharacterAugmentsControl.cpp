/*
 * Starts the hero's augments and then its fatalities, each as a spawn step followed by its
 * control.
 */
#include "powers/augments/CharacterAugmentsControl.h"

namespace vexium {

void CharacterAugmentsControl::InitializeOnEnable() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    if (AugmentsSpawnControl* const spawnControl = augmentsSpawnControl_.Get()) {
        // Spawning comes first, because AugmentsControl::Initialize activates what the map holds
        // at that moment.
        spawnControl->InitializeAugments();
        if (AugmentsControl* const augmentsControl = augmentsControl_.Get()) {
            augmentsControl->Initialize(*spawnControl);
        }
    }
    if (FatalitiesSpawnControl* const spawnControl = fatalitiesSpawnControl_.Get()) {
        spawnControl->InitializeFatalities();
        if (FatalitiesControl* const fatalitiesControl = fatalitiesControl_.Get()) {
            fatalitiesControl->Initialize(*spawnControl);
        }
    }
}

} // namespace vexium

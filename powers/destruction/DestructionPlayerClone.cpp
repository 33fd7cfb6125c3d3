/*
 * Passes the hero and the tuning on to the clone's two working parts, the walk and the weapon. The
 * parts must have been set by the template first, and each is set up independently of the other.
 */
#include "powers/destruction/DestructionPlayerClone.h"

#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"
#include "powers/destruction/HeroCloneMovement.h"
#include "powers/destruction/HeroCloneWeaponsController.h"

namespace vexium {

void DestructionPlayerClone::Initialize(HeroController& heroController,
                                        std::shared_ptr<const DestructionFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    HeroMovementController* const heroMovement = heroController.MovementController();
    // A hero without a movement controller leaves the clone standing, but its weapon is still set
    // up below.
    if (HeroCloneMovement* const movement = heroCloneMovement_.Get();
        movement != nullptr && heroMovement != nullptr) {
        movement->Initialize(*heroMovement, config);
    }
    if (HeroCloneWeaponsController* const weapons = heroCloneWeaponsController_.Get()) {
        weapons->Initialize(heroController, config);
    }
    // Set even if a part was absent, so the set-up is not repeated.
    initialized_ = true;
}

} // namespace vexium

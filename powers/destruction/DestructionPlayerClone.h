#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"

#include <memory>

namespace vexium {

class HeroCloneMovement;
class HeroCloneWeaponsController;
class HeroController;

// The root of Destruction's clone: it sets up the clone's walk after the hero and its copy of the
// hero's weapon.
class DestructionPlayerClone : public engine::Component {
public:
    // Template set-up.
    void SetParts(HeroCloneMovement& movement, HeroCloneWeaponsController& weapons) {
        heroCloneMovement_ = movement;
        heroCloneWeaponsController_ = weapons;
    }

    // Once.
    void Initialize(HeroController& heroController,
                    std::shared_ptr<const DestructionFatalityConfigSo> config);

    HeroCloneMovement* Movement() const { return heroCloneMovement_.Get(); }
    HeroCloneWeaponsController* Weapons() const { return heroCloneWeaponsController_.Get(); }

private:
    engine::Ref<HeroCloneMovement> heroCloneMovement_;
    engine::Ref<HeroCloneWeaponsController> heroCloneWeaponsController_;
    bool initialized_ = false;
};

} // namespace vexium

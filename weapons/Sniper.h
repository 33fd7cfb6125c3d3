#pragma once

#include "engine/core/Object.h"
#include "weapons/Weapon.h"

namespace vexium {

class HeroMovementController;

// A slow, long-range firearm whose bullets pass through every enemy on their line. Among bosses and
// mini-bosses it aims only at a boss. Each shot of the hero's own Sniper slows the hero by the
// config's slow while it keeps shooting; the slow is lifted when a scan finds nothing to shoot or
// the weapon is put away (unless something else has changed the hero's speed since).
class Sniper : public Weapon {
protected:
    engine::RoutineHandle Shoot() override;
    void OnDisable() override;
    void FireEvent(engine::Vector3 direction);
    void KnockBackPlayer(engine::Vector3 direction);

private:
    HeroMovementController* MovementController();
    void LiftSlow();

    engine::Ref<HeroMovementController> heroMovementController_;
    bool slowing_ = false;
};

} // namespace vexium

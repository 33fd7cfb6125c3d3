#pragma once

#include "engine/core/Object.h"
#include "flow/run/RunContext.h"
#include "weapons/Weapon.h"

#include <memory>

namespace vexium {

class HeroMovementZone;

// A slow, long-range firearm whose bullets pass through every enemy on their line. Among bosses and
// mini-bosses it aims only at a boss. Each shot of the hero's own Sniper slows the hero by the
// config's slow while it keeps shooting; the slow is lifted when a scan finds nothing to shoot or
// the weapon is put away (unless something else has changed the hero's speed since).
class Sniper : public Weapon {
public:
    // The run in progress, whose hero's movement it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    engine::RoutineHandle Shoot() override;
    void OnDisable() override;
    void FireEvent(engine::Vector3 direction);
    void KnockBackPlayer(engine::Vector3 direction);

private:
    HeroMovementZone* MovementController();
    void LiftSlow();

    engine::Ref<HeroMovementZone> heroMovementController_;
    bool slowing_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

#pragma once

#include "engine/core/Object.h"
#include "flow/run/RunContext.h"
#include "weapons/MeleeWeapon.h"

#include <memory>

namespace vexium {

class HeroMovementZone;

// The whip: three attack animations by default. It slows the hero from the start of an attack until
// the next cycle's scan, so the hero stays slowed while enemies remain in range; every scan first
// lifts the hero's slow, whatever set it.
class LightWhip : public MeleeWeapon {
public:
    static constexpr int kDefaultAttacksAmount = 3;

    // The run in progress, whose hero's movement it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void PlayCue() override;
    void AfterScan() override;
    void BeforeAttack() override;

private:
    engine::Ref<HeroMovementZone> heroMovementController_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

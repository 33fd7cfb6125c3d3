#pragma once

#include "engine/core/Object.h"
#include "weapons/MeleeWeapon.h"

namespace vexium {

class HeroMovementController;

// The whip: three attack animations by default. It slows the hero from the start of an attack until
// the next cycle's scan, so the hero stays slowed while enemies remain in range; every scan first
// lifts the hero's slow, whatever set it.
class LightWhip : public MeleeWeapon {
public:
    static constexpr int kDefaultAttacksAmount = 3;

protected:
    void PlayCue() override;
    void AfterScan() override;
    void BeforeAttack() override;

private:
    engine::Ref<HeroMovementController> heroMovementController_;
};

} // namespace vexium

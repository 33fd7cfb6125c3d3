#pragma once

#include "enemies/bosses/VasiliyGeneralSO.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Routine.h"

#include <memory>

namespace vexium {

// The warning zone on the ground where a boulder will land, shown for the boulder's whole flight.
// It hurts nobody.
class BoulderLandingZone : public EnemyProjectileBase {
public:
    BoulderLandingZone() : EnemyProjectileBase(EnemyProjectileType::BoulderLandingZone) {}

    void ShootProjectile(engine::Vector2 direction) override;

    std::shared_ptr<const VasiliyGeneralSO> vasiliyStats = std::make_shared<const VasiliyGeneralSO>();

private:
    engine::Routine LifeTime();

    engine::RoutineHandle lifeTime_;
};

} // namespace vexium

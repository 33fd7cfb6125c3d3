#pragma once

#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Routine.h"

namespace vexium {

// The mark of where Mass will land: it shows through the wind-up and the jump, then goes back to
// its pool. It hurts nobody.
class MassBossLandingZone : public EnemyProjectileBase {
public:
    static constexpr float LifeSeconds = 1.2f;

    MassBossLandingZone() : EnemyProjectileBase(EnemyProjectileType::MassBoss) {}

    // The direction does not matter: the zone stays where it was put.
    void ShootProjectile(engine::Vector2 direction) override;
    void SpawnZone();

protected:
    void OnDisable() override;

private:
    engine::Routine LifeTime();

    engine::RoutineHandle lifeRoutine_;
};

} // namespace vexium

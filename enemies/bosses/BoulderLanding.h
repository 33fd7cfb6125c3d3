#pragma once

#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Routine.h"

namespace vexium {

// The mark a boulder leaves where it landed. It hurts nobody.
class BoulderLanding : public EnemyProjectileBase {
public:
    // Seconds the mark stays.
    static constexpr float LifeSeconds = 1.3f;

    explicit BoulderLanding(EnemyProjectileType type = EnemyProjectileType::BoulderLanding)
        : EnemyProjectileBase(type) {}

    void ShootProjectile(engine::Vector2 direction) override;

private:
    engine::Routine LifeTime();

    engine::RoutineHandle lifeTime_;
};

} // namespace vexium

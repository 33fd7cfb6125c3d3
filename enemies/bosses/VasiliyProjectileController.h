#pragma once

#include "enemies/bosses/VasiliyGeneralSO.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace vexium {

// A thrown boulder; tag "VasiliyProjectile". It flies in an arc to its landing point and can hurt
// the hero only in the last 0.05 s of its flight; it is gone right after it lands.
class VasiliyProjectileController : public EnemyProjectileBase {
public:
    static constexpr const char* Tag = "VasiliyProjectile";
    // Seconds at the end of the flight during which the boulder can touch the hero.
    static constexpr float HitWindow = 0.05f;

    explicit VasiliyProjectileController(EnemyProjectileType type = EnemyProjectileType::Vasiliy)
        : EnemyProjectileBase(type) {}

    // Template set-up.
    void SetParts(engine::CircleCollider2D& collider) { cc2D_.Reset(&collider); }

    // `direction` is the landing point.
    void ShootProjectile(engine::Vector2 direction) override;
    // Back to its pool (it touched the hero, or its thrower died).
    void RaiseRelease() { RaiseOnReleaseEvent(); }
    // The hero touched it: its damage, and it is released.
    std::optional<HeroHit> HitHero() override;

    std::shared_ptr<const VasiliyGeneralSO> vasiliyStats = std::make_shared<const VasiliyGeneralSO>();

protected:
    void OnDisable() override;

private:
    void LaunchProjectile(engine::Vector2 target);
    engine::Routine LifeTime();

    engine::Ref<engine::CircleCollider2D> cc2D_;
    engine::Tween flight_;
    engine::RoutineHandle lifeTime_;
};

} // namespace vexium

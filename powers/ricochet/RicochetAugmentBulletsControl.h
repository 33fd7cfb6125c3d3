#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "powers/augments/TrackedBullets.h"
#include "powers/ricochet/RicochetAugmentConfigSo.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vexium {

class EnemyDamageable;
class ProjectileController;
class ProjectileReleaseEvent;

// Bounces the hero's bullets that Ricochet controls from the enemy they hit to the nearest other
// enemy roughly ahead. A bullet bounces at most the level's count + 1 times: the first two bounces
// carry the full bounce damage (a share of the bullet's first damage), each later one a little less.
// A bounce that finds no target, or whose damage rounds to nothing, ends the bullet there.
class RicochetAugmentBulletsControl : public engine::Component {
public:
    // The first call keeps the config and starts forgetting bullets as they are released.
    void InitializeControl(std::shared_ptr<const RicochetAugmentConfigSo> config);
    void ChangeRicochetParameters(int maxRicochetTargetsAmount, float ricochetDamageModifier);

    // A bullet just fired: taken under Ricochet's control when bounces are allowed.
    void AddSpawnedProjectile(ProjectileController& projectile);
    // The bullet hit the enemy: the bounce.
    void HandleProjectileDamage(ProjectileController& projectile, const EnemyDamageable& enemy);

    // Bounces left of a bullet that has bounced, or nothing before its first bounce.
    std::optional<int> RicochetsLeft(const ProjectileController& projectile) const;

protected:
    void OnDestroy() override;

private:
    void HandleProjectileRelease(const ProjectileReleaseEvent& e);
    // Sends the bullet on with its bounce damage scaled by the falloff; false when it cannot go on.
    bool Redirect(ProjectileController& projectile, const EnemyDamageable& enemy, float falloff);
    std::optional<engine::Vector2> FindDirection(const ProjectileController& projectile,
                                                 const EnemyDamageable& enemy);
    void EndBullet(ProjectileController& projectile);

    static constexpr std::size_t kTargetsCacheSize = 30;

    std::shared_ptr<const RicochetAugmentConfigSo> ricochetAugmentConfig_;
    TrackedBullets projectilesRicochetsDict_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    std::vector<const EnemyDamageable*> availableEnemiesCache_;
    int maxRicochetTargetsAmount_ = 0;
    float ricochetDamageModifier_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium

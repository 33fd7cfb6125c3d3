#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/TrackedBullets.h"

#include <optional>

namespace vexium {

class EnemyDamageable;
class HeroController;
class ProjectileController;
class ProjectileReleaseEvent;

// Lets the hero's bullets pass through enemies: a bullet with a pierce count of N damages N + 1
// enemies, those after the second as a fake bullet. While Ricochet is in the run (combined mode) a
// bouncing bullet's hits each release a new piercing bullet from the struck enemy along the
// bullet's straight flight, which damages at most N enemies, the one it starts on included.
class PenetrateAugmentBulletsControl : public engine::Component {
public:
    // The first call keeps the hero (whose first weapon fires the released bullets) and starts
    // forgetting bullets as they are released.
    void Initialize(HeroController* heroController);
    void ChangePenetrateParameters(bool useDuplicateBulletMode, int penetrateTargetsAmount,
                                   int penetrateDamage);

    void AddSpawnedProjectile(ProjectileController& projectile, AugmentType outerSpawnBy);
    void HandleProjectileDamage(ProjectileController& projectile, const EnemyDamageable& enemy);

    // The pierce count of a tracked bullet, or nothing.
    std::optional<int> PenetratesLeft(const ProjectileController& projectile) const {
        return projectilesPenetratesDict_.Count(projectile);
    }
    bool UsesDuplicateBulletMode() const { return useDuplicateBulletMode_; }

protected:
    void OnDestroy() override;

private:
    void HandleProjectileRelease(const ProjectileReleaseEvent& e);
    // A hit of a bullet Penetrate counts: fake from now on, and ended once its count runs out.
    void CountHit(ProjectileController& projectile, int count);
    void ReleasePiercingBullet(const ProjectileController& projectile, const EnemyDamageable& enemy);

    TrackedBullets projectilesPenetratesDict_;
    // In combined mode, the piercing bullets Penetrate fired itself (the count is unused).
    TrackedBullets cachedHandledProjectiles_;
    engine::Ref<HeroController> heroController_;
    int penetrateTargetsAmount_ = 0;
    int penetrateDamage_ = 0;
    bool useDuplicateBulletMode_ = false;
    bool initialized_ = false;
};

} // namespace vexium

/*
 * Tracks bullets in flight and decides at a hit whether one flies on, ends or sets off another.
 * projectilesPenetratesDict_ holds the remaining counts in both modes; cachedHandledProjectiles_
 * marks the bullets that combined mode counts, so that their hits use up the count instead of
 * releasing more bullets. In combined mode a piercing bullet must pass through
 * AddSpawnedProjectile before its first hit is handled, and its release clears it from both
 * tables.
 */
#include "powers/penetrate/PenetrateAugmentBulletsControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EnemyDamageable.h"
#include "engine/core/Transform.h"
#include "hero/HeroController.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectileReleaseEvent.h"
#include "weapons/Weapon.h"

namespace vexium {

namespace {

// A piercing bullet lives this long after it next changes course.
constexpr float kPenetrateBulletLifetime = 5.0f;

} // namespace

void PenetrateAugmentBulletsControl::Initialize(HeroController* heroController) {
    // A repeated call ends here, so the listener is registered once and the first hero is kept
    // even if another is passed.
    if (initialized_) {
        return;
    }
    heroController_.Reset(heroController);
    PubSubService::RegisterListener<ProjectileReleaseEvent>(
        this, &PenetrateAugmentBulletsControl::HandleProjectileRelease);
    initialized_ = true;
}

// The listener was registered with this object's address, so it has to be removed before the
// object is gone.
void PenetrateAugmentBulletsControl::OnDestroy() {
    PubSubService::UnregisterListener<ProjectileReleaseEvent>(
        this, &PenetrateAugmentBulletsControl::HandleProjectileRelease);
}

// Applies to counts set from now on: a bullet already tracked keeps its number, and the damage is
// read when the next piercing bullet is released.
void PenetrateAugmentBulletsControl::ChangePenetrateParameters(bool useDuplicateBulletMode,
                                                               int penetrateTargetsAmount,
                                                               int penetrateDamage) {
    useDuplicateBulletMode_ = useDuplicateBulletMode;
    penetrateTargetsAmount_ = penetrateTargetsAmount;
    penetrateDamage_ = penetrateDamage;
}

void PenetrateAugmentBulletsControl::AddSpawnedProjectile(ProjectileController& projectile,
                                                          AugmentType outerSpawnBy) {
    if (useDuplicateBulletMode_) {
        if (outerSpawnBy != AugmentType::Penetrate) {
            return;
        }
        projectile.ChangeOuterDestroyOnHitState(true, AugmentType::Penetrate, kPenetrateBulletLifetime);
        // A bullet that is already counted keeps what it has left instead of being filled up
        // again.
        if (!projectilesPenetratesDict_.Contains(projectile)) {
            projectilesPenetratesDict_.Set(projectile, penetrateTargetsAmount_);
        }
        cachedHandledProjectiles_.Set(projectile, 0);
        return;
    }
    // No count is set here, because in this mode the first hit sets it. Bullets spawned by other
    // augments are left unchanged.
    if (outerSpawnBy == AugmentType::None || outerSpawnBy == AugmentType::Penetrate) {
        projectile.ChangeOuterDestroyOnHitState(true, AugmentType::Penetrate, kPenetrateBulletLifetime);
    }
}

void PenetrateAugmentBulletsControl::HandleProjectileDamage(ProjectileController& projectile,
                                                            const EnemyDamageable& enemy) {
    if (useDuplicateBulletMode_) {
        if (!cachedHandledProjectiles_.Contains(projectile)) {
            // The struck bullet itself is left to Ricochet.
            ReleasePiercingBullet(projectile, enemy);
            return;
        }
        if (const std::optional<int> count = projectilesPenetratesDict_.Count(projectile)) {
            CountHit(projectile, *count);
        }
        return;
    }
    if (const std::optional<int> count = projectilesPenetratesDict_.Count(projectile)) {
        CountHit(projectile, *count);
    } else {
        // The first hit stores the full count and deducts nothing. With a count of 2, the second
        // hit leaves 1 and the third leaves 0 and ends the bullet, so three enemies are hit.
        projectilesPenetratesDict_.Set(projectile, penetrateTargetsAmount_);
    }
}

void PenetrateAugmentBulletsControl::CountHit(ProjectileController& projectile, int count) {
    projectile.ChangeFakeBullet(true);
    const int left = count - 1;
    if (left > 0) {
        projectilesPenetratesDict_.Set(projectile, left);
        return;
    }
    // Both entries go before the bullet ends, so it is no longer tracked while it is being
    // destroyed.
    projectilesPenetratesDict_.Remove(projectile);
    cachedHandledProjectiles_.Remove(projectile);
    projectile.DestroyProjectile();
}

// Without a hero, a weapon in the container or a non-null first weapon, the hit releases no
// piercing bullet.
void PenetrateAugmentBulletsControl::ReleasePiercingBullet(const ProjectileController& projectile,
                                                           const EnemyDamageable& enemy) {
    HeroController* const hero = heroController_.Get();
    if (hero == nullptr || hero->WeaponsContainer().Count() == 0) {
        return;
    }
    Weapon* const weapon = hero->WeaponsContainer().Item(0);
    if (weapon == nullptr) {
        return;
    }
    // The bullet's straight flight, whichever of the two powers heard the hit first.
    const engine::Vector2 direction = projectile.CurrentFrameParamsChanged()
                                          ? projectile.PreviousDirection()
                                          : projectile.ProjectileDirection();
    // The Penetrate tag is what AddSpawnedProjectile looks for in combined mode; under another tag
    // the bullet would not be marked, and its own hits would release further bullets.
    weapon->CreateBullet(enemy.GetTransform().Position().XY(), direction, penetrateDamage_,
                         AugmentType::Penetrate, true);
}

void PenetrateAugmentBulletsControl::HandleProjectileRelease(const ProjectileReleaseEvent& e) {
    // Every release forgets the bullet, whoever controlled it: a pooled bullet's next flight must not
    // start with this one's count (it would fly fake and end early).
    if (const ProjectileController* const projectile = e.ProjectileController()) {
        projectilesPenetratesDict_.Remove(*projectile);
        cachedHandledProjectiles_.Remove(*projectile);
    }
}

} // namespace vexium

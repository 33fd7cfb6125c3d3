/*
 * Sends a bullet that has hit an enemy on towards another one with recomputed damage, until its
 * bounces run out. A fired bullet is marked as Ricochet's, and each hit by a marked bullet looks
 * up its count: no entry means a first bounce, zero means the end. Redirect settles damage, then
 * direction, and failing either ends the bullet. Hits and the release listener share the count
 * table. InitializeControl must come first, since spawns and hits are ignored until then.
 */
#include "powers/ricochet/RicochetAugmentBulletsControl.h"

#include "core/events/PubSubService.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectileReleaseEvent.h"

#include <algorithm>
#include <cmath>

namespace vexium {

namespace {

// Below these, a distance counts as none and a pair of directions as no angle at all.
constexpr float kSameSpot = 1e-5f;
constexpr float kNoAngleProduct = 1e-15f;
// Each bullet lives this long after a bounce before it fades out.
constexpr float kRicochetBulletLifetime = 1.0f;

engine::Vector2 RicochetUnitToward(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 offset = to - from;
    const float distance = offset.Magnitude();
    return distance > kSameSpot ? offset * (1.0f / distance) : engine::Vector2{};
}

// Degrees from 0 to 180, with no sign for the side. A zero-length input gives 0 instead of a
// division by zero.
float RicochetUnsignedAngle(engine::Vector2 from, engine::Vector2 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < kNoAngleProduct) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN; the angle test would then
    // fail and drop an enemy lying straight ahead.
    const float cosine = std::clamp(engine::Vector2::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

// To the nearest integer, a half to the even neighbour.
int RicochetRound(float value) {
    return static_cast<int>(std::nearbyint(value));
}

engine::Vector2 RicochetPositionOf(const EnemyDamageable& enemy) {
    return enemy.GetTransform().Position().XY();
}

} // namespace

// A null config becomes the default tuning, so later code can dereference it unchecked. A repeated
// call returns at once, which keeps the first config and avoids registering the listener twice.
void RicochetAugmentBulletsControl::InitializeControl(std::shared_ptr<const RicochetAugmentConfigSo> config) {
    if (initialized_) {
        return;
    }
    ricochetAugmentConfig_ =
        config != nullptr ? std::move(config) : std::make_shared<const RicochetAugmentConfigSo>();
    availableEnemiesCache_.reserve(kTargetsCacheSize);
    PubSubService::RegisterListener<ProjectileReleaseEvent>(
        this, &RicochetAugmentBulletsControl::HandleProjectileRelease);
    initialized_ = true;
}

void RicochetAugmentBulletsControl::OnDestroy() {
    PubSubService::UnregisterListener<ProjectileReleaseEvent>(
        this, &RicochetAugmentBulletsControl::HandleProjectileRelease);
}

void RicochetAugmentBulletsControl::ChangeRicochetParameters(int maxRicochetTargetsAmount,
                                                             float ricochetDamageModifier) {
    maxRicochetTargetsAmount_ = maxRicochetTargetsAmount;
    ricochetDamageModifier_ = ricochetDamageModifier;
}

// Bullets fired while no bounces are allowed stay unmarked here, so raising the limit later does
// not by itself make them bounce.
void RicochetAugmentBulletsControl::AddSpawnedProjectile(ProjectileController& projectile) {
    if (initialized_ && maxRicochetTargetsAmount_ > 0) {
        projectile.ChangeOuterDestroyOnHitState(true, AugmentType::Ricochet, kRicochetBulletLifetime);
    }
}

std::optional<int>
RicochetAugmentBulletsControl::RicochetsLeft(const ProjectileController& projectile) const {
    return projectilesRicochetsDict_.Count(projectile);
}

void RicochetAugmentBulletsControl::HandleProjectileDamage(ProjectileController& projectile,
                                                           const EnemyDamageable& enemy) {
    if (!initialized_ || maxRicochetTargetsAmount_ <= 0 ||
        !projectile.IsControlledByAugment(AugmentType::Ricochet)) {
        return;
    }
    int* const ricochetsLeft = projectilesRicochetsDict_.CountOf(projectile);
    // The first bounce stores the whole limit without spending any of it. With a limit of 3 the
    // entry reads 3, 2, 1, 0 after four bounces, and the fifth hit ends the bullet.
    if (ricochetsLeft == nullptr) {
        if (Redirect(projectile, enemy, 1.0f)) {
            projectilesRicochetsDict_.Set(projectile, maxRicochetTargetsAmount_);
        } else {
            EndBullet(projectile);
        }
        return;
    }
    const int count = *ricochetsLeft;
    if (count == 0) {
        EndBullet(projectile);
        return;
    }
    projectile.ChangeFakeBullet(true);
    *ricochetsLeft = count - 1;
    // With a limit of 3 and a coefficient of 0.1, counts 3, 2 and 1 give falloffs 1.0, 0.9 and
    // 0.8. If the limit drops below a flying bullet's count, the product turns negative and the
    // clamp holds the falloff at 1.
    const float falloff = 1.0f - std::clamp(ricochetAugmentConfig_->DamageReduceCoefficient() *
                                                static_cast<float>(maxRicochetTargetsAmount_ - count),
                                            0.0f, 1.0f);
    if (!Redirect(projectile, enemy, falloff)) {
        EndBullet(projectile);
    }
}

bool RicochetAugmentBulletsControl::Redirect(ProjectileController& projectile, const EnemyDamageable& enemy,
                                             float falloff) {
    // Worked out from InitialDamage, not from the last bounce, so falloffs do not compound. It
    // rounds twice: 50 at a modifier of 0.25 is 12.5, rounded to 12, and a falloff of 0.9 makes
    // 10.8, rounded to 11.
    const int bounceDamage =
        RicochetRound(ricochetDamageModifier_ * static_cast<float>(projectile.InitialDamage()));
    const int damage = RicochetRound(static_cast<float>(bounceDamage) * falloff);
    if (damage <= 0) {
        return false;
    }
    const std::optional<engine::Vector2> direction = FindDirection(projectile, enemy);
    if (!direction) {
        return false;
    }
    projectile.ChangeProjectileControlStats(*direction, damage);
    return true;
}

std::optional<engine::Vector2>
RicochetAugmentBulletsControl::FindDirection(const ProjectileController& projectile,
                                             const EnemyDamageable& enemy) {
    const engine::Vector2 centre = RicochetPositionOf(enemy);
    std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), centre, ricochetAugmentConfig_->RicochetRadius(), targetsCache_);
    // The search is centred on the struck enemy and can return it too; left in, it would win as
    // the nearest at distance 0.
    const auto struck = std::find(found.begin(), found.end(), &enemy);
    if (struck != found.end()) {
        found.erase(struck);
    }
    if (found.empty()) {
        return std::nullopt;
    }
    availableEnemiesCache_.clear();
    const engine::Vector2 flight = projectile.ProjectileDirection();
    for (const EnemyDamageable* const candidate : found) {
        // Measured from the struck enemy's position, not the bullet's, as is the direction finally
        // returned.
        const engine::Vector2 toward = RicochetUnitToward(centre, RicochetPositionOf(*candidate));
        if (RicochetUnsignedAngle(flight, toward) <= ricochetAugmentConfig_->RicochetEulerAngle()) {
            availableEnemiesCache_.push_back(candidate);
        }
    }
    if (availableEnemiesCache_.empty()) {
        return std::nullopt;
    }
    // The nearest to the struck enemy, the earlier on equal distances.
    const EnemyDamageable* target = availableEnemiesCache_.front();
    float nearest = engine::Vector2::Distance(centre, RicochetPositionOf(*target));
    for (const EnemyDamageable* const candidate : availableEnemiesCache_) {
        const float distance = engine::Vector2::Distance(centre, RicochetPositionOf(*candidate));
        if (distance < nearest) {
            nearest = distance;
            target = candidate;
        }
    }
    return RicochetUnitToward(centre, RicochetPositionOf(*target));
}

void RicochetAugmentBulletsControl::EndBullet(ProjectileController& projectile) {
    projectilesRicochetsDict_.Remove(projectile);
    projectile.DestroyProjectile();
}

void RicochetAugmentBulletsControl::HandleProjectileRelease(const ProjectileReleaseEvent& e) {
    // Any release ends the bullet's bounces: ending a bullet clears its control before the release is
    // told, and a pooled bullet's next flight must not start with this one's count.
    if (const ProjectileController* const projectile = e.ProjectileController()) {
        projectilesRicochetsDict_.Remove(*projectile);
    }
}

} // namespace vexium

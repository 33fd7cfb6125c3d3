/*
 * Takes a pooled bullet through one flight. Enabling clears the old marks, SetStats then sets the
 * damage and gives the impulse, and a contact, leaving the shoot range, the timer or a power ends
 * it in Release. Enabling has to come before SetStats: its reset would wipe the clone mark, and
 * the timers start only on an active object. In between, a power may redirect the bullet, which
 * starts its timers again.
 */
#include "weapons/ProjectileController.h"

#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/utilities/QuaternionExtension.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/ProjectileReleaseEvent.h"

namespace vexium {

void ProjectileController::Awake() {
    rb2d_.Reset(GetComponent<engine::Rigidbody2D>());
}

void ProjectileController::OnEnable() {
    // A new flight: the marks of the last one stayed readable until now.
    released_ = false;
    RestoreDefaultState();
}

void ProjectileController::SetStats(engine::Vector2 direction, float speed, bool cloneBulletHit, int damage,
                                    bool isCrit, bool isKnock) {
    dmg_ = damage;
    // Keeps the damage of the shot, while dmg_ may change with a redirect or a hit rule.
    initialDamage_ = damage;
    isKnockBack_ = isKnock;
    isDamageCrit_ = isCrit;
    isCloneBullet_ = cloneBulletHit;
    speed_ = speed;
    previousDirection_ = direction;
    projectileDirection_ = direction;
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // A body taken from the pool may still carry the last flight's velocity.
        body->SetVelocity(engine::Vector2::Zero());
        body->SetAngularVelocity(0.0f);
        body->AddForce(direction * speed, engine::ForceMode2D::Impulse);
    }
    RestartCheckRoutines();
}

void ProjectileController::ChangeOuterDestroyOnHitState(bool activated, AugmentType dependsOnAugment,
                                                        float destroyTime) {
    isOuterDestroyOnHit_ = activated;
    controlledByAugment_ = dependsOnAugment;
    destroyTime_ = destroyTime;
}

void ProjectileController::ChangeProjectileControlStats(engine::Vector2 newDirection, int newDamage) {
    dmg_ = newDamage;
    currentFrameParamsChanged_ = true;
    // The old direction is saved before it is overwritten, so handlers can still read how the
    // bullet was flying.
    previousDirection_ = projectileDirection_;
    projectileDirection_ = newDirection;
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // Without the stop, the new impulse would add to the old motion: at unit mass, a bullet
        // flying at (10, 0) and sent along (0, 1) at speed 10 would leave at (10, 10) instead of
        // (0, 10).
        body->SetVelocity(engine::Vector2::Zero());
        body->AddForce(newDirection * speed_, engine::ForceMode2D::Impulse);
    }
    GetTransform().SetRotation(QuaternionExtension::LookTowardsDirection2D(newDirection));
    RestartCheckRoutines();
}

void ProjectileController::DestroyProjectile() {
    RestoreDefaultState();
    Release();
}

void ProjectileController::ResolveHit(const engine::GameObject& enemy) {
    const double step = GetWorld().Time().FixedTime();
    // The fixed time is the same throughout a physics step, so an exact comparison recognises a
    // second call for the same contact, and the hit rules are not applied twice. The same enemy in
    // a later step is settled again.
    if (resolvedEnemy_.Get() == &enemy && resolvedAt_ == step) {
        return;
    }
    resolvedEnemy_.Reset(&enemy);
    resolvedAt_ = step;
    ApplyHitRules(enemy);
}

void ProjectileController::OnTriggerEnter2D(engine::Collider2D& col) {
    if (col.CompareTag(ColliderTags::Enemy) || col.CompareTag(ColliderTags::Obstacle)) {
        RaiseEnemyHit();
    }
    // Obstacles and level borders end the flight even while a power controls the bullet.
    if (col.CompareTag(ColliderTags::Obstacle) || col.CompareTag(ColliderTags::LevelBorders)) {
        Release();
    } else if (!col.CompareTag(ColliderTags::ShootRange) && !col.CompareTag(ColliderTags::HeroClone) &&
               !isOuterDestroyOnHit_) {
        Release();
    }
}

void ProjectileController::OnTriggerExit2D(engine::Collider2D& col) {
    // Bullets of the clone, and those tied to a power, may leave the range; a contact, their
    // lifetime or the power ends them.
    if (controlledByAugment_ == AugmentType::None && col.CompareTag(ColliderTags::ShootRange) &&
        !isCloneBullet_) {
        Release();
    }
}

void ProjectileController::RaiseEnemyHit() {
    if (enemyHit_) {
        enemyHit_->RaiseEvent(GetTransform().Position().XY());
    }
}

void ProjectileController::Release() {
    if (released_) {
        return;
    }
    // Set before the events go out, so a listener that ends the bullet again returns at the check
    // above.
    released_ = true;
    // Stops the lifetime timer too, which must not run on into the bullet's next flight.
    StopAllRoutines();
    if (!isCloneBullet_) {
        PubSubService::Publish(ProjectileReleaseEvent(*this));
    }
    OnRelease.Invoke(*this, *this);
}

// Damage, crit and knock-back are not reset here, because SetStats overwrites them for each shot.
void ProjectileController::RestoreDefaultState() {
    fakeBullet_ = false;
    destroyTime_ = 1.0f;
    controlledByAugment_ = AugmentType::None;
    currentFrameParamsChanged_ = false;
    isCloneBullet_ = false;
    isOuterDestroyOnHit_ = false;
}

void ProjectileController::RestartCheckRoutines() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The old timer has to go first, or a redirected bullet would still end at its earlier
    // deadline.
    StopAllRoutines();
    lifetimeRoutine_ = StartRoutine(Lifetime(destroyTime_));
    frameRoutine_ = StartRoutine(ClearFrameChangeNextFrame());
}

engine::Routine ProjectileController::Lifetime(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    Release();
}

engine::Routine ProjectileController::ClearFrameChangeNextFrame() {
    // The one-frame wait keeps the redirect mark readable for the rest of the frame that set it.
    co_await engine::NextFrame();
    currentFrameParamsChanged_ = false;
}

} // namespace vexium

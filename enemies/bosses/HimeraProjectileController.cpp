/*
 * Flies a pooled shot back and forth along one line, counting touches until its bounces are used
 * up. ShootProjectile resets the state and launches it, and trigger contacts either reverse it or
 * release it. The flag canActivate_ guards the end of the flight: ReleaseProjectile and
 * ProjectileAnimate do nothing once it is false. The release and the splash are tied together,
 * since RaiseOnReleaseEvent also tries to start the splash.
 */
#include "enemies/bosses/HimeraProjectileController.h"

#include "core/physics/ColliderTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vexium {

void HimeraProjectileController::SetParts(engine::Rigidbody2D& body, engine::CircleCollider2D& collider,
                                          engine::Animator* animator, bool isSplashing) {
    rb2d_.Reset(&body);
    col2d_.Reset(&collider);
    animator_.Reset(animator);
    isSplashing_ = isSplashing;
    // A shot that does not splash ends its splash step at once.
    releaseValue_ = isSplashing ? SplashSeconds : 0.0f;
}

void HimeraProjectileController::OnDisable() {
    // Cleared before the release event, so that the event starts no splash routine on a shot being
    // switched off.
    canActivate_ = false;
    RaiseOnReleaseEvent();
}

void HimeraProjectileController::ShootProjectile(engine::Vector2 direction) {
    ToDefaultState();
    initialDirection_ = direction;
    GetTransform().SetUp(engine::Vector3{direction.x, direction.y, 0.0f});
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // A reused body may still be moving, and the impulse adds to whatever velocity it has.
        body->SetVelocity(engine::Vector2::Zero());
        body->AddForce(direction * himeraProjectileStats->speed, engine::ForceMode2D::Impulse);
    }
}

void HimeraProjectileController::ToDefaultState() {
    canActivate_ = true;
    hasCollided_ = 0;
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    if (engine::CircleCollider2D* const collider = col2d_.Get()) {
        collider->SetEnabled(true);
    }
}

void HimeraProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(ColliderTags::LevelBorders) && !other.CompareTag(ColliderTags::Obstacle) &&
        !other.CompareTag(ColliderTags::SoftObstacle)) {
        return;
    }
    // With a bounceAmount of 2, the first and second touches turn the shot back and the third
    // releases it; with 0 the first touch does.
    if (himeraProjectileStats->bounceAmount <= static_cast<float>(hasCollided_)) {
        ReleaseProjectile();
        return;
    }
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // Reflected about the line it was shot on: straight back along it.
        const engine::Vector2 velocity = body->Velocity();
        const engine::Vector2 n = initialDirection_;
        // For a velocity of (5, 0) and n of (1, 0) this gives (5, 0) - (10, 0) = (-5, 0), and the
        // next touch turns it round again. It needs n at unit length: at half that, the shot would
        // keep going forward.
        const engine::Vector2 reflected = velocity - n * (2.0f * engine::Vector2::Dot(velocity, n));
        body->SetVelocity(reflected.Normalized() * himeraProjectileStats->speed);
    }
    ++hasCollided_;
}

void HimeraProjectileController::ReleaseProjectile() {
    if (!canActivate_) {
        return;
    }
    if (isSplashing_) {
        ProjectileAnimate();
    }
    RaiseOnReleaseEvent();
    // Cleared last, because ProjectileAnimate, reached from both steps above, does nothing once
    // the flag is false.
    canActivate_ = false;
}

void HimeraProjectileController::RaiseOnReleaseEvent() {
    EnemyProjectileBase::RaiseOnReleaseEvent();
    ProjectileAnimate();
}

void HimeraProjectileController::HadCollision() {
    ToDefaultState();
    RaiseOnReleaseEvent();
}

void HimeraProjectileController::ProjectileAnimate() {
    // A shot back in its pool has nothing to play: its splash would end with its switch-off.
    if (!canActivate_ || !IsActiveAndEnabled()) {
        return;
    }
    // Only one splash may run: an older one would reach its ToDefaultState early and switch the
    // collider back on during the new one.
    StopRoutine(animationRoutine_);
    animationRoutine_ = {};
    animationRoutine_ = StartRoutine(ProjectileAnimation());
}

engine::Routine HimeraProjectileController::ProjectileAnimation() {
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        body->SetVelocity(engine::Vector2::Zero());
    }
    if (engine::CircleCollider2D* const collider = col2d_.Get()) {
        collider->SetEnabled(false);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Release);
    }
    // The wait comes to 0.44 s for a shot that splashes and -0.01 s for one that does not.
    co_await engine::WaitForSeconds(releaseValue_ - 0.01f);
    ToDefaultState();
}

std::optional<HeroHit> HimeraProjectileController::HitHero() {
    // The damage is read before the release, so nothing the release sets off can change what this
    // hit deals.
    const int damage = himeraProjectileStats->damage;
    HadCollision();
    return HeroHit{damage, EnemyDamageType::Ranged, "boss", true, std::nullopt};
}

} // namespace vexium

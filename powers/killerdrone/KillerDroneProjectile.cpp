/*
 * Flies a pooled shot to a fixed point, shows its hit and reports back through two callbacks.
 * AnimateProjectile resets the shot and starts the move; Arrive runs at its end, calls onHit at
 * once and onComplete after the hit animation's time. One tween handle serves both the flight and
 * that wait, so ResetProjectile can cancel whichever is pending.
 */
#include "powers/killerdrone/KillerDroneProjectile.h"

#include "enemies/EnemyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"

namespace vexium {

void KillerDroneProjectile::SetParts(engine::Animator& animator, engine::SpriteRenderer& picture) {
    animator_ = animator;
    picture_ = picture;
}

void KillerDroneProjectile::AnimateProjectile(EnemyDamageable& target, engine::Vector2 targetPosition,
                                              float duration, HitCallback onHit,
                                              CompleteCallback onComplete) {
    ResetProjectile();
    target_ = target;
    // A pooled enemy can return as the same object with a new number: aimed at life 3 and arriving
    // at life 4, the shot reports sameLife as false.
    aimedLife_ = target.LifeNumber();
    const engine::Ref<KillerDroneProjectile> self(*this);
    // The aim point is fixed at the shot, so a moving target does not bend the flight.
    animationTween_ = engine::TweenMove(GetTransform(), {targetPosition.x, targetPosition.y, 0.0f}, duration)
                          .SetEase(engine::Ease::InOutSine)
                          .OnComplete([self, onHit = std::move(onHit), onComplete = std::move(onComplete)] {
                              if (KillerDroneProjectile* const projectile = self.Get()) {
                                  projectile->Arrive(onHit, onComplete);
                              }
                          });
}

void KillerDroneProjectile::ResetProjectile() {
    // Killed first, so a callback left from the last use cannot fire into the new one.
    animationTween_.Kill();
    landed_ = false;
    if (engine::Animator* const animator = animator_.Get()) {
        // Off during the flight; Arrive switches it on for the hit.
        animator->SetEnabled(false);
        animator->Rebind();
        animator->Update(0.0f);
    }
    if (engine::SpriteRenderer* const picture = picture_.Get()) {
        picture->SetSprite(kFlyingSprite);
    }
}

void KillerDroneProjectile::Arrive(const HitCallback& onHit, CompleteCallback onComplete) {
    landed_ = true;
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetEnabled(true);
    }
    // The hit's picture, standing in for its clip.
    if (engine::SpriteRenderer* const picture = picture_.Get()) {
        picture->SetSprite(kHitSprite);
    }
    if (onHit) {
        EnemyDamageable* const target = target_.Get();
        const bool sameLife = target != nullptr && target->LifeNumber() == aimedLife_;
        onHit(target, sameLife);
    }
    // The projectile may be destroyed during the wait, as the gun does when disabled; the callback
    // then finds nothing and does nothing.
    const engine::Ref<KillerDroneProjectile> self(*this);
    animationTween_ = GetWorld().Tweens().DelayedCall(
        kAttackAnimationTime,
        [self, onComplete = std::move(onComplete)] {
            if (KillerDroneProjectile* const projectile = self.Get(); projectile != nullptr && onComplete) {
                onComplete(*projectile);
            }
        },
        true);
}

} // namespace vexium

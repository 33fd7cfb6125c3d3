/*
 * Flies a pooled splash to its target in two stages, a waiting routine and then a tween, whose
 * completion calls the owner back. Both handles are kept so that a new flight or OnDisable can
 * cancel whichever stage is running.
 */
#include "powers/toxicvenom/ToxicVenomSplash.h"

#include "enemies/EnemyDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenBindings.h"
#include "powers/toxicvenom/ToxicVenomConfigSo.h"

namespace vexium {

void ToxicVenomSplash::AnimateSplash(EnemyDamageable& target, const ToxicVenomConfigSo& config, float delay,
                                     CompleteCallback onComplete) {
    enemyTarget_ = target;
    aimedLife_ = target.LifeNumber();
    StopRoutine(flightRoutine_);
    animationTween_.Kill();
    flightRoutine_ =
        StartRoutine(Flight(delay, config.AnimationTime(), config.AnimationEase(), std::move(onComplete)));
}

// If the splash aimed at life 4 and the enemy is now in life 5, this is false even though the
// enemy is alive and active.
bool ToxicVenomSplash::TargetStillInAimedLife() const {
    const EnemyDamageable* const target = enemyTarget_.Get();
    return target != nullptr && target->GetGameObject().ActiveInHierarchy() && !target->IsDead() &&
           target->LifeNumber() == aimedLife_;
}

// Takes its settings by value, because the routine goes on after AnimateSplash has returned and
// its references may have ended.
engine::Routine ToxicVenomSplash::Flight(float delay, float flightTime, engine::Ease ease,
                                         CompleteCallback onComplete) {
    co_await engine::WaitForSeconds(delay);
    // If the target is gone after the wait, the splash's own position stays the goal, so the tween
    // still completes and the owner is still called back.
    engine::Vector3 end = GetTransform().Position();
    if (const EnemyDamageable* const target = enemyTarget_.Get()) {
        const engine::Vector3 at = target->GetTransform().Position();
        end = {at.x, at.y, 0.0f};
    }
    const engine::Ref<ToxicVenomSplash> self(*this);
    animationTween_ =
        engine::TweenMove(GetTransform(), end, flightTime)
            .SetEase(ease)
            .OnComplete([self, onComplete = std::move(onComplete)] {
                if (ToxicVenomSplash* const splash = self.Get(); splash != nullptr && onComplete) {
                    onComplete(*splash);
                }
            });
}

// Stops the wait and the tween, so that an old flight cannot move a splash that is back in the
// pool.
void ToxicVenomSplash::OnDisable() {
    StopRoutine(flightRoutine_);
    flightRoutine_ = {};
    animationTween_.Kill();
}

} // namespace vexium

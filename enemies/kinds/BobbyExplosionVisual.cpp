/*
 * Restarts the blast animation, waits out a fixed duration and then hands itself to the callback,
 * which is what returns it to the pool. The wait relies on the configured time, not on the
 * animator reporting its end.
 */
#include "enemies/kinds/BobbyExplosionVisual.h"

#include "engine/render/Animator.h"

namespace vexium {

void BobbyExplosionVisual::SetParts(engine::Animator& explosionAnimator, float animationDuration) {
    explosionAnimator_.Reset(&explosionAnimator);
    animationDuration_ = animationDuration;
}

void BobbyExplosionVisual::RestartAnimator() {
    if (engine::Animator* const animator = explosionAnimator_.Get()) {
        animator->Rebind();
    }
}

void BobbyExplosionVisual::AnimateExplosion(CompleteCallback completeCallback) {
    RestartAnimator();
    StopRoutine(waitAnimationRoutine_);
    waitAnimationRoutine_ = StartRoutine(WaitAnimation(std::move(completeCallback)));
}

engine::Routine BobbyExplosionVisual::WaitAnimation(CompleteCallback completeCallback) {
    co_await engine::WaitForSeconds(animationDuration_);
    // Cleared before the callback, which may return this object to its pool and so lead to
    // OnDisable while this routine is still running.
    waitAnimationRoutine_ = {};
    if (completeCallback) {
        completeCallback(*this);
    }
}

void BobbyExplosionVisual::OnDisable() {
    StopRoutine(waitAnimationRoutine_);
    waitAnimationRoutine_ = {};
    // Rewinds the animator so that the next use does not begin on the last frame shown.
    RestartAnimator();
}

} // namespace vexium

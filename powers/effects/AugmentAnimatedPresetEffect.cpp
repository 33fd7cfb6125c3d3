/*
 * Shows the animator's object, waits out the set time in a routine and then calls back. Playing
 * again or resetting stops the pending routine first, so the earlier callback is dropped.
 */
#include "powers/effects/AugmentAnimatedPresetEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

#include <utility>

namespace vexium {

void AugmentAnimatedPresetEffect::AnimateEffect(CompleteCallback onCompleteCallback) {
    if (engine::Animator* const animator = effectAnimator_.Get()) {
        animator->GetGameObject().SetActive(true);
    }
    StopRoutine(animationRoutine_);
    // While the component is inactive or disabled no routine starts, and the callback is not kept.
    if (IsActiveAndEnabled()) {
        animationRoutine_ = StartRoutine(Animation(std::move(onCompleteCallback)));
    }
}

void AugmentAnimatedPresetEffect::ResetEffect() {
    StopRoutine(animationRoutine_);
    animationRoutine_ = {};
    if (engine::Animator* const animator = effectAnimator_.Get()) {
        animator->GetGameObject().SetActive(false);
        animator->Rebind();
    }
}

bool AugmentAnimatedPresetEffect::IsPlaying() const {
    return IsRoutineRunning(animationRoutine_);
}

engine::Routine AugmentAnimatedPresetEffect::Animation(CompleteCallback onCompleteCallback) {
    co_await engine::WaitForSeconds(animationTime_);
    // Cleared before the callback, so IsPlaying is already false there and a reset made from it
    // does not stop the routine it runs in.
    animationRoutine_ = {};
    if (onCompleteCallback) {
        onCompleteCallback(*this);
    }
}

} // namespace vexium

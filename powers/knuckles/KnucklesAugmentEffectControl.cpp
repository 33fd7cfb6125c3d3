/*
 * Shows the fist for a set time and limits how soon it can restart. AnimateKnuckles closes the
 * readyToAnimate_ gate and starts a routine that reopens it after the ready delay, then hides the
 * fist when the animation time is up.
 */
#include "powers/knuckles/KnucklesAugmentEffectControl.h"

#include "engine/render/Animator.h"

#include <algorithm>

namespace vexium {

void KnucklesAugmentEffectControl::InitializeEffect(std::shared_ptr<const KnucklesAugmentConfigSo> config) {
    if (initialized_) {
        return;
    }
    if (config != nullptr) {
        knucklesAugmentConfig_ = std::move(config);
    }
    initialized_ = true;
}

bool KnucklesAugmentEffectControl::AnimateKnuckles() {
    if (!initialized_ || !readyToAnimate_) {
        return false;
    }
    readyToAnimate_ = false;
    // The gate can reopen while the fist still shows, so the earlier routine must be stopped
    // first; left running, it would hide the restarted fist too early.
    ResetFist();
    if (engine::Animator* const animator = knucklesAnimator_.Get()) {
        animator->GetGameObject().SetActive(true);
    }
    animationRoutine_ = StartRoutine(AnimationRoutine());
    return true;
}

bool KnucklesAugmentEffectControl::FistShown() const {
    const engine::Animator* const animator = knucklesAnimator_.Get();
    return animator != nullptr && animator->GetGameObject().ActiveSelf();
}

void KnucklesAugmentEffectControl::ResetFist() {
    StopRoutine(animationRoutine_);
    animationRoutine_ = {};
    if (engine::Animator* const animator = knucklesAnimator_.Get()) {
        animator->GetGameObject().SetActive(false);
        animator->Rebind();
    }
}

engine::Routine KnucklesAugmentEffectControl::AnimationRoutine() {
    const float readyDelay = knucklesAugmentConfig_->ReadyToUseAnimDelay();
    co_await engine::WaitForSeconds(readyDelay);
    readyToAnimate_ = true;
    // Waits only for the remainder: the default timing gives 0.1 s and then 0.4 s, 0.5 s in all. A
    // ready delay above the animation time gives 0 here, so the fist then shows for the whole
    // delay.
    co_await engine::WaitForSeconds(std::max(0.0f, knucklesAugmentConfig_->AnimationTime() - readyDelay));
    if (engine::Animator* const animator = knucklesAnimator_.Get()) {
        animator->GetGameObject().SetActive(false);
    }
    animationRoutine_ = {};
}

void KnucklesAugmentEffectControl::OnDisable() {
    ResetFist();
    // The stopped routine may not have reopened the gate yet; if it stayed closed, no later strike
    // could show the fist.
    readyToAnimate_ = true;
}

} // namespace vexium

/*
 * Restarts the burst and, if given a callback, schedules a delayed call to report its end. A new
 * activation or a deactivation cancels the pending call, so a burst cut short does not report
 * completion.
 */
#include "enemies/effects/controls/HeadshotEffectControl.h"

#include "enemies/effects/controls/AnimatorRestart.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace vexium {

void HeadshotEffectControl::ActivateEffect(CompleteCallback completeCallback) {
    CancelDelay();
    RestartAnimator(headshotAnimator_);
    if (!completeCallback) {
        return;
    }
    const engine::Ref<HeadshotEffectControl> self(this);
    delayTween_ = GetWorld()
                      .Tweens()
                      .DelayedCall(
                          animDuration_,
                          [self, callback = std::move(completeCallback)] {
                              // The handle tests false once the control is gone, and the callback
                              // is then skipped.
                              if (self) {
                                  callback();
                              }
                          },
                          true)
                      .SetTarget(this);
}

void HeadshotEffectControl::DeactivateEffect() {
    CancelDelay();
    RestartAnimator(headshotAnimator_);
}

void HeadshotEffectControl::CancelDelay() {
    if (delayTween_.IsActive()) {
        delayTween_.Kill();
    }
    delayTween_ = {};
}

} // namespace vexium

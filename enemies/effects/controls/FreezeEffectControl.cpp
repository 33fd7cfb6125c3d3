/*
 * Runs one endless scale tween on the ice art; activation and deactivation both stop the old tween
 * and restore the rest scale, so repeated calls do not stack pulses.
 */
#include "enemies/effects/controls/FreezeEffectControl.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void FreezeEffectControl::ActivateEffect(CompleteCallback /*completeCallback*/) {
    StopPulse();
    engine::GameObject* const art = iceRoundsArt_.Get();
    if (art == nullptr) {
        return;
    }
    art->GetTransform().SetLocalScale({RestScale, RestScale, RestScale});
    // Loops without end, there and back: 0.8 to 1.2 in 0.175 seconds, then back, making 0.35
    // seconds a cycle.
    animationTween_ = engine::TweenScale(art->GetTransform(), PulseScale, PulseSeconds)
                          .SetEase(engine::Ease::OutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

void FreezeEffectControl::DeactivateEffect() {
    StopPulse();
    if (engine::GameObject* const art = iceRoundsArt_.Get()) {
        art->GetTransform().SetLocalScale({RestScale, RestScale, RestScale});
    }
}

void FreezeEffectControl::StopPulse() {
    if (animationTween_.IsActive()) {
        animationTween_.Kill();
    }
    animationTween_ = {};
}

} // namespace vexium

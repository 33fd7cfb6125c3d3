#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace vexium {

// Shows the burst of a headshot. It plays for `animDuration` seconds of real time (a slowed game
// does not slow it) and then says it is complete, also after its enemy is gone.
class HeadshotEffectControl : public EffectControlBase {
public:
    // Template set-up.
    void SetParts(engine::Animator& headshotAnimator, float animDuration) {
        headshotAnimator_.Reset(&headshotAnimator);
        animDuration_ = animDuration;
    }

    EffectType AttachedEffectType() const override { return EffectType::Headshot; }
    void ActivateEffect(CompleteCallback completeCallback) override;
    void DeactivateEffect() override;

    float AnimDuration() const { return animDuration_; }

protected:
    // Back to the deactivated look when switched off.
    void OnDisable() override { DeactivateEffect(); }

private:
    void CancelDelay();

    engine::Ref<engine::Animator> headshotAnimator_;
    float animDuration_ = 0.5f;
    engine::Tween delayTween_;
};

} // namespace vexium

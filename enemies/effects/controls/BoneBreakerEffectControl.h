#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Shows the cracking bones of a bone-breaker slow; it lasts as long as its effect.
class BoneBreakerEffectControl : public EffectControlBase {
public:
    // Template set-up.
    void SetAnimator(engine::Animator& animator) { boneBreakerAnimator_.Reset(&animator); }

    EffectType AttachedEffectType() const override { return EffectType::BoneBreakerSlow; }
    void ActivateEffect(CompleteCallback /*completeCallback*/) override;
    void DeactivateEffect() override;

protected:
    // Back to the deactivated look when it goes.
    void OnDestroy() override { DeactivateEffect(); }

private:
    engine::Ref<engine::Animator> boneBreakerAnimator_;
};

} // namespace vexium

#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Shows the sparks of a taser stun; it lasts as long as its effect.
class ReloadTaserEffectControl : public EffectControlBase {
public:
    // Template set-up.
    void SetAnimator(engine::Animator& animator) { brainDerailleurAnimator_.Reset(&animator); }

    EffectType AttachedEffectType() const override { return EffectType::ReloadTaserStun; }
    void ActivateEffect(CompleteCallback /*completeCallback*/) override;
    // It has no look of its own to take back.
    void DeactivateEffect() override {}

private:
    engine::Ref<engine::Animator> brainDerailleurAnimator_;
};

} // namespace vexium

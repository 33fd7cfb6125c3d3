#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Shows the flames of a burn; it lasts as long as its effect. Its look plays while its animator is
// on; it says it is complete at once.
class FlamingEffectControl : public EffectControlBase {
public:
    // Template set-up.
    void SetAnimator(engine::Animator& animator) { animator_.Reset(&animator); }

    EffectType AttachedEffectType() const override { return EffectType::Flaming; }
    void ActivateEffect(CompleteCallback completeCallback) override;
    void DeactivateEffect() override;

protected:
    // Back to the deactivated look when it goes.
    void OnDestroy() override { DeactivateEffect(); }

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium

#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace vexium {

// Shows the venom bubbling off a poisoned enemy; it lasts as long as its effect and never says it
// is complete by itself.
class ToxicVenomEffectAnimation : public EffectControlBase {
public:
    // Template set-up.
    void SetAnimationParticle(engine::ParticleSystem& particle) { animationParticle_.Reset(&particle); }

    EffectType AttachedEffectType() const override { return EffectType::ToxicVenom; }
    // Starts the bubbles afresh.
    void ActivateEffect(CompleteCallback completeCallback) override;
    // The bubbles go with the object when it returns to its pool.
    void DeactivateEffect() override {}

private:
    engine::Ref<engine::ParticleSystem> animationParticle_;
};

} // namespace vexium

#pragma once

#include "enemies/effects/EffectControlBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace vexium {

// Shows the ice of a freeze, pulsing between 0.8 and 1.2 of its size for as long as the freeze
// lasts.
class FreezeEffectControl : public EffectControlBase {
public:
    static constexpr float RestScale = 0.8f;
    static constexpr float PulseScale = 1.2f;
    // Seconds from the rest size to the pulse size.
    static constexpr float PulseSeconds = 0.175f;

    // Template set-up.
    void SetIceRoundsArt(engine::GameObject& iceRoundsArt) { iceRoundsArt_.Reset(&iceRoundsArt); }

    EffectType AttachedEffectType() const override { return EffectType::Freeze; }
    void ActivateEffect(CompleteCallback completeCallback) override;
    void DeactivateEffect() override;

    bool IsPulsing() const { return animationTween_.IsActive(); }

protected:
    // Back to the deactivated look when it goes.
    void OnDestroy() override { DeactivateEffect(); }

private:
    void StopPulse();

    engine::Ref<engine::GameObject> iceRoundsArt_;
    engine::Tween animationTween_;
};

} // namespace vexium

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace vexium {

class HeroModelVisualEffects;

// The hero's damage flash: every hit that reaches the shield or health plays the flash (its animator
// and a tint of the model's parts) for 0.36 s of real time, counted again from each new hit; when it
// ends the model's look is restored.
class DamageAnimatorController : public engine::Component {
public:
    static constexpr const char* DamageTrigger = "damage";

    void ActivateDamage();
    // Cancels a pending end of the flash.
    void ToDefaultState();

    bool IsFlashing() const;

    // Template set-up.
    void SetParts(HeroModelVisualEffects& visualEffects, engine::Animator& damageAnimator);
    void SetDamageAnimationTime(float seconds) { damageAnimationTime_ = seconds; }
    void SetFlashColor(engine::Color color) { flashColor_ = color; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DamageAnimationEnd();

    engine::Ref<HeroModelVisualEffects> heroModelVisualEffects_;
    engine::Ref<engine::Animator> damageAnimator_;
    float damageAnimationTime_ = 0.36f;
    engine::Tween damageAnimationTween_;
    // The tint of the model's parts while the flash plays.
    engine::Color flashColor_{1.0f, 0.35f, 0.35f, 1.0f};
};

} // namespace vexium

/*
 * Starts the flash on a hit and leaves a delayed call on the world's tweens to take it down again.
 * ActivateDamage switches the animator on and tints the parts; DamageAnimationEnd, reached from
 * that call, switches the animator off and asks the visual effects object to refresh. The stored
 * tween is the one record of a flash in progress, and IsFlashing reads it.
 */
#include "hero/DamageAnimatorController.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroModelVisualEffects.h"

namespace vexium {

void DamageAnimatorController::SetParts(HeroModelVisualEffects& visualEffects,
                                        engine::Animator& damageAnimator) {
    heroModelVisualEffects_ = &visualEffects;
    damageAnimator_ = &damageAnimator;
}

void DamageAnimatorController::OnEnable() {
    if (engine::Animator* const animator = damageAnimator_.Get()) {
        animator->SetEnabled(false);
    }
}

void DamageAnimatorController::OnDisable() {
    ToDefaultState();
}

void DamageAnimatorController::ActivateDamage() {
    if (engine::Animator* const animator = damageAnimator_.Get()) {
        animator->Rebind();
        animator->SetEnabled(true);
        animator->SetTrigger(DamageTrigger);
    }
    if (const HeroModelVisualEffects* const looks = heroModelVisualEffects_.Get()) {
        for (const engine::Ref<engine::SpriteRenderer>& part : looks->HeroPartsRenderer()) {
            if (engine::SpriteRenderer* const renderer = part.Get()) {
                renderer->SetColor(flashColor_);
            }
        }
    }
    // The earlier call is killed before a new one is stored: a second hit 0.2 s into a 0.36 s
    // flash moves the end to 0.56 s after the first hit.
    ToDefaultState();
    const engine::Ref<DamageAnimatorController> self(this);
    damageAnimationTween_ = GetWorld().Tweens().DelayedCall(
        damageAnimationTime_,
        [self] {
            // The call keeps a Ref and looks it up when it fires, so it does nothing once the
            // component is gone.
            if (DamageAnimatorController* const controller = self.Get()) {
                controller->DamageAnimationEnd();
            }
        },
        true);
}

void DamageAnimatorController::ToDefaultState() {
    damageAnimationTween_.Kill();
    damageAnimationTween_ = {};
}

bool DamageAnimatorController::IsFlashing() const {
    return damageAnimationTween_.IsActive();
}

void DamageAnimatorController::DamageAnimationEnd() {
    damageAnimationTween_ = {};
    if (engine::Animator* const animator = damageAnimator_.Get()) {
        animator->SetEnabled(false);
    }
    if (HeroModelVisualEffects* const looks = heroModelVisualEffects_.Get()) {
        looks->RefreshVisualEffects();
    }
}

} // namespace vexium

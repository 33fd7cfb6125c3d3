/*
 * Shows a rampage on the hero in three stages: a growth with a change of colour, an endless pulse,
 * and a fade back. AnimateRampage starts the look or restarts its countdown; when the countdown
 * runs out, DeactivateEffect shrinks the hero, and the end of that shrink calls ResetEffect to
 * hide the aura. isActiveEffect_ covers growth and pulse but not the fade, so a call during the
 * fade counts as a new start. Tweens on the hero's model and parts are killed before a stage that
 * would compete with them.
 */
#include "powers/rampage/RampageFatalityAnimatorControl.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroModelVisualEffects.h"

namespace vexium {

void RampageFatalityAnimatorControl::Initialize(std::shared_ptr<const RampageFatalityConfigSo> config,
                                                HeroModelVisualEffects* heroModelVisualEffects) {
    if (initialized_) {
        return;
    }
    if (config != nullptr) {
        rampageFatalityConfig_ = std::move(config);
    }
    heroModelVisualEffects_.Reset(heroModelVisualEffects);
    initialized_ = true;
}

void RampageFatalityAnimatorControl::AnimateRampage() {
    // The previous fade may still be running. If its shrink were left to finish, its completion
    // would hide the aura in the middle of the new rampage.
    if (!isActiveEffect_) {
        ResetEffect();
        if (HeroModelVisualEffects* const model = heroModelVisualEffects_.Get()) {
            model->RefreshVisualEffects();
        }
    }
    // Restarting the wait is what prolongs the look: with 5 seconds of rampage time, calls at 0
    // and 3 seconds bring it down at 8.
    StopRoutine(deactivationRoutine_);
    deactivationRoutine_ = StartRoutine(DeactivationRoutine());
    ActivateEffect();
}

engine::Routine RampageFatalityAnimatorControl::DeactivationRoutine() {
    co_await engine::WaitForSeconds(rampageFatalityConfig_->RampageTime());
    deactivationRoutine_ = {};
    DeactivateEffect();
}

void RampageFatalityAnimatorControl::ActivateEffect() {
    // A prolonging call stops here, so the growth and the "Appear" state don't start over.
    if (isActiveEffect_) {
        return;
    }
    // Set before the model is looked up, so without a model the aura still shows and is still
    // taken down later.
    isActiveEffect_ = true;
    if (engine::GameObject* const aura = rampageEffect_.Get()) {
        aura->SetActive(true);
    }
    if (engine::Animator* const animator = rampageAnimator_.Get()) {
        animator->Play("Appear", -1, 0.0f);
    }
    HeroModelVisualEffects* const model = heroModelVisualEffects_.Get();
    engine::GameObject* const modelObject = model != nullptr ? model->HeroModelTransform() : nullptr;
    if (modelObject == nullptr) {
        return;
    }
    for (const engine::Ref<engine::SpriteRenderer>& part : model->HeroPartsRenderer()) {
        if (engine::SpriteRenderer* const sprite = part.Get()) {
            engine::TweenColor(*sprite, rampageColor_, kChangeScaleTime).SetEase(engine::Ease::InOutSine);
        }
    }
    const engine::Ref<HeroModelVisualEffects> modelRef(model);
    // The factor applies to the default scale, not the current one, so repeated rampages don't add
    // up: a factor of 1.5 gives 1.5 times the default every time.
    engine::TweenScale(modelObject->GetTransform(),
                       model->DefaultScale() * rampageFatalityConfig_->PlayerRampageSizeModifier(),
                       kChangeScaleTime)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([modelRef] {
            // Grown: the parts pulse between the rampage colour and their own.
            HeroModelVisualEffects* const grown = modelRef.Get();
            if (grown == nullptr) {
                return;
            }
            for (const engine::Ref<engine::SpriteRenderer>& part : grown->HeroPartsRenderer()) {
                if (engine::SpriteRenderer* const sprite = part.Get()) {
                    // The change to the rampage colour lasts as long as the growth, so it is
                    // removed before the pulse takes over the same sprite.
                    grown->GetWorld().Tweens().KillAll(sprite);
                    // Half of 0.4 seconds each way makes one full pulse 0.4 seconds long. It loops
                    // without end, so it has to be killed to stop.
                    engine::TweenColor(*sprite, grown->DefaultPartsColor(), kAnimationTickTime * 0.5f)
                        .SetEase(engine::Ease::InSine)
                        .SetLoops(-1, engine::LoopType::Yoyo);
                }
            }
        });
}

void RampageFatalityAnimatorControl::DeactivateEffect() {
    if (!isActiveEffect_) {
        return;
    }
    isActiveEffect_ = false;
    if (engine::Animator* const animator = rampageAnimator_.Get()) {
        animator->Play("Disappear", -1, 0.0f);
    }
    HeroModelVisualEffects* const model = heroModelVisualEffects_.Get();
    engine::GameObject* const modelObject = model != nullptr ? model->HeroModelTransform() : nullptr;
    if (modelObject == nullptr) {
        // Without a model there is no shrink whose completion could hide the aura, so it is hidden
        // at once.
        ResetEffect();
        return;
    }
    for (const engine::Ref<engine::SpriteRenderer>& part : model->HeroPartsRenderer()) {
        if (engine::SpriteRenderer* const sprite = part.Get()) {
            GetWorld().Tweens().KillAll(sprite);
            engine::TweenColor(*sprite, model->DefaultPartsColor(), kChangeScaleTime)
                .SetEase(engine::Ease::InOutSine);
        }
    }
    // The rampage time may be set shorter than the 0.4 seconds of growth. A growth left running
    // would work against the shrink, and its completion would start the pulse after the fade had
    // begun.
    GetWorld().Tweens().KillAll(&modelObject->GetTransform());
    // The control may be destroyed before the shrink ends, so the completion holds a Ref and
    // checks it instead of capturing this.
    const engine::Ref<RampageFatalityAnimatorControl> self(this);
    engine::TweenScale(modelObject->GetTransform(), model->DefaultScale(), kChangeScaleTime)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
            if (RampageFatalityAnimatorControl* const control = self.Get()) {
                control->ResetEffect();
            }
        });
}

// Stops the tweens where they stand and hides the aura; it writes no scale or colour and leaves
// isActiveEffect_ alone.
void RampageFatalityAnimatorControl::ResetEffect() {
    if (HeroModelVisualEffects* const model = heroModelVisualEffects_.Get()) {
        if (engine::GameObject* const modelObject = model->HeroModelTransform()) {
            GetWorld().Tweens().KillAll(&modelObject->GetTransform());
        }
        for (const engine::Ref<engine::SpriteRenderer>& part : model->HeroPartsRenderer()) {
            if (engine::SpriteRenderer* const sprite = part.Get()) {
                GetWorld().Tweens().KillAll(sprite);
            }
        }
    }
    if (engine::GameObject* const aura = rampageEffect_.Get()) {
        aura->SetActive(false);
    }
}

void RampageFatalityAnimatorControl::OnDestroy() {
    StopRoutine(deactivationRoutine_);
    deactivationRoutine_ = {};
    // The pulse runs on the hero's own sprites, which may outlive this component, and would
    // otherwise go on.
    ResetEffect();
}

} // namespace vexium

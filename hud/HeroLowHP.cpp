/*
 * Turns low-health events into two opposite fades of the same images. OnHeroLowHP passes on only
 * changes of state; Activate and Deactivate then cancel whatever is running, start one tween per
 * image and start a Wait routine of the same length. The tween list and the routine handle are
 * shared, which is why StopAnimation comes first in both.
 */
#include "hud/HeroLowHP.h"

#include "core/events/HeroLowHPEvent.h"
#include "core/events/PubSubService.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void HeroLowHP::SetParts(engine::GameObject& imagesTransform,
                         std::vector<engine::Ref<engine::Image>> animImages) {
    imagesTransform_ = &imagesTransform;
    animImages_ = std::move(animImages);
    // One slot per image: the fade loops index both lists with the same i, so their sizes must
    // stay equal.
    animationTweenCollection_.assign(animImages_.size(), {});
}

void HeroLowHP::OnEnable() {
    PubSubService::RegisterListener<HeroLowHPEvent>(this, &HeroLowHP::OnHeroLowHP);
    // Enabling runs the normal fade-out, which ends with the holder hidden.
    Deactivate();
}

void HeroLowHP::OnDisable() {
    PubSubService::UnregisterListener<HeroLowHPEvent>(this, &HeroLowHP::OnHeroLowHP);
    StopAnimation();
}

void HeroLowHP::OnHeroLowHP(const HeroLowHPEvent& e) {
    if (e.Activated() == isActive_) {
        return;
    }
    isActive_ = e.Activated();
    if (isActive_) {
        Activate();
    } else {
        Deactivate();
    }
}

void HeroLowHP::StopAnimation() {
    // A pending Wait(true) from an earlier fade-out must be stopped here; otherwise it would hide
    // the holder in the middle of a new fade-in.
    StopRoutine(animationWaitRoutine_);
    animationWaitRoutine_ = {};
    for (engine::Tween& tween : animationTweenCollection_) {
        tween.Kill();
        tween = {};
    }
}

void HeroLowHP::Activate() {
    StopAnimation();
    if (engine::GameObject* const holder = imagesTransform_.Get()) {
        holder->SetActive(true);
    }
    for (std::size_t i = 0; i < animImages_.size(); ++i) {
        if (engine::Image* const image = animImages_[i].Get()) {
            image->SetAlpha(0.0f);
            animationTweenCollection_[i] =
                engine::TweenFade(*image, 1.0f, animTime_).SetEase(forwardAnimEase_);
        }
    }
    animationWaitRoutine_ = StartRoutine(Wait(false));
}

void HeroLowHP::Deactivate() {
    StopAnimation();
    for (std::size_t i = 0; i < animImages_.size(); ++i) {
        if (engine::Image* const image = animImages_[i].Get()) {
            // The fade starts from full alpha even if a fade-in was cut short at, say, 0.4.
            image->SetAlpha(1.0f);
            animationTweenCollection_[i] =
                engine::TweenFade(*image, 0.0f, animTime_).SetEase(backwardAnimEase_);
        }
    }
    animationWaitRoutine_ = StartRoutine(Wait(true));
}

engine::Routine HeroLowHP::Wait(bool hideAfter) {
    co_await engine::WaitForSeconds(animTime_);
    if (hideAfter) {
        if (engine::GameObject* const holder = imagesTransform_.Get()) {
            holder->SetActive(false);
        }
    }
}

} // namespace vexium

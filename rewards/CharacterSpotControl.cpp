/*
 * Fades a set of spot images in or out when the hero spot effect changes state. An event starts
 * one tween per image plus one routine that waits out the same time, and a new fade first stops
 * both.
 */
#include "rewards/CharacterSpotControl.h"

#include "core/events/PubSubService.h"
#include "engine/tween/TweenBindings.h"

#include <algorithm>

namespace vexium {

void CharacterSpotControl::Awake() {
    animationTweenCollection_.assign(spotAnimImages_.size(), engine::Tween{});
}

void CharacterSpotControl::OnEnable() {
    PubSubService::RegisterListener<HeroSpotEffectStateChangedEvent>(
        this, &CharacterSpotControl::CharacterSpotEffectChanged);
}

void CharacterSpotControl::OnDisable() {
    ToDefaultState();
    PubSubService::UnregisterListener<HeroSpotEffectStateChangedEvent>(
        this, &CharacterSpotControl::CharacterSpotEffectChanged);
}

void CharacterSpotControl::CharacterSpotEffectChanged(const HeroSpotEffectStateChangedEvent& e) {
    // A repeated event with the same state is ignored, so it does not restart a running fade.
    if (e.Activated() == isActive_) {
        return;
    }
    isActive_ = e.Activated();
    Fade(isActive_);
}

void CharacterSpotControl::ToDefaultState() {
    // Without this, the wait of an interrupted fade-out would hide the holder in the middle of the
    // next fade-in.
    StopRoutine(animationWaitRoutine_);
    animationWaitRoutine_ = {};
    for (engine::Tween& fade : animationTweenCollection_) {
        fade.Kill();
        fade = {};
    }
}

void CharacterSpotControl::Fade(bool in) {
    ToDefaultState();
    if (in) {
        if (engine::GameObject* const holder = spotsImagesHolder_.Get()) {
            holder->SetActive(true);
        }
    }
    // The images may differ in number from those present at Awake, and slot i has to exist for
    // each image.
    animationTweenCollection_.resize(spotAnimImages_.size());
    for (std::size_t i = 0; i < spotAnimImages_.size(); ++i) {
        engine::Image* const image = spotAnimImages_[i].Get();
        if (image == nullptr) {
            continue;
        }
        // Each fade starts from its full end value, not from the alpha an interrupted fade had
        // reached.
        image->SetAlpha(in ? 0.0f : 1.0f);
        animationTweenCollection_[i] = engine::TweenFade(*image, in ? 1.0f : 0.0f, animTime)
                                           .SetEase(in ? forwardAnimEase : backwardAnimEase);
    }
    animationWaitRoutine_ = StartRoutine(FadeWait(!in));
}

engine::Routine CharacterSpotControl::FadeWait(bool hideAfter) {
    co_await engine::WaitForSeconds(animTime);
    // The holder is hidden only once a fade-out has had its full time; after a fade-in it stays
    // shown.
    if (hideAfter) {
        if (engine::GameObject* const holder = spotsImagesHolder_.Get()) {
            holder->SetActive(false);
        }
    }
}

} // namespace vexium

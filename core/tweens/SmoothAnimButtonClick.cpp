#include "core/tweens/SmoothAnimButtonClick.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenBindings.h"

#include <utility>

namespace vexium {

void SmoothAnimButtonClick::Awake() {
    if (const engine::RectTransform* const rect = targetRect_.Get()) {
        defaultLocalScale_ = rect->GetTransform().LocalScale();
    }
}

void SmoothAnimButtonClick::SetTargets(engine::Button& button, engine::RectTransform& rect) {
    targetButton_ = button;
    targetRect_ = rect;
    defaultLocalScale_ = rect.GetTransform().LocalScale();
}

void SmoothAnimButtonClick::OnDisable() {
    ToDefaultState();
}

void SmoothAnimButtonClick::Animate(std::function<void()> completeCallback,
                                    std::function<void()> completeMainPartCallback, bool reset) {
    if (reset) {
        ToDefaultState();
    } else {
        KillTweenAnims();
    }
    engine::RectTransform* const rect = targetRect_.Get();
    if (rect == nullptr) {
        return;
    }
    ChangeButtonInteraction(false);
    const engine::Vector3 pressed = defaultLocalScale_ - engine::Vector3{kShrink, kShrink, kShrink};
    const engine::Ref<SmoothAnimButtonClick> self(*this);
    engine::TweenScale(rect->GetTransform(), pressed, kHalfSeconds)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(animationUnscaleTime_)
        .OnComplete([self, completeCallback = std::move(completeCallback),
                     completeMainPartCallback = std::move(completeMainPartCallback)] {
            SmoothAnimButtonClick* const live = self.Get();
            if (live == nullptr) {
                return;
            }
            if (completeMainPartCallback) {
                completeMainPartCallback();
            }
            engine::RectTransform* const target = live->targetRect_.Get();
            if (target == nullptr) {
                return;
            }
            engine::TweenScale(target->GetTransform(), live->defaultLocalScale_, kHalfSeconds)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self, completeCallback] {
                    if (SmoothAnimButtonClick* const owner = self.Get()) {
                        owner->ChangeButtonInteraction(true);
                        if (completeCallback) {
                            completeCallback();
                        }
                    }
                });
        });
}

void SmoothAnimButtonClick::ToDefaultState() {
    KillTweenAnims();
    if (engine::RectTransform* const rect = targetRect_.Get()) {
        rect->GetTransform().SetLocalScale(defaultLocalScale_);
    }
    if (engine::Button* const button = targetButton_.Get()) {
        button->SetInteractable(true);
    }
}

void SmoothAnimButtonClick::KillTweenAnims() {
    if (engine::RectTransform* const rect = targetRect_.Get()) {
        GetWorld().Tweens().KillAll(&rect->GetTransform());
    }
}

void SmoothAnimButtonClick::ChangeButtonInteraction(bool active) {
    if (!blockInteractionOnAnimation_) {
        return;
    }
    if (engine::Button* const button = targetButton_.Get()) {
        button->SetInteractable(active);
    }
}

} // namespace vexium

#include "core/tweens/SmoothTapButtonAnim.h"

#include "core/tweens/CustomTweenExtensions.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenBindings.h"

#include <algorithm>
#include <utility>

namespace vexium {

void SmoothTapButtonAnim::Start() {
    TryInitializeAnim();
    if (autoPlay_) {
        if (engine::Button* const button = targetButton_.Get()) {
            clickListener_ = button->onClick.AddListener(*this, [this] { InnerAnimateButton(); });
        }
    }
}

void SmoothTapButtonAnim::OnDisable() {
    ToDefaultState(true);
}

void SmoothTapButtonAnim::OnDestroy() {
    if (autoPlay_ && clickListener_) {
        if (engine::Button* const button = targetButton_.Get()) {
            button->onClick.RemoveListener(*clickListener_);
        }
        clickListener_.reset();
    }
}

void SmoothTapButtonAnim::TryInitializeAnim() {
    if (initialized_) {
        return;
    }
    if (const engine::Button* const button = targetButton_.Get()) {
        initialized_ = true;
        initialScale_ = button->GetTransform().LocalScale();
        initialInteractiveState_ = button->Interactable();
    }
}

engine::Vector3 SmoothTapButtonAnim::GetTargetScale() const {
    const float s = std::max(initialScale_.x - kPress, 0.0f);
    return {s, s, s};
}

void SmoothTapButtonAnim::ToDefaultState(bool deactivated) {
    if (activePlayTween_.IsActive()) {
        activePlayTween_.Kill();
    }
    activePlayTween_ = {};
    if (!initialized_) {
        return;
    }
    engine::Button* const button = targetButton_.Get();
    if (button == nullptr) {
        return;
    }
    button->GetTransform().SetLocalScale(initialScale_);
    if (deactivated) {
        button->SetInteractable(initialInteractiveState_);
    }
}

void SmoothTapButtonAnim::SetButtonInteractable(bool interactable) {
    if (engine::Button* const button = targetButton_.Get()) {
        button->SetInteractable(interactable);
    }
}

void SmoothTapButtonAnim::AnimateButton(std::function<void()> completeInPartCallback,
                                        std::function<void()> animCompleteCallback) {
    TryInitializeAnim();
    ToDefaultState(false);
    engine::Button* const button = targetButton_.Get();
    if (button == nullptr) {
        return;
    }
    const float half = animDuration_ * 0.5f;
    if (autoChangeInteractable_) {
        button->SetInteractable(false);
    }
    const engine::Ref<SmoothTapButtonAnim> self(*this);
    activePlayTween_ =
        engine::TweenScale(button->GetTransform(), GetTargetScale(), half)
            .SetEase(animationEase_)
            .SetUpdate(true)
            .OnComplete([self, half, completeInPartCallback = std::move(completeInPartCallback),
                         animCompleteCallback = std::move(animCompleteCallback)] {
                SmoothTapButtonAnim* const live = self.Get();
                if (live == nullptr) {
                    return;
                }
                if (completeInPartCallback) {
                    completeInPartCallback();
                }
                engine::Button* const target = live->targetButton_.Get();
                if (target == nullptr) {
                    live->activePlayTween_ = {};
                    return;
                }
                live->activePlayTween_ =
                    engine::TweenScale(target->GetTransform(), live->initialScale_, half)
                        .SetEase(CustomTweenExtensions::FindOppositeEase(live->animationEase_))
                        .SetUpdate(true)
                        .OnComplete([self, animCompleteCallback] {
                            SmoothTapButtonAnim* const owner = self.Get();
                            if (owner == nullptr) {
                                return;
                            }
                            if (animCompleteCallback) {
                                animCompleteCallback();
                            }
                            owner->activePlayTween_ = {};
                            if (owner->autoChangeInteractable_) {
                                owner->SetButtonInteractable(true);
                            }
                        });
            });
}

} // namespace vexium

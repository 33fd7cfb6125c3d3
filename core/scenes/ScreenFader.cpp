#include "core/scenes/ScreenFader.h"

#include "core/utilities/CustomObjectExtensions.h"
#include "core/utilities/CustomUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <stdexcept>

namespace vexium {

void ScreenFader::InitializeService() {
    if (initialized_) {
        return;
    }
    ScreenFadeImage* const instance =
        CustomObjectExtensions::SmartInstantiate<ScreenFadeImage>(GetWorld(), screenFadeTemplate_, nullptr);
    if (instance == nullptr) {
        engine::Log::Error("ScreenFader: the fade template has no ScreenFadeImage");
        return;
    }
    initialized_ = true;
    screenFadeImage_.Reset(instance);
    GetWorld().DontDestroyOnLoad(instance->GetGameObject());
    instance->GetGameObject().SetActive(false);
    if (engine::Image* const image = instance->FadeImage()) {
        CustomUtilities::SetTransparency(*image, 0.0f);
    }
}

void ScreenFader::FadeScreen(ScreenFadeType fadeType, std::function<void()> onCompleteCallback) {
    const engine::Ref<ScreenFader> self(this);
    FadeCommand command(fadeType, [self, callback = std::move(onCompleteCallback)] {
        if (callback) {
            callback();
        }
        ScreenFader* const fader = self.Get();
        if (fader == nullptr || fader->fadeCommandsQueue_.empty()) {
            return;
        }
        const FadeCommand next = std::move(fader->fadeCommandsQueue_.front());
        fader->fadeCommandsQueue_.pop_front();
        fader->RunCommand(next);
    });
    if (isAnimating_) {
        fadeCommandsQueue_.push_back(std::move(command));
        return;
    }
    RunCommand(command);
}

void ScreenFader::RunCommand(const FadeCommand& command) {
    const ScreenFadeAnimationUnit unit = UnitOf(command.AttachedFadeType());
    ScreenFadeImage* const holder = screenFadeImage_.Get();
    engine::Image* const image = holder != nullptr ? holder->FadeImage() : nullptr;
    if (image == nullptr) {
        engine::Log::Error("ScreenFader: there is no fade image to animate");
        isAnimating_ = false;
        if (command.OnCompleteAction()) {
            command.OnCompleteAction()();
        }
        return;
    }

    isAnimating_ = true;
    fadeTween_.Kill(false);
    holder->GetGameObject().SetActive(true);
    const bool fadeIn = command.AttachedFadeType() == ScreenFadeType::FadeIn;
    CustomUtilities::SetTransparency(*image, fadeIn ? 0.0f : 1.0f);

    const engine::Ref<engine::Image> imageRef(image);
    const engine::Ref<ScreenFader> self(this);
    fadeTween_ = GetWorld()
                     .Tweens()
                     .To<float>([imageRef] { return imageRef ? imageRef->Alpha() : 0.0f; },
                                [imageRef](float alpha) {
                                    if (engine::Image* const target = imageRef.Get()) {
                                        CustomUtilities::SetTransparency(*target, alpha);
                                    }
                                },
                                fadeIn ? 1.0f : 0.0f, unit.AnimationTime())
                     .SetEase(unit.AnimationEase())
                     .SetUpdate(true)
                     .SetTarget(image)
                     .OnComplete([self, fadeIn, onComplete = command.OnCompleteAction()] {
                         ScreenFader* const fader = self.Get();
                         if (fader == nullptr) {
                             return;
                         }
                         fader->isAnimating_ = false;
                         if (!fadeIn) {
                             if (ScreenFadeImage* const shown = fader->screenFadeImage_.Get()) {
                                 shown->GetGameObject().SetActive(false);
                             }
                         }
                         if (onComplete) {
                             onComplete();
                         }
                     });
}

void ScreenFader::InstantFadeScreen(ScreenFadeType fadeType) {
    fadeTween_.Kill(true);
    ScreenFadeImage* const holder = screenFadeImage_.Get();
    engine::Image* const image = holder != nullptr ? holder->FadeImage() : nullptr;
    if (image == nullptr) {
        engine::Log::Error("ScreenFader: there is no fade image to show or hide");
        return;
    }
    const bool fadeIn = fadeType == ScreenFadeType::FadeIn;
    holder->GetGameObject().SetActive(fadeIn);
    CustomUtilities::SetTransparency(*image, fadeIn ? 1.0f : 0.0f);
}

float ScreenFader::FadeAnimationTime(ScreenFadeType fadeType) const {
    return UnitOf(fadeType).AnimationTime();
}

const ScreenFadeAnimationUnit& ScreenFader::UnitOf(ScreenFadeType fadeType) const {
    if (screenFadeSettings_ == nullptr) {
        throw std::logic_error("ScreenFader: no fade settings are set");
    }
    return (*screenFadeSettings_)[fadeType];
}

void ScreenFader::OnDestroy() {
    fadeTween_.Kill(false);
    fadeCommandsQueue_.clear();
    isAnimating_ = false;
}

} // namespace vexium

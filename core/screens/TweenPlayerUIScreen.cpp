#include "core/screens/TweenPlayerUIScreen.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <utility>

namespace vexium {

void TweenPlayerUIScreen::Show(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    GetGameObject().SetActive(true);
    UIScreen::Show(std::move(onCompleteCallback));
    PlayTweenPlayers(true, false);
}

void TweenPlayerUIScreen::Hide(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    UIScreen::Hide([this, callback = std::move(onCompleteCallback)] {
        GetGameObject().SetActive(false);
        if (callback) {
            callback();
        }
    });
    PlayTweenPlayers(false, false);
}

void TweenPlayerUIScreen::Stop(bool onComplete) {
    for (const engine::Ref<TweenPlayer>& player : tweenPlayers_) {
        if (TweenPlayer* const live = player.Get()) {
            live->KillPlayer(false);
        }
    }
    CustomUtilities::DeactivateRoutine(*this, waitForAnimationRoutine_);
    if (onComplete) {
        RunPendingCompletion();
    }
    isAnimating_ = false;
}

void TweenPlayerUIScreen::PlayTweenPlayers(bool playForward, bool useReset) {
    for (const engine::Ref<TweenPlayer>& player : tweenPlayers_) {
        if (TweenPlayer* const live = player.Get()) {
            live->Animate(playForward, nullptr, useReset);
        }
    }
    ActivateWaitForAnimations();
}

void TweenPlayerUIScreen::ActivateWaitForAnimations() {
    CustomUtilities::DeactivateRoutine(*this, waitForAnimationRoutine_);
    waitForAnimationRoutine_ = StartRoutine(WaitForAnimationsRoutine(GetMaxDuration()));
}

float TweenPlayerUIScreen::GetMaxDuration() const {
    float longest = 0.0f;
    for (const engine::Ref<TweenPlayer>& player : tweenPlayers_) {
        if (const TweenPlayer* const live = player.Get()) {
            longest = std::max(longest, live->Duration(true));
        }
    }
    return longest;
}

engine::Routine TweenPlayerUIScreen::WaitForAnimationsRoutine(float duration) {
    co_await engine::WaitForSecondsRealtime(duration);
    RunPendingCompletion();
    waitForAnimationRoutine_ = {};
    isAnimating_ = false;
}

void TweenPlayerUIScreen::ToDefaultAnimationState() {
    CustomUtilities::DeactivateRoutine(*this, waitForAnimationRoutine_);
}

} // namespace vexium

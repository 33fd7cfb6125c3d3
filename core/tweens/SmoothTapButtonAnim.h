#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <optional>

namespace vexium {

// A tap that presses a button down to (s, s, s), s being its placed x scale less 0.15 (0 at
// least), in half of `animDuration`, and springs it back to its placed scale in the other half,
// on the real-time clock. A new press cuts off the running one and starts again from the placed
// scale. With `autoPlay` every click of the button plays it.
class SmoothTapButtonAnim : public engine::Component {
public:
    static constexpr float kPress = 0.15f;

    // `completeInPartCallback` runs when the button is fully pressed, `animCompleteCallback` when it
    // is back (either may be empty).
    void AnimateButton(std::function<void()> completeInPartCallback,
                       std::function<void()> animCompleteCallback);
    void InnerAnimateButton() { AnimateButton(nullptr, nullptr); }

    void TryInitializeAnim();
    engine::Vector3 GetTargetScale() const;
    // Kills the running press without completing it and restores the placed scale; `deactivated`
    // restores the interactable flag as it was placed too.
    void ToDefaultState(bool deactivated);

    engine::Button* TargetButton() const { return targetButton_.Get(); }
    bool IsAnimating() const { return activePlayTween_.IsActive(); }

    // Scene set-up, before the component starts.
    void SetTargetButton(engine::Button& button) { targetButton_ = button; }
    void SetAnimDuration(float seconds) { animDuration_ = seconds; }
    void SetAnimationEase(engine::Ease ease) { animationEase_ = ease; }
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    void SetAutoChangeInteractable(bool autoChange) { autoChangeInteractable_ = autoChange; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetButtonInteractable(bool interactable);

    engine::Ref<engine::Button> targetButton_;
    float animDuration_ = 0.3f;
    engine::Ease animationEase_ = engine::Ease::InOutSine;
    bool autoPlay_ = false;
    bool autoChangeInteractable_ = false;
    engine::Vector3 initialScale_ = engine::Vector3::One();
    bool initialInteractiveState_ = true;
    engine::Tween activePlayTween_;
    bool initialized_ = false;
    std::optional<engine::UiListenerId> clickListener_;
};

} // namespace vexium

#pragma once

#include "core/tweens/AnimationPreset.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace vexium {

// A click that shrinks a button by 0.2 in 0.15 s and lets it grow back in 0.15 s. The shrink runs
// on the real-time clock when `_animationUnscaleTime` is set; the growth always runs in game time,
// so while the game stands still the button stays small. While it plays the button takes no
// clicks when `_blockInteractionOnAnimation` is set.
class SmoothAnimButtonClick : public AnimationPreset {
public:
    static constexpr float kShrink = 0.2f;
    static constexpr float kHalfSeconds = 0.15f;

    void Animate(std::function<void()> completeCallback, std::function<void()> completeMainPartCallback,
                 bool reset) override;

    // Kills the animation without completing it, restores the placed scale and makes the button
    // interactable (whatever it was before).
    void ToDefaultState();
    void KillTweenAnims();
    void ChangeButtonInteraction(bool active);

    engine::Button* TargetButton() const { return targetButton_.Get(); }
    engine::Vector3 DefaultLocalScale() const { return defaultLocalScale_; }

    // Scene set-up: the button and the rectangle that shrinks; the rectangle's scale now is the one
    // it returns to (read again when the component wakes).
    void SetTargets(engine::Button& button, engine::RectTransform& rect);
    void SetBlockInteractionOnAnimation(bool block) { blockInteractionOnAnimation_ = block; }
    void SetAnimationUnscaleTime(bool unscaled) { animationUnscaleTime_ = unscaled; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> targetButton_;
    engine::Ref<engine::RectTransform> targetRect_;
    bool blockInteractionOnAnimation_ = true;
    bool animationUnscaleTime_ = true;
    engine::Vector3 defaultLocalScale_ = engine::Vector3::One();
};

} // namespace vexium

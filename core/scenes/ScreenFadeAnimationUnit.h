#pragma once

#include "engine/tween/Ease.h"

namespace vexium {

// How one kind of screen fade plays.
class ScreenFadeAnimationUnit {
public:
    ScreenFadeAnimationUnit() = default;
    ScreenFadeAnimationUnit(float animationTime, engine::Ease animationEase)
        : animationTime_(animationTime), animationEase_(animationEase) {}

    // Seconds.
    float AnimationTime() const { return animationTime_; }
    engine::Ease AnimationEase() const { return animationEase_; }

private:
    float animationTime_ = 1.0f;
    engine::Ease animationEase_ = engine::Ease::InSine;
};

} // namespace vexium

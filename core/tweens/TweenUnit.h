#pragma once

#include "core/tweens/TweenTargetRelationType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <limits>

namespace vexium {

// The timing of one tween player: one loop's length, the start delay, the ease, where the
// configured target sits, and the loops.
class TweenUnit {
public:
    TweenUnit() = default;
    TweenUnit(float duration, float delay, engine::Ease tweenEase, TweenTargetRelationType targetRelationType,
              int loops, engine::LoopType loopType)
        : duration_(duration), delay_(delay), tweenEase_(tweenEase), targetRelationType_(targetRelationType),
          loops_(loops), loopType_(loopType) {}

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    engine::Ease TweenEase() const { return tweenEase_; }
    TweenTargetRelationType TargetRelationType() const { return targetRelationType_; }
    // A negative number loops for ever.
    int Loops() const { return loops_; }
    // The configured loop type only where it matters (two loops or more, or endless); restart
    // otherwise.
    engine::LoopType TweenLoopType() const { return NeedLoopType() ? loopType_ : engine::LoopType::Restart; }
    // Compared as an unsigned number, so an endless (negative) count needs it too.
    bool NeedLoopType() const { return static_cast<unsigned>(loops_) > 1u; }

    // The delay and every loop; infinite for an endless tween.
    float FullTweenDuration() const {
        if (loops_ < 0) {
            return std::numeric_limits<float>::infinity();
        }
        return delay_ + duration_ * static_cast<float>(loops_);
    }

private:
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    engine::Ease tweenEase_ = engine::Ease::InOutSine;
    TweenTargetRelationType targetRelationType_ = TweenTargetRelationType::To;
    int loops_ = 1;
    engine::LoopType loopType_ = engine::LoopType::Restart;
};

} // namespace vexium

#pragma once

#include "core/tweens/TweenStartConfiguration.h"
#include "engine/core/Component.h"

#include <functional>

namespace vexium {

// A configured animation of one property of one object, played forward to its end value or
// backward to its initial value. Screens play lists of them.
class TweenPlayer : public engine::Component {
public:
    // The length of a play: the delay and every loop (infinite for an endless one), whichever way.
    virtual float Duration(bool playForward) const = 0;
    // Plays towards the end value (forward) or the initial value (backward), from wherever the
    // property is; `onCompleteAction` (may be empty) runs when this play ends, and replaces the
    // callback of a play still running. `resetIncluded` first stops what is running.
    virtual void Animate(bool playForward, std::function<void()> onCompleteAction, bool resetIncluded) = 0;
    // Stops the play where it is; with `onComplete` the pending callback runs, else it is kept.
    virtual void KillPlayer(bool onComplete) = 0;

    void ResetTweenStartConfiguration(TweenStartConfiguration newTweenStartConfiguration) {
        tweenAnimationsStartConfiguration_ = newTweenStartConfiguration;
    }

protected:
    TweenStartConfiguration tweenAnimationsStartConfiguration_ = TweenStartConfiguration::DoNothing;
};

} // namespace vexium

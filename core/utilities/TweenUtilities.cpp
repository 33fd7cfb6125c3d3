#include "core/utilities/TweenUtilities.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexium {

engine::Tween TweenUtilities::StartTweenFromPercentage(engine::Tween tween, float percentage) {
    if (!tween.IsActive()) {
        return tween;
    }
    tween.GotoPercentage(percentage, tween.IsPlaying());
    return tween;
}

engine::Tween TweenUtilities::PlayTweenBeforePercentage(engine::Tween tween, float beforePercentage,
                                                        std::function<void(float)> onCompleteAction,
                                                        bool autoKill) {
    if (!tween.IsActive()) {
        return tween;
    }
    const float share = std::clamp(beforePercentage, 0.0f, 1.0f);
    if (share == 1.0f) {
        if (onCompleteAction) {
            onCompleteAction(1.0f);
        }
        return tween;
    }
    const float full = tween.Duration(true);
    const bool ends = std::isfinite(full);
    const float duration = ends ? full : tween.Duration(false);
    const float threshold = duration * share;
    // The handle is weak, so the callback holding it keeps nothing alive.
    tween.OnUpdate(
        [tween, ends, duration, threshold, onCompleteAction = std::move(onCompleteAction), autoKill] {
            const float position = tween.Elapsed(true);
            const bool atEnd = ends && position >= duration;
            const float inLoop = atEnd ? duration : std::fmod(position, duration);
            if (inLoop < threshold) {
                return;
            }
            if (autoKill) {
                tween.Kill(false);
            }
            if (onCompleteAction) {
                onCompleteAction(atEnd ? 1.0f : std::clamp(position / duration, 0.0f, 1.0f));
            }
        });
    return tween;
}

} // namespace vexium

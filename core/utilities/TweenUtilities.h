#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace vexium {

// Starting a tween part-way and calling back at a share of it. A handle that names no live tween
// is "no tween": both operations then return it unchanged and call nothing.
class TweenUtilities {
public:
    TweenUtilities() = delete;

    // Moves the tween to `percentage` (clamped to [0, 1]) of its full duration, loops included (of
    // one loop for an endless tween), and returns it. The tween keeps playing (or stays paused) as
    // it was.
    static engine::Tween StartTweenFromPercentage(engine::Tween tween, float percentage);

    // Calls `onCompleteAction` once the tween has played `beforePercentage` (clamped to [0, 1]) of
    // its full duration d (loops included; one loop for an endless tween). A share of 1 calls back
    // with 1 at once and leaves the tween alone. Otherwise the tween's update callback (replacing
    // any it had) checks, after every update, whether the position modulo d has reached d × share;
    // when it has, it kills the tween first if `autoKill` is set, then calls back with
    // clamp(position / d, 0, 1). Without `autoKill` that repeats on every later update at or past
    // the threshold: in an endless tween, once per frame in the late part of each loop, and an
    // update that lands exactly on a loop's end counts as the start of the next loop. The update
    // that reaches the end of a tween that ends counts as the whole of it (share 1), so a
    // threshold in the tween's last frame still calls back.
    static engine::Tween PlayTweenBeforePercentage(engine::Tween tween, float beforePercentage,
                                                   std::function<void(float)> onCompleteAction,
                                                   bool autoKill);
};

} // namespace vexium

#pragma once

// Internal to the tween library: how long a tween's full timeline is and where a position on it
// falls. The stepping, the queries and the sequence building read the timeline alike.

#include "engine/tween/TweenNode.h"

#include <cstdint>
#include <limits>

namespace engine::tween_detail {

// Full duration, loops included. A loop of zero length plays once, whatever the loop count.
inline double FullDuration(const TweenNode& n) {
    const double d = n.duration;
    if (d <= 0.0) {
        return 0.0;
    }
    return n.loops < 0 ? std::numeric_limits<double>::infinity() : d * n.loops;
}

// Which loop a position on the full timeline falls in, and the linear progress t in that loop. A
// position exactly on a loop boundary is the start of the next loop; the end of the last loop is
// that loop at t = 1.
struct LoopPoint {
    std::int64_t loop = 0;
    double t = 0.0;
};

inline LoopPoint Split(const TweenNode& n, double position) {
    const double d = n.duration;
    if (d <= 0.0) {
        return {0, 1.0};
    }
    if (n.loops > 0 && position >= d * n.loops) {
        return {n.loops - 1, 1.0};
    }
    // Positions are never negative, so truncation is floor. Runs for every tween every frame: one
    // division, no library call.
    const double loops = position / d;
    auto loop = static_cast<std::int64_t>(loops);
    double t = loops - static_cast<double>(loop);
    if (t >= 1.0) {
        ++loop;
        t = 0.0;
    }
    if (n.loops > 0 && loop >= n.loops) {
        return {n.loops - 1, 1.0};
    }
    return {loop, t};
}

inline std::int64_t LoopsDoneAt(const LoopPoint& p) {
    return p.t >= 1.0 ? p.loop + 1 : p.loop;
}

inline bool IsOdd(std::int64_t loop) {
    return loop % 2 != 0;
}

} // namespace engine::tween_detail

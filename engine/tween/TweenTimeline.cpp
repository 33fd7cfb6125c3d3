// The stepping of TweenSystem: moving a tween or a sequence along its timeline and firing the
// callbacks it passes, completing and killing nodes.

#include "engine/tween/TweenSystem.h"

#include "engine/tween/TweenTiming.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

bool TweenSystem::Invoke(std::uint32_t index, std::uint32_t generation, TweenCallback TweenNode::*slot) {
    TweenNode& n = Node(index);
    if (n.*slot) {
        // Run a moved-out copy: the callback may replace itself or kill its tween, and a callback
        // that makes its own tween fire again (Goto from OnUpdate) does not recurse.
        TweenCallback callback = std::move(n.*slot);
        n.*slot = nullptr;
        callback();
        if (n.generation == generation && !(n.*slot)) {
            n.*slot = std::move(callback);
        }
    }
    return StillAlive(n, generation);
}

bool TweenSystem::StartNode(std::uint32_t index) {
    TweenNode& n = Node(index);
    const std::uint32_t generation = n.generation;
    n.started = true;
    if (!n.isSequence) {
        StartTrack(n.track, n.relative);
        if (!StillAlive(n, generation)) {
            return false;
        }
    }
    return Invoke(index, generation, &TweenNode::onStart);
}

bool TweenSystem::Advance(std::uint32_t index, float dt) {
    TweenNode& n = Node(index);
    if (!n.delayDone) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) {
            return true;
        }
        dt = n.delayElapsed - n.delay;
        n.delayDone = true;
    }
    if (!n.started && !StartNode(index)) {
        return false;
    }
    return MoveTo(index, n.position + static_cast<double>(dt), Move::Play);
}

float TweenSystem::EvaluateNodeEase(const TweenNode& node, float t) const {
    if (node.curveEase) {
        return EvaluateEase(node.curve, t);
    }
    if (node.customEaseParams) {
        return EvaluateEase(node.ease, t, node.easeOvershoot, node.easePeriod);
    }
    return EvaluateEase(node.ease, t);
}

// A sequence's eased time within loop `loop`, clamped to its timeline so that overshooting eases
// cannot fire a callback twice.
float TweenSystem::TauOf(const TweenNode& node, std::int64_t loop, double t) const {
    if (node.duration <= 0.0f) {
        return 0.0f;
    }
    if (node.loopType == LoopType::Yoyo && IsOdd(loop)) {
        t = 1.0 - t;
    }
    const float eased = EvaluateNodeEase(node, static_cast<float>(t));
    return std::clamp(eased * node.duration, 0.0f, node.duration);
}

float TweenSystem::TauAt(const TweenNode& node, double position) const {
    const LoopPoint p = Split(node, position);
    return TauOf(node, p.loop, p.t);
}

bool TweenSystem::ApplyTween(std::uint32_t index, std::int64_t loop, double t) {
    TweenNode& n = Node(index);
    const std::uint32_t generation = n.generation;
    if (n.loopType == LoopType::Yoyo && IsOdd(loop)) {
        t = 1.0 - t;
    }
    const float e = EvaluateNodeEase(n, static_cast<float>(t));
    ApplyTrack(n.track, e, n.loopType == LoopType::Incremental ? loop : 0);
    return StillAlive(n, generation);
}

// Moves a node to `target` on its full timeline and fires what that passes. Playing forward fires
// OnUpdate, one OnStepComplete per loop end passed, OnComplete on reaching the end (and then kills a
// top-level auto-kill tween); moving backward fires OnUpdate only; a silent move fires nothing.
bool TweenSystem::MoveTo(std::uint32_t index, double target, Move mode) {
    TweenNode& n = Node(index);
    const std::uint32_t generation = n.generation;
    const double full = FullDuration(n);
    target = std::clamp(target, 0.0, full);
    const double old = n.position;
    const bool reachesEnd = std::isfinite(full) && target >= full;
    const bool firstMove = !n.swept;
    if (target == old && !firstMove && (n.complete || !reachesEnd)) {
        return true;
    }
    const bool play = mode == Move::Play;
    const bool forward = target > old || firstMove;
    const LoopPoint point = Split(n, target);
    const std::int64_t loopsDone = LoopsDoneAt(point);
    const std::int64_t steps = play && forward ? loopsDone - (firstMove ? 0 : n.loopsDone) : 0;

    n.position = target;
    n.loopsDone = loopsDone;
    if (!n.isSequence) {
        if (!ApplyTween(index, point.loop, point.t)) {
            return false;
        }
    } else if (play && forward) {
        if (!SweepForward(index, old, target, firstMove)) {
            return false;
        }
    } else if (!SweepSegment(index, n.tau, TauAt(n, target), false, Move::Silent)) {
        return false;
    }
    n.swept = forward || target > 0.0;

    if (play && !Invoke(index, generation, &TweenNode::onUpdate)) {
        return false;
    }
    for (std::int64_t i = 0; i < steps; ++i) {
        if (!Invoke(index, generation, &TweenNode::onStepComplete)) {
            return false;
        }
    }
    if (!reachesEnd) {
        n.complete = false;
        return true;
    }
    if (n.complete) {
        return true;
    }
    n.complete = true;
    if (!play) {
        return true;
    }
    if (!Invoke(index, generation, &TweenNode::onComplete)) {
        return false;
    }
    if (n.parent == kNoNode && n.autoKill) {
        KillNode(index);
        return false;
    }
    return true;
}

// Plays a sequence forward from `from` to `to`, one loop at a time, so that each loop's callbacks
// fire in order and a Restart loop first puts its children back.
bool TweenSystem::SweepForward(std::uint32_t index, double from, double to, bool firstMove) {
    TweenNode& n = Node(index);
    const double d = n.duration;
    if (d <= 0.0) {
        return SweepSegment(index, n.tau, 0.0f, firstMove, Move::Play);
    }
    const bool yoyo = n.loopType == LoopType::Yoyo;
    double pos = from;
    bool first = firstMove;
    while (true) {
        auto loop = static_cast<std::int64_t>(std::floor(pos / d));
        if (n.loops > 0) {
            loop = std::min<std::int64_t>(loop, n.loops - 1);
        }
        double loopStart = static_cast<double>(loop) * d;
        if (pos < loopStart) {
            --loop;
            loopStart -= d;
        } else if (pos >= loopStart + d && (n.loops < 0 || loop + 1 < n.loops)) {
            ++loop;
            loopStart += d;
        }
        const double loopEnd = loopStart + d;
        const double segmentEnd = std::min(to, loopEnd);
        const bool startsLoop = pos <= loopStart && (loop > 0 || first);
        if (startsLoop && loop > 0 && !yoyo) {
            // Restart (and Incremental, which a sequence plays as Restart): back to the start silently.
            if (!SweepSegment(index, n.tau, TauOf(n, loop, 0.0), false, Move::Silent)) {
                return false;
            }
        }
        const float tauFrom = startsLoop ? TauOf(n, loop, 0.0) : n.tau;
        const float tauTo = TauOf(n, loop, (segmentEnd - loopStart) / d);
        // A Yoyo loop's start is the previous loop's end, whose callbacks have just fired.
        const bool includeStart = startsLoop && (loop == 0 || !yoyo);
        if (!SweepSegment(index, tauFrom, tauTo, includeStart, Move::Play)) {
            return false;
        }
        pos = segmentEnd;
        if (pos >= to) {
            return true;
        }
        first = false;
    }
}

// Moves a sequence's children from eased time tauFrom to tauTo. Going forward fires the callbacks in
// (tauFrom, tauTo] (and at tauFrom itself when `includeStart`), going backward those in [tauTo, tauFrom).
bool TweenSystem::SweepSegment(std::uint32_t index, float tauFrom, float tauTo, bool includeStart,
                               Move mode) {
    TweenNode& n = Node(index);
    const std::uint32_t generation = n.generation;
    const bool play = mode == Move::Play;
    n.tau = tauTo;
    const std::size_t count = n.items.size();
    const bool forward = tauTo >= tauFrom;
    const float low = std::min(tauFrom, tauTo);
    const float high = std::max(tauFrom, tauTo);
    for (std::size_t step = 0; step < count; ++step) {
        // Items never change once a sequence has started, and no slot is recycled during a
        // callback, so indexing stays valid whatever the callbacks do.
        const std::size_t i = forward ? step : count - 1 - step;
        const SequenceItem& item = n.items[i];
        if (item.index == kNoNode) {
            if (!play || !item.callback) {
                continue;
            }
            const bool passed = forward ? (tauFrom < item.start && item.start <= tauTo) ||
                                              (includeStart && item.start == tauFrom)
                                        : tauTo <= item.start && item.start < tauFrom;
            if (passed) {
                item.callback();
                if (!StillAlive(n, generation)) {
                    return false;
                }
            }
            continue;
        }
        if (item.start > high || item.start + item.length < low) {
            continue;
        }
        const std::uint32_t childIndex = item.index;
        TweenNode& child = Node(childIndex);
        if (!StillAlive(child, item.generation)) {
            continue;
        }
        if (!child.started) {
            // Never reached yet: nothing to take back when going backward.
            if (!forward || tauTo < item.start) {
                continue;
            }
            const bool childAlive = StartNode(childIndex);
            if (!StillAlive(n, generation)) {
                return false;
            }
            if (!childAlive) {
                continue;
            }
        }
        const double local =
            std::clamp(static_cast<double>(tauTo) - item.start, 0.0, static_cast<double>(item.length));
        MoveTo(childIndex, local, mode);
        if (!StillAlive(n, generation)) {
            return false;
        }
    }
    return true;
}

bool TweenSystem::CompleteNode(std::uint32_t index) {
    TweenNode& n = Node(index);
    const std::uint32_t generation = n.generation;
    if (n.complete) {
        return true;
    }
    n.delayDone = true;
    if (!n.started && !StartNode(index)) {
        return false;
    }
    const double full = FullDuration(n);
    if (std::isfinite(full)) {
        return MoveTo(index, full, Move::Play);
    }
    // An endless tween finishes the loop it is in and stops there.
    const double d = n.duration;
    const double loopEnd = (std::floor(n.position / d) + 1.0) * d;
    if (!MoveTo(index, loopEnd, Move::Play)) {
        return false;
    }
    n.complete = true;
    if (!Invoke(index, generation, &TweenNode::onComplete)) {
        return false;
    }
    if (n.parent == kNoNode && n.autoKill) {
        KillNode(index);
        return false;
    }
    return true;
}

bool TweenSystem::FinishNested(std::uint32_t index) {
    TweenNode& n = Node(index);
    if (n.complete) {
        return true;
    }
    if (!n.started && !StartNode(index)) {
        return false;
    }
    return MoveTo(index, FullDuration(n), Move::Play);
}

void TweenSystem::KillNode(std::uint32_t index) {
    TweenNode& n = Node(index);
    if (!n.alive) {
        return;
    }
    n.alive = false;
    ++n.generation;
    n.playing = false;
    --(n.isSequence ? liveSequences_ : liveTweens_);
    pending_.push_back(index);
    if (n.isSequence) {
        for (std::size_t i = 0; i < n.items.size(); ++i) {
            const SequenceItem& item = n.items[i];
            if (item.index != kNoNode && StillAlive(Node(item.index), item.generation)) {
                KillNode(item.index);
            }
        }
    }
    // The node is dead already, so the callback sees IsActive() false and cannot kill it twice.
    Invoke(index, n.generation, &TweenNode::onKill);
}

} // namespace engine::tween_detail

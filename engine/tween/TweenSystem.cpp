#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween_detail {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Full duration, loops included. A loop of zero length plays once, whatever the loop count.
double FullDuration(const TweenNode& n) {
    const double d = n.duration;
    if (d <= 0.0) {
        return 0.0;
    }
    return n.loops < 0 ? kInfinity : d * n.loops;
}

// Which loop a position on the full timeline falls in, and the linear progress t in that loop. A
// position exactly on a loop boundary is the start of the next loop; the end of the last loop is
// that loop at t = 1.
struct LoopPoint {
    std::int64_t loop = 0;
    double t = 0.0;
};

LoopPoint Split(const TweenNode& n, double position) {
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

std::int64_t LoopsDoneAt(const LoopPoint& p) {
    return p.t >= 1.0 ? p.loop + 1 : p.loop;
}

bool IsOdd(std::int64_t loop) {
    return loop % 2 != 0;
}

TweenCallback TweenNode::*SlotMember(CallbackSlot slot) {
    switch (slot) {
    case CallbackSlot::Start:
        return &TweenNode::onStart;
    case CallbackSlot::Update:
        return &TweenNode::onUpdate;
    case CallbackSlot::StepComplete:
        return &TweenNode::onStepComplete;
    case CallbackSlot::Complete:
        return &TweenNode::onComplete;
    case CallbackSlot::Kill:
        return &TweenNode::onKill;
    }
    return &TweenNode::onUpdate;
}

bool StillAlive(const TweenNode& n, std::uint32_t generation) {
    return n.alive && n.generation == generation;
}

} // namespace

TweenSystem::Scope::~Scope() {
    if (--system_.depth_ == 0) {
        system_.Flush();
    }
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// ---------------------------------------------------------------------------------------------------------
// Storage

void TweenSystem::AddChunk() {
    const auto base = static_cast<std::uint32_t>(chunks_.size() * kChunkSize);
    chunks_.push_back(std::make_unique<TweenNode[]>(kChunkSize));
    // Hand out low slots first.
    for (std::uint32_t i = kChunkSize; i-- > 0;) {
        free_.push_back(base + i);
    }
}

void TweenSystem::Reserve(std::size_t nodes) {
    while (Capacity() < nodes) {
        AddChunk();
    }
    free_.reserve(Capacity());
    pending_.reserve(Capacity());
    releasing_.reserve(Capacity());
    top_.reserve(Capacity());
}

std::uint32_t TweenSystem::Allocate() {
    if (free_.empty()) {
        AddChunk();
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

TweenNode* TweenSystem::Find(TweenId id) {
    if (shutDown_ || id.index >= Capacity()) {
        return nullptr;
    }
    TweenNode& n = Node(id.index);
    return StillAlive(n, id.generation) ? &n : nullptr;
}

const TweenNode* TweenSystem::Find(TweenId id) const {
    if (shutDown_ || id.index >= Capacity()) {
        return nullptr;
    }
    const TweenNode& n = Node(id.index);
    return StillAlive(n, id.generation) ? &n : nullptr;
}

TweenNode* TweenSystem::FindTopLevel(TweenId id) {
    TweenNode* n = Find(id);
    return n != nullptr && n->parent == kNoNode ? n : nullptr;
}

TweenNode* TweenSystem::FindBuildableSequence(TweenId id) {
    TweenNode* n = FindTopLevel(id);
    return n != nullptr && n->isSequence && !n->started ? n : nullptr;
}

void TweenSystem::CompactTop() {
    const auto stale = [this](std::uint32_t index) {
        const TweenNode& n = Node(index);
        return !n.alive || n.parent != kNoNode;
    };
    top_.erase(std::remove_if(top_.begin(), top_.end(), stale), top_.end());
}

void TweenSystem::Flush() {
    // Destroying callbacks runs destructors of whatever they captured, which may call back in.
    ++depth_;
    while (!pending_.empty()) {
        // Stale entries go first, so that no recycled slot can ever appear twice in the tick list.
        CompactTop();
        releasing_.swap(pending_);
        for (const std::uint32_t index : releasing_) {
            Release(index);
        }
        releasing_.clear();
    }
    --depth_;
}

void TweenSystem::Release(std::uint32_t index) {
    TweenNode& n = Node(index);
    n.onStart = nullptr;
    n.onUpdate = nullptr;
    n.onStepComplete = nullptr;
    n.onComplete = nullptr;
    n.onKill = nullptr;
    n.track = std::monostate{};
    n.items.clear(); // keeps its capacity for the next sequence in this slot
    n.curve.Clear();
    n.alive = false;
    n.isSequence = false;
    n.playing = false;
    n.started = false;
    n.swept = false;
    n.complete = false;
    n.delayDone = false;
    n.autoKill = true;
    n.unscaled = false;
    n.relative = false;
    n.parent = kNoNode;
    n.target = nullptr;
    n.delay = 0.0f;
    n.delayElapsed = 0.0f;
    n.duration = 0.0f;
    n.loops = 1;
    n.loopType = LoopType::Restart;
    n.position = 0.0;
    n.loopsDone = 0;
    n.ease = Ease::Linear;
    n.customEaseParams = false;
    n.easeOvershoot = 0.0f;
    n.easePeriod = 0.0f;
    n.curveEase = false;
    n.lastInsertStart = 0.0f;
    n.tau = 0.0f;
    free_.push_back(index);
}

// ---------------------------------------------------------------------------------------------------------
// Creation and manager-wide operations

TweenId TweenSystem::CreateTween(Track track, float duration) {
    const std::uint32_t index = Allocate();
    TweenNode& n = Node(index);
    n.alive = true;
    n.playing = true;
    n.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    n.ease = defaultEase_;
    n.track = std::move(track);
    ++liveTweens_;
    top_.push_back(index);
    return {index, n.generation};
}

TweenId TweenSystem::CreateSequence() {
    const std::uint32_t index = Allocate();
    TweenNode& n = Node(index);
    n.alive = true;
    n.isSequence = true;
    n.playing = true;
    n.ease = Ease::Linear;
    ++liveSequences_;
    top_.push_back(index);
    return {index, n.generation};
}

void TweenSystem::Tick(float scaledDelta, float unscaledDelta) {
    if (shutDown_) {
        return;
    }
    Scope scope(*this);
    // Tweens created by callbacks during this tick join the list behind `count` and start next tick.
    const std::size_t count = top_.size();
    for (std::size_t i = 0; i < count && !shutDown_; ++i) {
        const std::uint32_t index = top_[i];
        const TweenNode& n = Node(index);
        if (!n.alive || n.parent != kNoNode || !n.playing || n.complete) {
            continue;
        }
        const float dt = n.unscaled ? unscaledDelta : scaledDelta;
        if (dt > 0.0f) {
            Advance(index, dt);
        }
    }
}

int TweenSystem::KillAll(TweenTargetKey target, bool complete) {
    if (shutDown_ || target == nullptr) {
        return 0;
    }
    Scope scope(*this);
    int killed = 0;
    const std::size_t count = top_.size();
    for (std::size_t i = 0; i < count && !shutDown_; ++i) {
        const std::uint32_t index = top_[i];
        TweenNode& n = Node(index);
        if (!n.alive || n.parent != kNoNode) {
            continue;
        }
        if (n.target == target) {
            ++killed;
            if (complete && !n.complete && !CompleteNode(index)) {
                continue;
            }
            KillNode(index);
        } else if (n.isSequence) {
            killed += KillMatchingChildren(index, target, complete);
        }
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    if (shutDown_) {
        return 0;
    }
    Scope scope(*this);
    int killed = 0;
    const std::size_t count = top_.size();
    for (std::size_t i = 0; i < count && !shutDown_; ++i) {
        const std::uint32_t index = top_[i];
        TweenNode& n = Node(index);
        if (!n.alive || n.parent != kNoNode) {
            continue;
        }
        ++killed;
        if (complete && !n.complete && !CompleteNode(index)) {
            continue;
        }
        KillNode(index);
    }
    return killed;
}

// A nested tween of a dying object leaves its sequence in place: the sequence keeps its timing, the
// setter of the dead object is never called again.
int TweenSystem::KillMatchingChildren(std::uint32_t sequence, TweenTargetKey target, bool complete) {
    TweenNode& s = Node(sequence);
    const std::uint32_t generation = s.generation;
    int killed = 0;
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        const SequenceItem& item = s.items[i];
        if (item.index == kNoNode) {
            continue;
        }
        const std::uint32_t childIndex = item.index;
        TweenNode& child = Node(childIndex);
        if (!StillAlive(child, item.generation)) {
            continue;
        }
        if (child.target == target) {
            ++killed;
            if (!complete || FinishNested(childIndex)) {
                if (StillAlive(child, item.generation)) {
                    KillNode(childIndex);
                }
            }
        } else if (child.isSequence) {
            killed += KillMatchingChildren(childIndex, target, complete);
        }
        if (!StillAlive(s, generation)) {
            break;
        }
    }
    return killed;
}

bool TweenSystem::AnyMatchingChild(std::uint32_t sequence, TweenTargetKey target) const {
    const TweenNode& s = Node(sequence);
    for (const SequenceItem& item : s.items) {
        if (item.index == kNoNode) {
            continue;
        }
        const TweenNode& child = Node(item.index);
        if (!StillAlive(child, item.generation)) {
            continue;
        }
        if (child.target == target || (child.isSequence && AnyMatchingChild(item.index, target))) {
            return true;
        }
    }
    return false;
}

bool TweenSystem::IsTweening(TweenTargetKey target) const {
    if (shutDown_ || target == nullptr) {
        return false;
    }
    for (const std::uint32_t index : top_) {
        const TweenNode& n = Node(index);
        if (!n.alive || n.parent != kNoNode) {
            continue;
        }
        if (n.target == target || (n.isSequence && AnyMatchingChild(index, target))) {
            return true;
        }
    }
    return false;
}

void TweenSystem::Shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    for (std::uint32_t index = 0; index < Capacity(); ++index) {
        TweenNode& n = Node(index);
        if (n.alive) {
            n.alive = false;
            ++n.generation;
            pending_.push_back(index);
        }
    }
    liveTweens_ = 0;
    liveSequences_ = 0;
    if (depth_ == 0) {
        Flush();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Stepping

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

// ---------------------------------------------------------------------------------------------------------
// Settings

void TweenSystem::SetEase(TweenId id, Ease ease) {
    if (TweenNode* n = Find(id)) {
        n->ease = ease != Ease::Unset ? ease : (n->isSequence ? Ease::Linear : defaultEase_);
        n->customEaseParams = false;
        n->curveEase = false;
    }
}

void TweenSystem::SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
    if (TweenNode* n = Find(id)) {
        SetEase(id, ease);
        n->customEaseParams = true;
        n->easeOvershoot = overshootOrAmplitude;
        n->easePeriod = period;
    }
}

void TweenSystem::SetEase(TweenId id, const AnimationCurve& curve) {
    if (TweenNode* n = Find(id)) {
        n->curve = curve;
        n->curveEase = true;
    }
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    TweenNode* n = FindTopLevel(id);
    if (n != nullptr && !n->started && !n->delayDone) {
        n->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    }
}

void TweenSystem::SetLoops(TweenId id, int loops, LoopType type) {
    if (TweenNode* n = FindTopLevel(id)) {
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->loopType = type;
    }
}

void TweenSystem::SetUnscaled(TweenId id, bool unscaled) {
    if (TweenNode* n = Find(id)) {
        n->unscaled = unscaled;
    }
}

void TweenSystem::SetAutoKill(TweenId id, bool autoKill) {
    if (TweenNode* n = Find(id)) {
        n->autoKill = autoKill;
    }
}

void TweenSystem::SetTarget(TweenId id, TweenTargetKey target) {
    if (TweenNode* n = Find(id)) {
        n->target = target;
    }
}

void TweenSystem::SetRelative(TweenId id) {
    TweenNode* n = Find(id);
    if (n != nullptr && !n->started) {
        n->relative = true;
    }
}

void TweenSystem::SetCallback(TweenId id, CallbackSlot slot, TweenCallback callback) {
    if (TweenNode* n = Find(id)) {
        n->*SlotMember(slot) = std::move(callback);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Control

void TweenSystem::Pause(TweenId id) {
    if (TweenNode* n = FindTopLevel(id)) {
        n->playing = false;
    }
}

void TweenSystem::Play(TweenId id) {
    if (TweenNode* n = FindTopLevel(id)) {
        n->playing = true;
    }
}

void TweenSystem::Restart(TweenId id, bool includeDelay) {
    Scope scope(*this);
    TweenNode* n = FindTopLevel(id);
    if (n == nullptr) {
        return;
    }
    if (n->started && !MoveTo(id.index, 0.0, Move::Silent)) {
        return;
    }
    n->position = 0.0;
    n->loopsDone = 0;
    n->complete = false;
    n->swept = false;
    n->delayElapsed = 0.0f;
    n->delayDone = !includeDelay;
    n->playing = true;
}

void TweenSystem::Complete(TweenId id) {
    Scope scope(*this);
    if (FindTopLevel(id) != nullptr) {
        CompleteNode(id.index);
    }
}

void TweenSystem::Kill(TweenId id, bool complete) {
    Scope scope(*this);
    TweenNode* n = Find(id);
    if (n == nullptr) {
        return;
    }
    if (complete && !n->complete) {
        const bool alive = n->parent == kNoNode ? CompleteNode(id.index) : FinishNested(id.index);
        if (!alive) {
            return;
        }
    }
    if (Find(id) != nullptr) {
        KillNode(id.index);
    }
}

void TweenSystem::Goto(TweenId id, float time, bool andPlay) {
    Scope scope(*this);
    TweenNode* n = FindTopLevel(id);
    if (n == nullptr) {
        return;
    }
    n->delayDone = true;
    if (!n->started && !StartNode(id.index)) {
        return;
    }
    if (!MoveTo(id.index, std::isnan(time) ? 0.0 : std::max(static_cast<double>(time), 0.0), Move::Play)) {
        return;
    }
    n->playing = andPlay;
}

// ---------------------------------------------------------------------------------------------------------
// Queries

bool TweenSystem::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

bool TweenSystem::IsPlaying(TweenId id) const {
    const TweenNode* n = Find(id);
    if (n == nullptr) {
        return false;
    }
    while (n->parent != kNoNode) {
        n = &Node(n->parent);
    }
    return n->playing && !n->complete;
}

bool TweenSystem::IsComplete(TweenId id) const {
    const TweenNode* n = Find(id);
    return n != nullptr && n->complete;
}

bool TweenSystem::IsNested(TweenId id) const {
    const TweenNode* n = Find(id);
    return n != nullptr && n->parent != kNoNode;
}

float TweenSystem::Duration(TweenId id, bool includeLoops) const {
    const TweenNode* n = Find(id);
    if (n == nullptr) {
        return 0.0f;
    }
    return includeLoops ? static_cast<float>(FullDuration(*n)) : n->duration;
}

float TweenSystem::Elapsed(TweenId id, bool includeLoops) const {
    const TweenNode* n = Find(id);
    if (n == nullptr) {
        return 0.0f;
    }
    if (includeLoops) {
        return static_cast<float>(n->position);
    }
    if (n->duration <= 0.0f) {
        return 0.0f;
    }
    return static_cast<float>(Split(*n, n->position).t * n->duration);
}

float TweenSystem::ElapsedPercentage(TweenId id, bool includeLoops) const {
    const TweenNode* n = Find(id);
    if (n == nullptr) {
        return 0.0f;
    }
    const double full = FullDuration(*n);
    if (full <= 0.0) {
        return n->complete ? 1.0f : 0.0f;
    }
    if (includeLoops && std::isfinite(full)) {
        return static_cast<float>(n->position / full);
    }
    return static_cast<float>(Split(*n, n->position).t);
}

int TweenSystem::CompletedLoops(TweenId id) const {
    const TweenNode* n = Find(id);
    if (n == nullptr) {
        return 0;
    }
    if (n->duration <= 0.0f) {
        return n->complete ? 1 : 0;
    }
    const std::int64_t loops = LoopsDoneAt(Split(*n, n->position));
    return static_cast<int>(std::min<std::int64_t>(loops, std::numeric_limits<int>::max()));
}

int TweenSystem::Loops(TweenId id) const {
    const TweenNode* n = Find(id);
    return n != nullptr ? n->loops : 0;
}

float TweenSystem::Delay(TweenId id) const {
    const TweenNode* n = Find(id);
    return n != nullptr ? n->delay : 0.0f;
}

TweenTargetKey TweenSystem::Target(TweenId id) const {
    const TweenNode* n = Find(id);
    return n != nullptr ? n->target : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Sequence building

namespace {

void InsertSorted(std::vector<SequenceItem>& items, SequenceItem item, bool beforeEqual) {
    const auto byStart = [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; };
    const auto at = beforeEqual ? std::lower_bound(items.begin(), items.end(), item, byStart)
                                : std::upper_bound(items.begin(), items.end(), item, byStart);
    items.insert(at, std::move(item));
}

void Shift(TweenNode& sequence, float by) {
    for (SequenceItem& item : sequence.items) {
        item.start += by;
    }
    sequence.lastInsertStart += by;
    sequence.duration += by;
}

float NonNegative(float value) {
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

} // namespace

void TweenSystem::Insert(TweenId sequence, InsertAt at, float time, TweenId child) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr || child.index == sequence.index) {
        return;
    }
    TweenNode* c = FindTopLevel(child);
    if (c == nullptr || c->started) {
        return;
    }
    // A nested tween's timing is fixed here: its delay becomes an offset on the sequence's timeline,
    // and an endless one plays a single loop.
    if (c->loops < 0) {
        c->loops = 1;
    }
    const auto length = static_cast<float>(FullDuration(*c));
    const float offset = c->delay;
    c->delay = 0.0f;
    c->delayDone = true;
    c->parent = sequence.index;

    float start = 0.0f;
    switch (at) {
    case InsertAt::Append:
        start = s->duration;
        break;
    case InsertAt::Join:
        start = s->lastInsertStart;
        break;
    case InsertAt::Time:
        start = NonNegative(time);
        break;
    case InsertAt::Prepend:
        Shift(*s, offset + length);
        start = 0.0f;
        break;
    }
    s->lastInsertStart = start;
    InsertSorted(s->items, {start + offset, length, child.index, child.generation, {}},
                 at == InsertAt::Prepend);
    s->duration = std::max(s->duration, start + offset + length);
}

void TweenSystem::AddInterval(TweenId sequence, float seconds, bool prepend) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr) {
        return;
    }
    const float length = NonNegative(seconds);
    if (prepend) {
        Shift(*s, length);
    } else {
        s->duration += length;
    }
}

void TweenSystem::InsertCallback(TweenId sequence, InsertAt at, float time, TweenCallback callback) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr) {
        return;
    }
    float start = 0.0f;
    switch (at) {
    case InsertAt::Append:
        start = s->duration;
        break;
    case InsertAt::Join:
        start = s->lastInsertStart;
        break;
    case InsertAt::Time:
        start = NonNegative(time);
        break;
    case InsertAt::Prepend:
        start = 0.0f;
        break;
    }
    InsertSorted(s->items, {start, 0.0f, kNoNode, 0, std::move(callback)}, at == InsertAt::Prepend);
    s->duration = std::max(s->duration, start);
}

} // namespace engine::tween_detail

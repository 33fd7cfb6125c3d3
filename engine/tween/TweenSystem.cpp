// The operations of TweenSystem that the manager calls each frame or for all tweens at once, and the
// control of one tween (pause, play, restart, complete, kill, go to).

#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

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

} // namespace engine::tween_detail

// What TweenSystem tells of one tween: whether it lives and plays, its duration and elapsed time.

#include "engine/tween/TweenSystem.h"

#include "engine/tween/TweenTiming.h"

#include <algorithm>
#include <limits>

namespace engine::tween_detail {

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

} // namespace engine::tween_detail

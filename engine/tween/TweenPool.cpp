// The storage of TweenSystem: nodes in fixed chunks, so that a node never moves, handed out by slot
// and generation; a killed node's slot is recycled only once no callback is on the stack.

#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {

TweenSystem::Scope::~Scope() {
    if (--system_.depth_ == 0) {
        system_.Flush();
    }
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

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

} // namespace engine::tween_detail

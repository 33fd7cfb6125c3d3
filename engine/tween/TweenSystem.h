#pragma once

// Internal to the tween library: pooled storage and stepping of every tween of one manager. The
// public face is TweenManager, Tween and Sequence. The storage, the timeline's stepping, the
// settings, the queries and the sequence building each have a source file of their own.

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::tween_detail {

class TweenSystem {
public:
    TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    ~TweenSystem();

    void Reserve(std::size_t nodes);
    std::size_t Capacity() const { return chunks_.size() * kChunkSize; }
    std::size_t LiveTweens() const { return liveTweens_; }
    std::size_t LiveSequences() const { return liveSequences_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }
    Ease DefaultEase() const { return defaultEase_; }

    TweenId CreateTween(Track track, float duration);
    TweenId CreateSequence();

    void Tick(float scaledDelta, float unscaledDelta);
    int KillAll(TweenTargetKey target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(TweenTargetKey target) const;
    // Kills everything without running a callback; later calls do nothing.
    void Shutdown();

    // Settings. Calls on a dead id do nothing.
    void SetEase(TweenId id, Ease ease);
    void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period);
    void SetEase(TweenId id, const AnimationCurve& curve);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetUnscaled(TweenId id, bool unscaled);
    void SetAutoKill(TweenId id, bool autoKill);
    void SetTarget(TweenId id, TweenTargetKey target);
    void SetRelative(TweenId id);
    void SetCallback(TweenId id, CallbackSlot slot, TweenCallback callback);

    // Control.
    void Pause(TweenId id);
    void Play(TweenId id);
    void Restart(TweenId id, bool includeDelay);
    void Complete(TweenId id);
    void Kill(TweenId id, bool complete);
    void Goto(TweenId id, float time, bool andPlay);

    // Queries. A dead id reads as inactive, zero and false.
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    bool IsComplete(TweenId id) const;
    bool IsNested(TweenId id) const;
    float Duration(TweenId id, bool includeLoops) const;
    float Elapsed(TweenId id, bool includeLoops) const;
    float ElapsedPercentage(TweenId id, bool includeLoops) const;
    int CompletedLoops(TweenId id) const;
    int Loops(TweenId id) const;
    float Delay(TweenId id) const;
    TweenTargetKey Target(TweenId id) const;

    // Sequence building; ignored once the sequence has started or when the child cannot be nested.
    void Insert(TweenId sequence, InsertAt at, float time, TweenId child);
    void AddInterval(TweenId sequence, float seconds, bool prepend);
    void InsertCallback(TweenId sequence, InsertAt at, float time, TweenCallback callback);

private:
    static constexpr std::size_t kChunkSize = 128;
    enum class Move { Play, Silent };

    // While any callback may be on the stack, killed nodes keep their slot (so every node reference
    // held further up stays valid and keeps its identity); slots are recycled once the outermost
    // operation returns.
    class Scope {
    public:
        explicit Scope(TweenSystem& system) : system_(system) { ++system_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        TweenSystem& system_;
    };

    TweenNode& Node(std::uint32_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    const TweenNode& Node(std::uint32_t index) const {
        return chunks_[index / kChunkSize][index % kChunkSize];
    }
    TweenNode* Find(TweenId id);
    const TweenNode* Find(TweenId id) const;
    TweenNode* FindTopLevel(TweenId id);
    TweenNode* FindBuildableSequence(TweenId id);
    std::uint32_t Allocate();
    void AddChunk();
    void Flush();
    void CompactTop();
    void Release(std::uint32_t index);

    // Each returns false when the node died during a callback; the caller must then stop touching it.
    bool Invoke(std::uint32_t index, std::uint32_t generation, TweenCallback TweenNode::*slot);
    bool StartNode(std::uint32_t index);
    bool Advance(std::uint32_t index, float dt);
    bool MoveTo(std::uint32_t index, double target, Move mode);
    bool ApplyTween(std::uint32_t index, std::int64_t loop, double t);
    bool SweepForward(std::uint32_t index, double from, double to, bool firstMove);
    bool SweepSegment(std::uint32_t index, float tauFrom, float tauTo, bool includeStart, Move mode);
    bool CompleteNode(std::uint32_t index);
    bool FinishNested(std::uint32_t index);
    void KillNode(std::uint32_t index);
    int KillMatchingChildren(std::uint32_t sequence, TweenTargetKey target, bool complete);
    bool AnyMatchingChild(std::uint32_t sequence, TweenTargetKey target) const;

    float EvaluateNodeEase(const TweenNode& node, float t) const;
    float TauAt(const TweenNode& node, double position) const;
    float TauOf(const TweenNode& node, std::int64_t loop, double t) const;

    std::vector<std::unique_ptr<TweenNode[]>> chunks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pending_; // killed, waiting for their slot to be recycled
    std::vector<std::uint32_t> releasing_;
    std::vector<std::uint32_t> top_; // tweens the manager ticks (may hold dead or nested ones until Flush)
    std::size_t liveTweens_ = 0;
    std::size_t liveSequences_ = 0;
    int depth_ = 0;
    bool shutDown_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

} // namespace engine::tween_detail

#pragma once

// Internal to the tween library: what a Tween or Sequence handle holds. It names a pooled tween by
// slot and generation and reaches it through a weak reference, so a handle that outlives its tween
// (or its manager) is harmless: every operation on it does nothing and every query reads false/zero.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
class AnimationCurve;
}

namespace engine::tween_detail {

class TweenSystem;

struct TweenId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;

    constexpr bool operator==(const TweenId&) const = default;
};

enum class CallbackSlot { Start, Update, StepComplete, Complete, Kill };
enum class InsertAt { Append, Join, Prepend, Time };

class TweenRef {
public:
    TweenRef() = default;
    TweenRef(std::weak_ptr<TweenSystem> system, TweenId id) : system_(std::move(system)), id_(id) {}

    void SetEase(Ease ease) const;
    void SetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void SetEase(const AnimationCurve& curve) const;
    void SetDelay(float seconds) const;
    void SetLoops(int loops, LoopType type) const;
    void SetUnscaled(bool unscaled) const;
    void SetAutoKill(bool autoKill) const;
    void SetTarget(TweenTargetKey target) const;
    void SetRelative() const;
    void SetCallback(CallbackSlot slot, TweenCallback callback) const;

    void Pause() const;
    void Play() const;
    void Restart(bool includeDelay) const;
    void Complete() const;
    void Kill(bool complete) const;
    void Goto(float time, bool andPlay) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    float Duration(bool includeLoops) const;
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    TweenTargetKey Target() const;

    void Insert(InsertAt at, float time, const TweenRef& child) const;
    void AddInterval(float seconds, bool prepend) const;
    void InsertCallback(InsertAt at, float time, TweenCallback callback) const;

    // Same tween of the same manager.
    bool operator==(const TweenRef& other) const;

private:
    std::weak_ptr<TweenSystem> system_;
    TweenId id_;
};

} // namespace engine::tween_detail

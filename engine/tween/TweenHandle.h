#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenTypes.h"

#include <cmath>
#include <utility>

namespace engine {

class AnimationCurve;

// What Tween and Sequence handles share. A handle is a small value naming one tween of one manager;
// copies name the same tween. Once the tween is gone (completed with auto-kill, killed, or its manager
// destroyed) every operation on the handle does nothing and IsActive() is false.
//
// Settings chain: on a named handle they return that handle, on a temporary they return a copy, so
// `Tween t = manager.To(...).SetEase(Ease::InSine).SetLoops(2);` works without dangling.
//
// A tween nested in a sequence is driven by it: its own Pause/Play/Restart/Complete/Goto, delay,
// loops and update mode are ignored; Kill removes it from the sequence's timeline in place.
template <typename Derived> class TweenHandle {
public:
    // The ease of each loop (of the whole timeline for a sequence). Unset means the manager's default.
    Derived& SetEase(Ease ease) & {
        return Chain([&] { ref_.SetEase(ease); });
    }
    Derived SetEase(Ease ease) && { return std::move(SetEase(ease)); }
    // Back overshoot, Elastic amplitude and period, Flash count and decay: see Ease.
    Derived& SetEase(Ease ease, float overshootOrAmplitude, float period) & {
        return Chain([&] { ref_.SetEase(ease, overshootOrAmplitude, period); });
    }
    Derived SetEase(Ease ease, float overshootOrAmplitude, float period) && {
        return std::move(SetEase(ease, overshootOrAmplitude, period));
    }
    // The curve is copied; t from 0 to 1 runs over its keys.
    Derived& SetEase(const AnimationCurve& curve) & {
        return Chain([&] { ref_.SetEase(curve); });
    }
    Derived SetEase(const AnimationCurve& curve) && { return std::move(SetEase(curve)); }
    // Seconds before the first loop (not before later loops). Only before the tween has started.
    Derived& SetDelay(float seconds) & {
        return Chain([&] { ref_.SetDelay(seconds); });
    }
    Derived SetDelay(float seconds) && { return std::move(SetDelay(seconds)); }
    // Number of loops; -1 (any negative) loops for ever, 0 counts as 1.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart) & {
        return Chain([&] { ref_.SetLoops(loops, type); });
    }
    Derived SetLoops(int loops, LoopType type = LoopType::Restart) && {
        return std::move(SetLoops(loops, type));
    }
    // Unscaled: advance by the real frame time, so the tween runs while the time scale is 0.
    Derived& SetUpdate(bool unscaled) & {
        return Chain([&] { ref_.SetUnscaled(unscaled); });
    }
    Derived SetUpdate(bool unscaled) && { return std::move(SetUpdate(unscaled)); }
    // Auto-kill (the default) kills a top-level tween as it completes; without it a completed tween
    // stays, complete, and can be restarted or moved.
    Derived& SetAutoKill(bool autoKill = true) & {
        return Chain([&] { ref_.SetAutoKill(autoKill); });
    }
    Derived SetAutoKill(bool autoKill = true) && { return std::move(SetAutoKill(autoKill)); }
    Derived& SetTarget(TweenTargetKey target) & {
        return Chain([&] { ref_.SetTarget(target); });
    }
    Derived SetTarget(TweenTargetKey target) && { return std::move(SetTarget(target)); }
    // The end value is an offset from the start value read when the tween starts.
    Derived& SetRelative() & {
        return Chain([&] { ref_.SetRelative(); });
    }
    Derived SetRelative() && { return std::move(SetRelative()); }

    // Callbacks; setting one replaces the earlier one of its kind. OnStart: once, when the tween first
    // starts (after its delay, or when moved by Goto/Complete). OnUpdate: after each change of the
    // value. OnStepComplete: at the end of each loop. OnComplete: at the end of the last loop (or when
    // completed). OnKill: once, when the tween goes away for any reason.
    Derived& OnStart(TweenCallback callback) & {
        return Callback(tween_detail::CallbackSlot::Start, callback);
    }
    Derived OnStart(TweenCallback callback) && { return std::move(OnStart(std::move(callback))); }
    Derived& OnUpdate(TweenCallback callback) & {
        return Callback(tween_detail::CallbackSlot::Update, callback);
    }
    Derived OnUpdate(TweenCallback callback) && { return std::move(OnUpdate(std::move(callback))); }
    Derived& OnStepComplete(TweenCallback callback) & {
        return Callback(tween_detail::CallbackSlot::StepComplete, callback);
    }
    Derived OnStepComplete(TweenCallback callback) && {
        return std::move(OnStepComplete(std::move(callback)));
    }
    Derived& OnComplete(TweenCallback callback) & {
        return Callback(tween_detail::CallbackSlot::Complete, callback);
    }
    Derived OnComplete(TweenCallback callback) && { return std::move(OnComplete(std::move(callback))); }
    Derived& OnKill(TweenCallback callback) & { return Callback(tween_detail::CallbackSlot::Kill, callback); }
    Derived OnKill(TweenCallback callback) && { return std::move(OnKill(std::move(callback))); }

    void Pause() const { ref_.Pause(); }
    void Play() const { ref_.Play(); }
    // Back to the start values and playing again; `includeDelay` waits the delay again.
    void Restart(bool includeDelay = true) const { ref_.Restart(includeDelay); }
    // Straight to the end: fires what the rest of the timeline would have fired. An endless tween
    // finishes its current loop. With auto-kill the tween is then killed.
    void Complete() const { ref_.Complete(); }
    // Removes the tween: OnKill always runs; with `complete`, Complete() first (so OnComplete runs).
    void Kill(bool complete = false) const { ref_.Kill(complete); }
    // To `time` on the full timeline (loops included; the delay is skipped), then playing or paused.
    // Moving forward fires what it passes; landing on the end completes the tween.
    void Goto(float time, bool andPlay = false) const { ref_.Goto(time, andPlay); }
    // Goto a share of the full duration (of one loop for an endless tween), clamped to [0, 1].
    void GotoPercentage(float share, bool andPlay = false) const {
        const float s = std::isnan(share) ? 0.0f : (share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share));
        const float full = ref_.Duration(true);
        ref_.Goto(s * (std::isinf(full) ? ref_.Duration(false) : full), andPlay);
    }

    bool IsActive() const { return ref_.IsActive(); }
    // Playing and not complete (a nested tween reports its sequence).
    bool IsPlaying() const { return ref_.IsPlaying(); }
    bool IsComplete() const { return ref_.IsComplete(); }
    // Killed or complete: what a routine that waits for the tween polls.
    bool IsDone() const { return !ref_.IsActive() || ref_.IsComplete(); }
    bool IsNested() const { return ref_.IsNested(); }
    // One loop, or all loops (infinite for an endless tween); the delay is not included.
    float Duration(bool includeLoops = true) const { return ref_.Duration(includeLoops); }
    // Time played: on the full timeline, or within the current loop.
    float Elapsed(bool includeLoops = true) const { return ref_.Elapsed(includeLoops); }
    // Elapsed as a share of Duration (within the current loop for an endless tween).
    float ElapsedPercentage(bool includeLoops = true) const { return ref_.ElapsedPercentage(includeLoops); }
    int CompletedLoops() const { return ref_.CompletedLoops(); }
    int Loops() const { return ref_.Loops(); }
    float Delay() const { return ref_.Delay(); }
    TweenTargetKey Target() const { return ref_.Target(); }

    bool operator==(const TweenHandle& other) const { return ref_ == other.ref_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(tween_detail::TweenRef ref) : ref_(std::move(ref)) {}
    const tween_detail::TweenRef& Ref() const { return ref_; }

    template <typename F> Derived& Chain(F&& apply) {
        apply();
        return static_cast<Derived&>(*this);
    }

private:
    Derived& Callback(tween_detail::CallbackSlot slot, TweenCallback& callback) {
        ref_.SetCallback(slot, std::move(callback));
        return static_cast<Derived&>(*this);
    }

    tween_detail::TweenRef ref_;
};

} // namespace engine

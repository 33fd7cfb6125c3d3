#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace tween_detail {
class TweenSystem;
}

// Owns and runs the tweens of one world. Tick it once per frame; everything else goes through the
// handles it hands out.
//
// A new tween plays from the next Tick (it reads its start value from the getter when it starts,
// that is after its delay) and with auto-kill goes away as it completes. Callbacks may kill any
// tween, kill everything, or create new tweens; a tween created during a Tick first moves on the
// next one. Storage is pooled: slots, sequence timelines and copied ease curves are reused, so a
// steady stream of tweens allocates nothing once the pool has grown (callbacks whose captures are
// too big for std::function's inline buffer still allocate).
//
// Within one Tick, top-level tweens move in the order they were created. Main thread only.
// Destroying the manager drops every tween without running a callback.
class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Room for this many tweens and sequences without allocating; the pool grows past it when needed.
    void SetCapacity(int tweens, int sequences);
    std::size_t Capacity() const;
    std::size_t ActiveTweens() const;
    std::size_t ActiveSequences() const;
    // The ease of new tweens (and of SetEase(Ease::Unset)); OutQuad unless set. Sequences default to Linear.
    void SetDefaultEase(Ease ease);
    Ease DefaultEase() const;

    // Scaled tweens advance by `scaledDelta`, unscaled ones (SetUpdate(true)) by `unscaledDelta`.
    void Tick(float scaledDelta, float unscaledDelta);
    // Drops every tween without running a callback; the manager does nothing from then on.
    void Shutdown();

    // Tweens the property behind getter/setter from its value at the start to `endValue`. T is
    // float, Vector2, Vector3, Color or Quaternion (spherical interpolation).
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // From a fixed start value; no getter needed (also a plain animated number: FromTo(fn, 2.0f, 1.0f,
    // 0.5f)).
    template <TweenValue T>
    Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to, float duration);
    // A rotation about the screen normal, in degrees. The setter gets the angle unwrapped, so with
    // FastBeyond360 a relative 360 is a full turn.
    Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                  float duration, RotateMode mode = RotateMode::Fast);
    // A hop from the start position to `endValue`: the straight move follows the ease, and on top of it
    // y rises by `jumpPower` and falls back `numJumps` times, each hop a parabola.
    template <TweenPosition T>
    Tween Jump(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T endValue, float jumpPower, int numJumps,
               float duration);
    // A timer: runs `callback` after `delay` seconds (of real time when `unscaled`). Killing it cancels
    // the call.
    Tween DelayedCall(float delay, TweenCallback callback, bool unscaled = false);
    Sequence CreateSequence();

    // Kills every tween whose target is `target`, including tweens nested in sequences (the sequence
    // plays on without them). This is what a target's owner calls before it is destroyed, so that no
    // setter runs on a dead object. Returns how many were killed. A null target kills nothing.
    int KillAll(TweenTargetKey target, bool complete = false);
    // Kills every tween and sequence.
    int KillAll(bool complete = false);
    bool IsTweening(TweenTargetKey target) const;

private:
    friend class TweenTargetGuard;

    Tween Wrap(tween_detail::TweenId id) const;

    std::shared_ptr<tween_detail::TweenSystem> system_;
};

} // namespace engine

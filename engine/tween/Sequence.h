#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager;

// Handle of a sequence: a timeline of tweens, nested sequences, intervals and callbacks that plays as
// one tween (its own delay, loops, ease, update mode and callbacks). The sequence owns what it holds:
// killing it kills them, and their own update mode is ignored. A sequence can only be built before
// it starts (its first tick after the delay, or a Goto/Complete); later additions are ignored, as are
// tweens that have started already, belong to another sequence or come from another manager.
//
// Children passed at the same time run in the order they were added; callbacks fire once each time
// playback passes them (in both directions of a Yoyo loop).
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    // As a plain tween handle, e.g. to store it or to nest it in another sequence.
    operator Tween() const { return Tween(Ref()); } // NOLINT: a sequence is a tween

    // At the end of the timeline.
    Sequence& Append(const Tween& tween) & {
        return Build([&] { Ref().Insert(At::Append, 0.0f, tween.Ref()); });
    }
    Sequence Append(const Tween& tween) && { return std::move(Append(tween)); }
    // Where the last Append, Join, Insert or Prepend placed its tween.
    Sequence& Join(const Tween& tween) & {
        return Build([&] { Ref().Insert(At::Join, 0.0f, tween.Ref()); });
    }
    Sequence Join(const Tween& tween) && { return std::move(Join(tween)); }
    // At `time` seconds; the timeline grows if the tween ends beyond it.
    Sequence& Insert(float time, const Tween& tween) & {
        return Build([&] { Ref().Insert(At::Time, time, tween.Ref()); });
    }
    Sequence Insert(float time, const Tween& tween) && { return std::move(Insert(time, tween)); }
    // At the start, moving everything else later by the tween's length.
    Sequence& Prepend(const Tween& tween) & {
        return Build([&] { Ref().Insert(At::Prepend, 0.0f, tween.Ref()); });
    }
    Sequence Prepend(const Tween& tween) && { return std::move(Prepend(tween)); }
    Sequence& AppendInterval(float seconds) & {
        return Build([&] { Ref().AddInterval(seconds, false); });
    }
    Sequence AppendInterval(float seconds) && { return std::move(AppendInterval(seconds)); }
    Sequence& PrependInterval(float seconds) & {
        return Build([&] { Ref().AddInterval(seconds, true); });
    }
    Sequence PrependInterval(float seconds) && { return std::move(PrependInterval(seconds)); }
    Sequence& AppendCallback(TweenCallback callback) & {
        return Build([&] { Ref().InsertCallback(At::Append, 0.0f, std::move(callback)); });
    }
    Sequence AppendCallback(TweenCallback callback) && {
        return std::move(AppendCallback(std::move(callback)));
    }
    // At time 0, without moving anything.
    Sequence& PrependCallback(TweenCallback callback) & {
        return Build([&] { Ref().InsertCallback(At::Prepend, 0.0f, std::move(callback)); });
    }
    Sequence PrependCallback(TweenCallback callback) && {
        return std::move(PrependCallback(std::move(callback)));
    }
    Sequence& InsertCallback(float time, TweenCallback callback) & {
        return Build([&] { Ref().InsertCallback(At::Time, time, std::move(callback)); });
    }
    Sequence InsertCallback(float time, TweenCallback callback) && {
        return std::move(InsertCallback(time, std::move(callback)));
    }

private:
    friend class TweenManager;
    using At = tween_detail::InsertAt;

    explicit Sequence(tween_detail::TweenRef ref) : TweenHandle(std::move(ref)) {}

    template <typename F> Sequence& Build(F&& apply) { return Chain(std::forward<F>(apply)); }
};

} // namespace engine

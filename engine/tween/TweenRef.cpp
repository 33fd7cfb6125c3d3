#include "engine/tween/TweenRef.h"

#include "engine/tween/TweenSystem.h"

namespace engine::tween_detail {

// Each operation holds the system for its own duration, so a callback that destroys the manager
// cannot pull the storage away from under the running operation.

void TweenRef::SetEase(Ease ease) const {
    if (const auto system = system_.lock()) {
        system->SetEase(id_, ease);
    }
}

void TweenRef::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (const auto system = system_.lock()) {
        system->SetEase(id_, ease, overshootOrAmplitude, period);
    }
}

void TweenRef::SetEase(const AnimationCurve& curve) const {
    if (const auto system = system_.lock()) {
        system->SetEase(id_, curve);
    }
}

void TweenRef::SetDelay(float seconds) const {
    if (const auto system = system_.lock()) {
        system->SetDelay(id_, seconds);
    }
}

void TweenRef::SetLoops(int loops, LoopType type) const {
    if (const auto system = system_.lock()) {
        system->SetLoops(id_, loops, type);
    }
}

void TweenRef::SetUnscaled(bool unscaled) const {
    if (const auto system = system_.lock()) {
        system->SetUnscaled(id_, unscaled);
    }
}

void TweenRef::SetAutoKill(bool autoKill) const {
    if (const auto system = system_.lock()) {
        system->SetAutoKill(id_, autoKill);
    }
}

void TweenRef::SetTarget(TweenTargetKey target) const {
    if (const auto system = system_.lock()) {
        system->SetTarget(id_, target);
    }
}

void TweenRef::SetRelative() const {
    if (const auto system = system_.lock()) {
        system->SetRelative(id_);
    }
}

void TweenRef::SetCallback(CallbackSlot slot, TweenCallback callback) const {
    if (const auto system = system_.lock()) {
        system->SetCallback(id_, slot, std::move(callback));
    }
}

void TweenRef::Pause() const {
    if (const auto system = system_.lock()) {
        system->Pause(id_);
    }
}

void TweenRef::Play() const {
    if (const auto system = system_.lock()) {
        system->Play(id_);
    }
}

void TweenRef::Restart(bool includeDelay) const {
    if (const auto system = system_.lock()) {
        system->Restart(id_, includeDelay);
    }
}

void TweenRef::Complete() const {
    if (const auto system = system_.lock()) {
        system->Complete(id_);
    }
}

void TweenRef::Kill(bool complete) const {
    if (const auto system = system_.lock()) {
        system->Kill(id_, complete);
    }
}

void TweenRef::Goto(float time, bool andPlay) const {
    if (const auto system = system_.lock()) {
        system->Goto(id_, time, andPlay);
    }
}

bool TweenRef::IsActive() const {
    const auto system = system_.lock();
    return system && system->IsActive(id_);
}

bool TweenRef::IsPlaying() const {
    const auto system = system_.lock();
    return system && system->IsPlaying(id_);
}

bool TweenRef::IsComplete() const {
    const auto system = system_.lock();
    return system && system->IsComplete(id_);
}

bool TweenRef::IsNested() const {
    const auto system = system_.lock();
    return system && system->IsNested(id_);
}

float TweenRef::Duration(bool includeLoops) const {
    const auto system = system_.lock();
    return system ? system->Duration(id_, includeLoops) : 0.0f;
}

float TweenRef::Elapsed(bool includeLoops) const {
    const auto system = system_.lock();
    return system ? system->Elapsed(id_, includeLoops) : 0.0f;
}

float TweenRef::ElapsedPercentage(bool includeLoops) const {
    const auto system = system_.lock();
    return system ? system->ElapsedPercentage(id_, includeLoops) : 0.0f;
}

int TweenRef::CompletedLoops() const {
    const auto system = system_.lock();
    return system ? system->CompletedLoops(id_) : 0;
}

int TweenRef::Loops() const {
    const auto system = system_.lock();
    return system ? system->Loops(id_) : 0;
}

float TweenRef::Delay() const {
    const auto system = system_.lock();
    return system ? system->Delay(id_) : 0.0f;
}

TweenTargetKey TweenRef::Target() const {
    const auto system = system_.lock();
    return system ? system->Target(id_) : nullptr;
}

void TweenRef::Insert(InsertAt at, float time, const TweenRef& child) const {
    const auto system = system_.lock();
    // Only tweens of the same manager can be nested.
    if (system && system == child.system_.lock()) {
        system->Insert(id_, at, time, child.id_);
    }
}

void TweenRef::AddInterval(float seconds, bool prepend) const {
    if (const auto system = system_.lock()) {
        system->AddInterval(id_, seconds, prepend);
    }
}

void TweenRef::InsertCallback(InsertAt at, float time, TweenCallback callback) const {
    if (const auto system = system_.lock()) {
        system->InsertCallback(id_, at, time, std::move(callback));
    }
}

bool TweenRef::operator==(const TweenRef& other) const {
    return id_ == other.id_ && !system_.owner_before(other.system_) && !other.system_.owner_before(system_);
}

} // namespace engine::tween_detail

#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

using tween_detail::AngleTrack;
using tween_detail::JumpTrack;
using tween_detail::ValueTrack;

TweenManager::TweenManager() : system_(std::make_shared<tween_detail::TweenSystem>()) {}

TweenManager::~TweenManager() {
    system_->Shutdown();
}

void TweenManager::Shutdown() {
    system_->Shutdown();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    system_->Reserve(static_cast<std::size_t>(std::max(tweens, 0)) +
                     static_cast<std::size_t>(std::max(sequences, 0)));
}

std::size_t TweenManager::Capacity() const {
    return system_->Capacity();
}
std::size_t TweenManager::ActiveTweens() const {
    return system_->LiveTweens();
}
std::size_t TweenManager::ActiveSequences() const {
    return system_->LiveSequences();
}
void TweenManager::SetDefaultEase(Ease ease) {
    system_->SetDefaultEase(ease);
}
Ease TweenManager::DefaultEase() const {
    return system_->DefaultEase();
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
    // Held for the whole tick: a callback may destroy this manager.
    const std::shared_ptr<tween_detail::TweenSystem> system = system_;
    system->Tick(scaledDelta, unscaledDelta);
}

Tween TweenManager::Wrap(tween_detail::TweenId id) const {
    return Tween(tween_detail::TweenRef(system_, id));
}

template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Wrap(system_->CreateTween(
        ValueTrack<T>{std::move(getter), std::move(setter), T{}, endValue, false}, duration));
}

template <TweenValue T>
Tween TweenManager::FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to,
                           float duration) {
    return Wrap(system_->CreateTween(ValueTrack<T>{{}, std::move(setter), from, to, true}, duration));
}

template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenManager::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                         float);
template Tween TweenManager::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                         float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween TweenManager::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                            Quaternion, float);
template Tween TweenManager::FromTo<float>(std::function<void(float)>, float, float, float);
template Tween TweenManager::FromTo<Vector2>(std::function<void(Vector2)>, Vector2, Vector2, float);
template Tween TweenManager::FromTo<Vector3>(std::function<void(Vector3)>, Vector3, Vector3, float);
template Tween TweenManager::FromTo<Color>(std::function<void(Color)>, Color, Color, float);
template Tween TweenManager::FromTo<Quaternion>(std::function<void(Quaternion)>, Quaternion, Quaternion,
                                                float);

Tween TweenManager::ToAngle(std::function<float()> getter, std::function<void(float)> setter,
                            float endDegrees, float duration, RotateMode mode) {
    AngleTrack track{{std::move(getter), std::move(setter), 0.0f, endDegrees, false}, mode};
    return Wrap(system_->CreateTween(std::move(track), duration));
}

template <TweenPosition T>
Tween TweenManager::Jump(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T endValue, float jumpPower,
                         int numJumps, float duration) {
    JumpTrack<T> track{
        {std::move(getter), std::move(setter), T{}, endValue, false}, jumpPower, std::max(numJumps, 1)};
    return Wrap(system_->CreateTween(std::move(track), duration));
}

template Tween TweenManager::Jump<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                           float, int, float);
template Tween TweenManager::Jump<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                           float, int, float);

Tween TweenManager::DelayedCall(float delay, TweenCallback callback, bool unscaled) {
    Tween timer = Wrap(system_->CreateTween(std::monostate{}, delay));
    timer.SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete(std::move(callback));
    return timer;
}

Sequence TweenManager::CreateSequence() {
    return Sequence(tween_detail::TweenRef(system_, system_->CreateSequence()));
}

int TweenManager::KillAll(TweenTargetKey target, bool complete) {
    const std::shared_ptr<tween_detail::TweenSystem> system = system_;
    return system->KillAll(target, complete);
}

int TweenManager::KillAll(bool complete) {
    const std::shared_ptr<tween_detail::TweenSystem> system = system_;
    return system->KillAll(complete);
}

bool TweenManager::IsTweening(TweenTargetKey target) const {
    return system_->IsTweening(target);
}

} // namespace engine

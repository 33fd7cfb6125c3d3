/*
 * Turns a shake request into a fading sine offset on the follow camera. The channel handler stores
 * the settings and restarts the clock, Update moves the offset each frame, and Stop puts the view
 * back to rest.
 */
#include "hud/CameraShake.h"

#include "engine/core/World.h"

#include <cmath>
#include <numbers>

namespace vexium {

namespace {

// The two axes tremble at slightly different rates so the shake does not move along a line.
constexpr float kSecondAxisRate = 1.31f;

} // namespace

void CameraShake::OnEnable() {
    if (cameraShakeEvent_) {
        cameraShakeEvent_->event.AddListener(this, &CameraShake::OnCameraShake);
    }
}

void CameraShake::OnDisable() {
    if (cameraShakeEvent_) {
        cameraShakeEvent_->event.RemoveListener(this, &CameraShake::OnCameraShake);
    }
    // Update no longer runs once disabled, so the last offset would otherwise stay on the camera.
    Stop();
}

void CameraShake::OnCameraShake(const void* /*sender*/, const EventCameraShakeConfig& config) {
    // An empty request is ignored and leaves a running shake alone. Past this check the total
    // duration is above zero, which the division in Update relies on.
    if (config.Duration <= 0.0f || config.Amplitude <= 0.0f) {
        return;
    }
    totalDuration_ = config.Duration;
    duration_ = config.Duration;
    elapsed_ = 0.0f;
    amplitude_ = config.Amplitude;
    frequency_ = config.Frequency;
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Random starting phases make repeated shakes of the same settings move differently.
    phaseX_ = GetWorld().Rng().Range(0.0f, kTurn);
    phaseY_ = GetWorld().Rng().Range(0.0f, kTurn);
}

void CameraShake::Update() {
    if (duration_ <= 0.0f) {
        return;
    }
    const float delta = static_cast<float>(GetWorld().Time().DeltaTime());
    elapsed_ += delta;
    duration_ -= delta;
    engine::FollowCamera* const camera = virtualCamera_.Get();
    if (duration_ <= 0.0f || camera == nullptr) {
        Stop();
        return;
    }
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Fades in a straight line with the time left: amplitude 0.5 over 2 seconds gives 0.5 * 1.5 /
    // 2 = 0.375 after half a second.
    const float strength = amplitude_ * (duration_ / totalDuration_);
    const float angle = kTurn * frequency_ * elapsed_;
    camera->SetShakeOffset(
        {strength * std::sin(angle + phaseX_), strength * std::sin(kSecondAxisRate * angle + phaseY_)});
}

void CameraShake::Stop() {
    duration_ = 0.0f;
    if (engine::FollowCamera* const camera = virtualCamera_.Get()) {
        camera->SetShakeOffset({});
    }
}

} // namespace vexium

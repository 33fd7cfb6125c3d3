#pragma once

#include "core/channels/EventCameraShake.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

// Shakes the follow camera when something raises the camera-shake channel (the hero taking a shot,
// the wave spawner, a charge hitting a wall): for the request's duration the view trembles by up to
// its amplitude, at its frequency, dying away towards the end; a new request starts over. It runs in
// game time, so it stops with the run.
class CameraShake : public engine::Component {
public:
    CameraShake(std::shared_ptr<EventCameraShake> cameraShakeEvent, engine::FollowCamera& virtualCamera)
        : cameraShakeEvent_(std::move(cameraShakeEvent)), virtualCamera_(&virtualCamera) {}

    bool IsShaking() const { return duration_ > 0.0f; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCameraShake(const void* sender, const EventCameraShakeConfig& config);
    void Stop();

    std::shared_ptr<EventCameraShake> cameraShakeEvent_;
    engine::Ref<engine::FollowCamera> virtualCamera_;
    // What is left of the running shake, and its settings.
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float totalDuration_ = 0.0f;
    float amplitude_ = 0.0f;
    float frequency_ = 0.0f;
    float phaseX_ = 0.0f;
    float phaseY_ = 0.0f;
};

} // namespace vexium

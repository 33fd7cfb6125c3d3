#pragma once

#include "engine/camera/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace vexium {

class EventCameraShift;

// Leans the camera a little towards a point (an enemy), never further than half a unit from the
// hero. Nothing in the game asks for it yet.
class CameraShift : public engine::Component {
public:
    struct Settings {
        float cameraToEnemySpeed = 0.3f;
        float cameraBackToPlayerSpeed = 0.3f;
        float frameDelay = 0.1f;
        float maxDistanceFromPlayer = 0.5f;
        engine::Ease toPlayerEase = engine::Ease::OutQuad;
        engine::Ease toEnemyEase = engine::Ease::OutQuad;
    };
    void SetSettings(const Settings& settings) { settings_ = settings; }
    void SetCamera(engine::FollowCamera& camera) { camera_ = &camera; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraShift(const EventCameraShift& e);
    engine::Routine MoveRoutine();

    Settings settings_;
    engine::Ref<engine::FollowCamera> camera_;
    engine::Vector3 targetPosition_;
    engine::RoutineHandle moveRoutine_;
};

} // namespace vexium

/*
 * Answers a shift event by leaning the camera from the hero towards the event's point. The event
 * handler stores the target and starts one routine, which keeps re-aiming around the hero's
 * current position until the hero or camera is gone or the component is disabled.
 */
#include "hud/CameraShift.h"

#include "core/events/EventCameraShift.h"
#include "core/events/PubSubService.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenBindings.h"
#include "flow/GameManager.h"
#include "hero/HeroController.h"

#include <cmath>

namespace vexium {

void CameraShift::OnEnable() {
    PubSubService::RegisterListener<EventCameraShift>(this, &CameraShift::OnCameraShift);
}

void CameraShift::OnDisable() {
    PubSubService::UnregisterListener<EventCameraShift>(this, &CameraShift::OnCameraShift);
    StopRoutine(moveRoutine_);
    moveRoutine_ = {};
}

void CameraShift::OnCameraShift(const EventCameraShift& e) {
    const engine::FollowCamera* const camera = camera_.Get();
    const float cameraZ = camera != nullptr ? camera->GetTransform().Position().z : 0.0f;
    const engine::Vector3 enemy = e.EnemyPos();
    targetPosition_ = {enemy.x, enemy.y, enemy.z + cameraZ};
    // A further event during a running routine only replaces the target, which the next pass picks
    // up, so two routines never drive the camera together.
    if (!IsRoutineRunning(moveRoutine_)) {
        moveRoutine_ = StartRoutine(MoveRoutine());
    }
}

engine::Routine CameraShift::MoveRoutine() {
    while (true) {
        // Hero and camera are looked up again on each pass, since either may disappear during the
        // wait.
        const GameManager* const manager = GameManager::I();
        const HeroController* const hero = manager != nullptr ? manager->Hero() : nullptr;
        engine::FollowCamera* const camera = camera_.Get();
        if (hero == nullptr || camera == nullptr) {
            co_return;
        }
        const engine::Vector3 h = hero->GetTransform().Position();
        engine::Transform& cameraTransform = camera->GetTransform();
        const float cameraZ = cameraTransform.Position().z;
        engine::Vector3 offset = targetPosition_ - h;
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        if (length > settings_.maxDistanceFromPlayer && length > 0.0f) {
            // Scaling the whole offset keeps its direction while bringing its length down to the
            // limit.
            offset = offset * (settings_.maxDistanceFromPlayer / length);
        }
        // Keeps the camera's own depth, so the moves below change only x and y.
        targetPosition_ = {h.x + offset.x, h.y + offset.y, cameraZ};
        engine::TweenMove(cameraTransform, {h.x, h.y, cameraZ}, settings_.cameraBackToPlayerSpeed)
            .SetEase(settings_.toPlayerEase);
        engine::TweenMove(cameraTransform, targetPosition_, settings_.cameraToEnemySpeed)
            .SetEase(settings_.toEnemyEase);
        // Waits in real time, so the passes go on even when game time is slowed or paused.
        co_await engine::WaitForSecondsRealtime(settings_.frameDelay);
    }
}

} // namespace vexium

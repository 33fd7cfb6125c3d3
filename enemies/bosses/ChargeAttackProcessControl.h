#pragma once

#include "core/channels/EventCameraShake.h"
#include "core/channels/EventCameraShakeConfig.h"
#include "core/events/ListenerToken.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <memory>

namespace vexium {

class BazookaBodyAnimator;
class ChargeAttackWallTouchProvider;

// The dash of the Bazooka's charges: straight on at a fixed speed, bouncing off walls, obstacles
// and other Bazookas like light off a mirror (a grazing touch taken as one at 75 degrees), shaking
// the camera at each touch, until the dash's number of touches is made, or its time is up.
class ChargeAttackProcessControl : public engine::Component {
public:
    // The largest angle between the wall's normal and the way back, in degrees.
    static constexpr float MaxRotationAngle = 75.0f;
    // The speed factor's scale: the dash moves factor × this × the physics step units a second.
    static constexpr float SpeedScale = 100.0f;

    void SetParts(ChargeAttackWallTouchProvider& chargeAttackWallTouchProvider,
                  engine::SpriteRenderer* visual, engine::Rigidbody2D& rb,
                  std::shared_ptr<EventCameraShake> cameraShake, EventCameraShakeConfig cameraShakeConfig);
    // A dash lasts at most this long (seconds of game time), whatever its touches.
    void SetMaxDashSeconds(float seconds) { maxDashSeconds_ = seconds; }

    // Starts a dash the way `moveDir` points; `completeCallback` runs once its last touch is made
    // (or its time is up), after the body is told to walk again.
    void ActivateCharge(engine::Vector3 moveDir, BazookaBodyAnimator* bazookaBodyAnimator,
                        float movementSpeed, int wallTouchCount, std::function<void()> completeCallback);
    void DeactivateCharge() { ToDefaultState(); }
    void DeactivateDashRoutine();
    // The boss died: it stops where it is; no completion runs.
    void OnKill();
    // Stops the dash, forgets its touches and completion, leaves the touches' event, stops the body.
    void ToDefaultState();

    // The direction after a touch with this contact normal: the incoming one mirrored on the wall.
    static engine::Vector2 NextMoveDirection(engine::Vector2 moveDirection, engine::Vector2 contactNormal);

    bool ChargeProcess() const { return chargeProcess_; }
    bool Dashing() const { return IsRoutineRunning(dashRoutine_); }
    bool IsDead() const { return isDead_; }
    int WallTouches() const { return wallTouches_; }
    engine::Vector3 TargetMoveDirection() const { return targetMoveDirection_; }

protected:
    void OnDisable() override { ToDefaultState(); }

private:
    engine::Routine DashRoutine(float movementSpeed);
    void TouchedWall(engine::Vector2 contactNormal);
    void DefineNextMoveDir(engine::Vector2 contactNormal);
    void Complete();
    void Unsubscribe();
    void StopBody();

    engine::Ref<ChargeAttackWallTouchProvider> chargeAttackWallTouchProvider_;
    engine::Ref<engine::SpriteRenderer> visual_;
    engine::Ref<engine::Rigidbody2D> rb_;
    std::shared_ptr<EventCameraShake> cameraShake_;
    EventCameraShakeConfig cameraShakeConfig_;
    float maxDashSeconds_ = 6.0f;
    engine::RoutineHandle dashRoutine_;
    std::function<void()> completeCallback_;
    ListenerToken touchToken_{*this};
    bool subscribed_ = false;
    engine::Vector3 targetMoveDirection_;
    int dashWallTouchesCount_ = 0;
    int wallTouches_ = 0;
    bool chargeProcess_ = false;
    bool isDead_ = false;
};

} // namespace vexium

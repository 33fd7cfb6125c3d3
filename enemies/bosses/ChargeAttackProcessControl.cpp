/*
 * Drives a charge as a routine that rewrites the body's velocity at each physics step while wall
 * touches arrive as events. ActivateCharge resets all state, subscribes to the touch provider and
 * starts the routine; TouchedWall then either turns the direction or ends the dash. The routine
 * and the event share the target direction, so a bounce takes effect at the next step. Running out
 * of time and making the last touch both end in Complete, which hands control back through the
 * stored callback.
 */
#include "enemies/bosses/ChargeAttackProcessControl.h"

#include "enemies/bosses/BazookaBodyAnimator.h"
#include "enemies/bosses/ChargeAttackWallTouchProvider.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexium {

void ChargeAttackProcessControl::SetParts(ChargeAttackWallTouchProvider& chargeAttackWallTouchProvider,
                                          engine::SpriteRenderer* visual, engine::Rigidbody2D& rb,
                                          std::shared_ptr<EventCameraShake> cameraShake,
                                          EventCameraShakeConfig cameraShakeConfig) {
    chargeAttackWallTouchProvider_ = chargeAttackWallTouchProvider;
    visual_ = visual;
    rb_ = rb;
    cameraShake_ = std::move(cameraShake);
    cameraShakeConfig_ = cameraShakeConfig;
}

engine::Vector2 ChargeAttackProcessControl::NextMoveDirection(engine::Vector2 moveDirection,
                                                              engine::Vector2 contactNormal) {
    const engine::Vector2 back = moveDirection * -1.0f;
    const float lengths = back.Magnitude() * contactNormal.Magnitude();
    // A vanishing direction or normal has no angle, so it counts as a head-on hit and the dash
    // goes straight back.
    const float theta = lengths < 1e-15f ? 0.0f : engine::Vector2::SignedAngle(back, contactNormal);
    // Turning the way back by twice its angle to the normal mirrors the path. Moving (1, -1) onto
    // a floor with normal (0, 1), the way back is (-1, 1), the angle -45 and the turn -90 degrees,
    // which gives (1, 1). At 85 degrees the clamp to 75 makes the dash leave the wall at 25
    // degrees instead of 5, so it does not keep scraping along.
    const float turn = 2.0f * std::clamp(theta, -MaxRotationAngle, MaxRotationAngle) * 0.017453292519943295f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    return {back.x * c - back.y * s, back.x * s + back.y * c};
}

void ChargeAttackProcessControl::ActivateCharge(engine::Vector3 moveDir,
                                                BazookaBodyAnimator* bazookaBodyAnimator, float movementSpeed,
                                                int wallTouchCount, std::function<void()> completeCallback) {
    // Has to come first: it drops the previous dash's listener and callback and clears the death
    // flag, and would wipe the new values if it ran after them.
    ToDefaultState();
    // Held as a Ref because the animator may be destroyed before the dash ends; the callback looks
    // it up again then.
    const engine::Ref<BazookaBodyAnimator> animator(bazookaBodyAnimator);
    completeCallback_ = [animator, complete = std::move(completeCallback)] {
        if (BazookaBodyAnimator* const live = animator.Get()) {
            live->AnimateMovement();
        }
        if (complete) {
            complete();
        }
    };
    dashWallTouchesCount_ = wallTouchCount;
    // Set before the routine starts, since its loop ends at once while this is false.
    chargeProcess_ = true;
    if (ChargeAttackWallTouchProvider* const provider = chargeAttackWallTouchProvider_.Get()) {
        provider->LevelBorderEvent.AddListener(touchToken_,
                                               [this](engine::Vector2 normal) { TouchedWall(normal); });
        subscribed_ = true;
    }
    if (bazookaBodyAnimator != nullptr) {
        bazookaBodyAnimator->AnimateCharge();
    }
    targetMoveDirection_ = moveDir;
    DeactivateDashRoutine();
    dashRoutine_ = StartRoutine(DashRoutine(movementSpeed));
}

engine::Routine ChargeAttackProcessControl::DashRoutine(float movementSpeed) {
    float dashed = 0.0f;
    while (chargeProcess_) {
        co_await engine::WaitForFixedUpdate();
        // The flag may have been cleared during the wait, so it is tested again before the body is
        // touched.
        if (!chargeProcess_) {
            break;
        }
        engine::Rigidbody2D* const body = rb_.Get();
        if (isDead_) {
            if (body != nullptr) {
                body->SetVelocity(engine::Vector2{});
            }
            break;
        }
        const float step = GetWorld().Time().FixedDeltaTime();
        dashed += step;
        if (dashed > maxDashSeconds_) {
            // Walls that never come (a gap, a body that no longer collides) do not keep it dashing.
            dashRoutine_ = {};
            // The handle is emptied before this call because the callback may start another dash,
            // whose reset would otherwise stop the routine that is still running here. The
            // co_return then skips the last line, which would erase the new dash's handle.
            Complete();
            co_return;
        }
        if (engine::SpriteRenderer* const visual = visual_.Get()) {
            visual->SetFlipX(targetMoveDirection_.x > 0.0f);
        }
        // Written every step: contacts do not slow the dash, only a bounce turns it.
        if (body != nullptr) {
            // With a unit direction, a speed factor of 3 and a step of 0.02 s this gives 3 × 100 ×
            // 0.02 = 6 units a second. The step is part of the speed, so changing the physics rate
            // changes how fast the dash is.
            body->SetVelocity(engine::Vector2{targetMoveDirection_.x, targetMoveDirection_.y} *
                              movementSpeed * SpeedScale * step);
        }
    }
    dashRoutine_ = {};
}

void ChargeAttackProcessControl::TouchedWall(engine::Vector2 contactNormal) {
    ++wallTouches_;
    if (cameraShake_) {
        cameraShake_->RaiseEvent(cameraShakeConfig_);
    }
    // The touch just counted is included: with a count of 3 the first two bounce and the third
    // ends the dash. A count of 0 or 1 ends it at the first touch.
    if (wallTouches_ < dashWallTouchesCount_) {
        DefineNextMoveDir(contactNormal);
        return;
    }
    DeactivateDashRoutine();
    Complete();
}

void ChargeAttackProcessControl::Complete() {
    // Moved out before the call so that it runs at most once, and so that a callback that starts a
    // new dash can store its own without having it cleared afterwards.
    std::function<void()> complete = std::move(completeCallback_);
    completeCallback_ = nullptr;
    if (complete) {
        complete();
    }
}

void ChargeAttackProcessControl::DefineNextMoveDir(engine::Vector2 contactNormal) {
    const engine::Vector2 next =
        NextMoveDirection(engine::Vector2{targetMoveDirection_.x, targetMoveDirection_.y}, contactNormal);
    targetMoveDirection_ = engine::Vector3{next.x, next.y, 0.0f};
}

void ChargeAttackProcessControl::DeactivateDashRoutine() {
    StopRoutine(dashRoutine_);
    dashRoutine_ = {};
}

// The death flag stays set until ToDefaultState clears it, which the next ActivateCharge does.
void ChargeAttackProcessControl::OnKill() {
    StopBody();
    isDead_ = true;
    DeactivateDashRoutine();
}

void ChargeAttackProcessControl::ToDefaultState() {
    DeactivateDashRoutine();
    completeCallback_ = nullptr;
    chargeProcess_ = false;
    dashWallTouchesCount_ = 0;
    wallTouches_ = 0;
    Unsubscribe();
    StopBody();
    isDead_ = false;
}

void ChargeAttackProcessControl::Unsubscribe() {
    // Lets ToDefaultState run repeatedly, or before the first dash, without removing a listener
    // that was not added.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (ChargeAttackWallTouchProvider* const provider = chargeAttackWallTouchProvider_.Get()) {
        provider->LevelBorderEvent.RemoveListener(touchToken_);
    }
}

void ChargeAttackProcessControl::StopBody() {
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetVelocity(engine::Vector2{});
    }
}

} // namespace vexium

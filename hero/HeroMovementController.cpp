/*
 * Turns movement input into a velocity on the hero's body each frame. The input handlers store the
 * vector and the held flags; Update reads them together with canMove_, hasKnockback_ and the
 * coefficients to decide whether and how fast to move. The slow, the knock-back and the
 * after-revive speed are timed routines that put their value back when the wait ends. The slow and
 * the after-revive speed both write moveCoefficient_, so neither can be changed without regard to
 * the other.
 */
#include "hero/HeroMovementController.h"

#include "core/events/PubSubService.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace vexium {

namespace {

constexpr float kWalkingSquaredLength = 1e-10f;
constexpr float kNormaliseLength = 1e-5f;

engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A vector too short to have a direction gives zero, which avoids dividing by zero; 3, 4 gives
    // 0.6, 0.8.
    return length > kNormaliseLength ? engine::Vector2{v.x / length, v.y / length} : engine::Vector2{};
}

} // namespace

void HeroMovementController::Awake() {
    heroStats_ = GetComponent<HeroStatsController>();
    animator_ = GetComponentInChildren<engine::Animator>(true);
}

void HeroMovementController::OnEnable() {
    if (input_ != nullptr) {
        input_->JoystickMoveEvent.AddListener(this, &HeroMovementController::OnMove);
        input_->ScreenTouchStopEvent.AddListener(this, &HeroMovementController::OnTouchStop);
        input_->ScreenTouchStartEvent.AddListener(this, &HeroMovementController::OnTouchStart);
    }
    PubSubService::RegisterListener<HeroReviveEvent>(this, &HeroMovementController::OnHeroRevive);
}

void HeroMovementController::OnDisable() {
    ToDefaultState();
    if (input_ != nullptr) {
        input_->JoystickMoveEvent.RemoveListener(this, &HeroMovementController::OnMove);
        input_->ScreenTouchStopEvent.RemoveListener(this, &HeroMovementController::OnTouchStop);
        input_->ScreenTouchStartEvent.RemoveListener(this, &HeroMovementController::OnTouchStart);
    }
    PubSubService::UnregisterListener<HeroReviveEvent>(this, &HeroMovementController::OnHeroRevive);
}

void HeroMovementController::Update() {
    // Set before the early returns, so the animation follows the input vector even during a
    // knock-back.
    SetWalking(moveVector_.x * moveVector_.x + moveVector_.y * moveVector_.y >= kWalkingSquaredLength);
    // The velocity is left alone here, as writing it would wipe out the impulse from
    // TakeKnockback.
    if (hasKnockback_) {
        return;
    }
    engine::Rigidbody2D* const body = rb2d_.Get();
    if (!IsMoving() || !canMove_) {
        if (body != nullptr) {
            // Without this the body would keep the velocity of the last moving frame.
            body->SetVelocity({});
        }
        return;
    }
    // The factors multiply: speed 5 with coefficients 0.6 and 0.5 gives 1.5. The direction is
    // normalised, so a half-tilted joystick moves as fast as a full one.
    const float speed = (heroStats_ ? heroStats_->MoveSpeed() : 0.0f) * moveCoefficient_ * zoneCoefficient_;
    const engine::Vector2 direction = Normalised(moveVector_);
    if (body != nullptr) {
        body->SetVelocity({direction.x * speed, direction.y * speed});
    }
    if (engine::GameObject* const model = model_.Get()) {
        model->GetTransform().SetLocalScale({moveVector_.x > 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f});
    }
}

void HeroMovementController::OnMove(engine::Vector2 moveVector) {
    moveVector_ = moveVector;
    // Without a finger on the screen, held keys or a held stick are the joystick.
    if (!isMoving_) {
        stickHeld_ = moveVector.x != 0.0f || moveVector.y != 0.0f;
    }
}

void HeroMovementController::OnTouchStart(engine::Vector2 /*position*/) {
    isMoving_ = true;
    // OnMove leaves this flag alone while a finger is down, so an old true would outlast the touch
    // and keep the hero moving after it.
    stickHeld_ = false;
    SetWalking(true);
}

void HeroMovementController::OnTouchStop(engine::Vector2 /*position*/) {
    isMoving_ = false;
    SetWalking(false);
}

void HeroMovementController::SetWalking(bool walking) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetBool(IsWalkingParameter, walking);
    }
}

void HeroMovementController::SetZoneCoefficient(float zoneCoefficient) {
    // Replaces the earlier zone value instead of adding to it: 30 gives 0.7, and 0 restores full
    // speed.
    zoneCoefficient_ = 1.0f - zoneCoefficient / 100.0f;
}

void HeroMovementController::TakeKnockback(engine::Vector3 direction, float duration, float intensity) {
    hasKnockback_ = true;
    const engine::Vector2 away = Normalised({direction.x, direction.y});
    if (engine::Rigidbody2D* const body = rb2d_.Get()) {
        // Clears the current motion first, so the push is equally strong whether the hero stood or
        // ran. The force is negated because the direction points at the attacker.
        body->SetVelocity({});
        body->AddForce({-away.x * intensity, -away.y * intensity}, engine::ForceMode2D::Impulse);
    }
    // Otherwise the timer of an earlier knock-back would hand control back before the new one
    // ends.
    StopRoutine(knockbackRoutine_);
    knockbackRoutine_ = StartRoutine(KnockbackRoutine(duration));
}

engine::Routine HeroMovementController::KnockbackRoutine(float duration) {
    co_await engine::WaitForSeconds(duration);
    hasKnockback_ = false;
}

void HeroMovementController::Collision(engine::Collider2D& col, float slowAmount, float duration) {
    craigBullet_ = col.GetGameObject();
    // A second hit restarts the slow and does not stack with the first.
    StopRoutine(craigSlowRoutine_);
    craigSlowRoutine_ = StartRoutine(CraigSlowRoutine(slowAmount, duration));
}

engine::Routine HeroMovementController::CraigSlowRoutine(float slowAmount, float duration) {
    // An amount of 40 gives 0.6, set outright and not multiplied into the current value.
    moveCoefficient_ = (100.0f - slowAmount) / 100.0f;
    co_await engine::WaitForSeconds(duration);
    moveCoefficient_ = 1.0f;
}

void HeroMovementController::OnHeroRevive() {
    isMoving_ = false;
    stickHeld_ = false;
    // Takes back what PlayerDeath set: movement is allowed again, the coefficient leaves zero and
    // the bars return. The held flags are cleared, so a touch from before the death does not carry
    // on.
    canMove_ = true;
    const HeroStatsSO* const stats = heroStats_ ? &heroStats_->HeroStats() : nullptr;
    moveCoefficient_ = stats != nullptr ? stats->AfterReviveSpeedModifier() : 1.0f;
    SetBarsShown(true);
    StopRoutine(afterReviveMovementRoutine_);
    afterReviveMovementRoutine_ = StartRoutine(
        AfterReviveMovementRoutine(stats != nullptr ? stats->AfterReviveSpeedUpdateTime() : 0.0f));
}

engine::Routine HeroMovementController::AfterReviveMovementRoutine(float duration) {
    co_await engine::WaitForSeconds(duration);
    moveCoefficient_ = 1.0f;
    afterReviveMovementRoutine_ = {};
}

void HeroMovementController::PlayerDeath() {
    // Update then zeroes the velocity on its next run outside a knock-back; this holds until
    // OnHeroRevive.
    canMove_ = false;
    moveCoefficient_ = 0.0f;
    SetBarsShown(false);
}

void HeroMovementController::SetBarsShown(bool shown) {
    if (engine::GameObject* const bar = healthBar_.Get()) {
        bar->SetActive(shown);
    }
    if (engine::GameObject* const counter = bulletCounter_.Get()) {
        counter->SetActive(shown);
    }
}

void HeroMovementController::DeactivateAfterReviveRoutine() {
    StopRoutine(afterReviveMovementRoutine_);
    afterReviveMovementRoutine_ = {};
}

void HeroMovementController::ToDefaultState() {
    StopRoutine(craigSlowRoutine_);
    craigSlowRoutine_ = {};
    DeactivateAfterReviveRoutine();
}

} // namespace vexium

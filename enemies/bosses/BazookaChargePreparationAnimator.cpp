/*
 * Runs a wind-up as two parallel jobs: a tween grows the arrow's y scale from 0 to 1 while a
 * routine turns the arrow toward the hero. AnimatePreparation resets the arrow and starts both.
 * The flag animated_ keeps the routine looping until the tween completes, stops the turning and
 * passes arrowMoveDir_ to the callback. That field is rewritten at each turn, so it matches the
 * arrow's up direction.
 */
#include "enemies/bosses/BazookaChargePreparationAnimator.h"

#include "enemies/bosses/BazookaStatsSo.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexium {

namespace {

// Gives a direction only, no distance. Callers test the result for zero length, as two objects on
// the same spot have no direction between them.
engine::Vector2 Toward(const engine::Transform& from, const engine::GameObject& to) {
    return (to.GetTransform().Position().XY() - from.Position().XY()).Normalized();
}

} // namespace

void BazookaChargePreparationAnimator::AnimatePreparation(
    std::shared_ptr<const BazookaStatsSo> bazookaStats, float animTime,
    std::function<void(engine::Vector2)> completeCallback, std::function<void()> brokenCallback) {
    // Also ends an earlier wind-up and sets the y scale to 0, the value the growth starts from; an
    // arrow left at 1 would show no growth.
    ResetArrow();
    engine::GameObject* const arrow = chargeArrow_.Get();
    if (arrow == nullptr) {
        return;
    }
    bazookaStats_ = std::move(bazookaStats);
    animated_ = true;
    arrow->SetActive(true);

    engine::Transform& arrowTransform = arrow->GetTransform();
    const engine::Ref<engine::GameObject> arrowRef(arrow);
    animationTween_ =
        GetWorld()
            .Tweens()
            .To<float>(
                [arrowRef] {
                    const engine::GameObject* const live = arrowRef.Get();
                    // With the arrow gone, the tween reads its own end value and has nothing left
                    // to grow.
                    return live != nullptr ? live->GetTransform().LocalScale().y : 1.0f;
                },
                [arrowRef](float y) {
                    if (engine::GameObject* const live = arrowRef.Get()) {
                        const engine::Vector3 scale = live->GetTransform().LocalScale();
                        live->GetTransform().SetLocalScale({scale.x, y, scale.z});
                    }
                },
                1.0f, animTime)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([this, self = engine::Ref<BazookaChargePreparationAnimator>(this),
                         complete = std::move(completeCallback), broken = std::move(brokenCallback)] {
                // The raw this is captured as well, so the Ref has to be tested before any member
                // is touched.
                if (self.Get() == nullptr) {
                    return;
                }
                animated_ = false;
                // The turning ends before arrowMoveDir_ is handed over, so the arrow cannot swing
                // away from the direction the dash takes.
                DeactivateRotateRoutine();
                if (GetGameObject().ActiveInHierarchy()) {
                    if (complete) {
                        complete(arrowMoveDir_);
                    }
                } else if (broken) {
                    broken();
                }
            });

    if (engine::Rigidbody2D* const body = rb_.Get()) {
        // Clears the speed the body still has, so it does not drift on into the wind-up.
        body->SetVelocity(engine::Vector2{});
    }
    const RunContext* const run = run_.get();
    HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    // The growth is already under way, so without a hero the wind-up still completes and reports
    // the direction the arrow has now.
    if (hero == nullptr) {
        arrowMoveDir_ = arrowTransform.Up().XY();
        return;
    }
    const engine::Vector2 aim = Toward(arrowTransform, hero->GetGameObject());
    // This first aim is immediate; the speed limit applies only to the turns made later by
    // RotateArrowRoutine.
    if (aim.SqrMagnitude() > 0.0f) {
        arrowTransform.SetUp(engine::Vector3{aim.x, aim.y, 0.0f});
    }
    arrowMoveDir_ = arrowTransform.Up().XY();
    Mirror();
    rotateArrowRoutine_ =
        StartRoutine(RotateArrowRoutine(engine::Ref<engine::GameObject>(&hero->GetGameObject())));
}

engine::Routine BazookaChargePreparationAnimator::RotateArrowRoutine(engine::Ref<engine::GameObject> target) {
    // The arrow was aimed just before the routine started, so the first correction waits a frame.
    co_await engine::NextFrame();
    while (animated_) {
        engine::GameObject* const arrow = chargeArrow_.Get();
        const engine::GameObject* const hero = target.Get();
        if (arrow == nullptr || hero == nullptr) {
            break;
        }
        engine::Transform& arrowTransform = arrow->GetTransform();
        const engine::Vector2 up = arrowTransform.Up().XY();
        const engine::Vector2 aim = Toward(arrowTransform, *hero);
        const float off = engine::Vector2::SignedAngle(up, aim);
        if (aim.SqrMagnitude() > 0.0f && std::abs(off) > AimToleranceDegrees) {
            // The turn limit is per second, so the arrow follows the hero alike at any frame rate.
            const float limit = bazookaStats_->ChargePreparationEulerSpeed() * GetWorld().Time().DeltaTime();
            // The signed angle is cut to this frame's limit, then turned from degrees into
            // radians. At 90 degrees a second and a 0.02 second frame the limit is 1.8: an angle
            // of -30 becomes -1.8, while one of 1 stays 1 and reaches the hero exactly.
            const float turn = std::clamp(off, -limit, limit) * 0.017453292519943295f;
            const float c = std::cos(turn);
            const float s = std::sin(turn);
            // Plain 2D rotation, counterclockwise for a positive turn: (1, 0) turned by 90 degrees
            // becomes (0, 1). It keeps the length, so arrowMoveDir_ is not stretched by repeated
            // turns.
            const engine::Vector2 turned{up.x * c - up.y * s, up.x * s + up.y * c};
            arrowTransform.SetUp(engine::Vector3{turned.x, turned.y, 0.0f});
            arrowMoveDir_ = turned;
            Mirror();
        }
        co_await engine::NextFrame();
    }
    rotateArrowRoutine_ = {};
}

void BazookaChargePreparationAnimator::ResetArrow() {
    ToDefaultState();
    if (engine::GameObject* const arrow = chargeArrow_.Get()) {
        arrow->SetActive(false);
        arrow->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    }
}

void BazookaChargePreparationAnimator::ChangeArrowActiveState(bool isActive) {
    if (engine::GameObject* const arrow = chargeArrow_.Get()) {
        arrow->SetActive(isActive);
    }
}

// The tween is killed without completing, so neither callback of AnimatePreparation runs
// afterwards. Whoever stops a wind-up this way must clear the attack's running state itself, as
// BazookaDashAttack::OnDisable does.
void BazookaChargePreparationAnimator::ToDefaultState() {
    DeactivateRotateRoutine();
    if (animationTween_.IsActive()) {
        animationTween_.Kill(false);
    }
    animationTween_ = {};
    animated_ = false;
}

void BazookaChargePreparationAnimator::DeactivateRotateRoutine() {
    StopRoutine(rotateArrowRoutine_);
    rotateArrowRoutine_ = {};
}

// Follows the sign of arrowMoveDir_.x, so it has to be called after that field changes. A
// direction straight up or down counts as unflipped.
void BazookaChargePreparationAnimator::Mirror() {
    if (engine::SpriteRenderer* const visual = visual_.Get()) {
        visual->SetFlipX(arrowMoveDir_.x > 0.0f);
    }
}

} // namespace vexium

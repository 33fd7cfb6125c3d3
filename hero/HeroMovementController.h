#pragma once

#include "core/input/InputReaderSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "hero/HeroReviveEvent.h"
#include "hero/HeroStatsController.h"
#include "weapons/HeroMovementZone.h"

#include <memory>
#include <utility>

namespace vexium {

// Moves the hero every frame on its body in the direction of the movement input, at the hero's move
// speed times a movement coefficient (Craig's slow, the boost after a revive, zero after death) and
// a zone coefficient (slow zones, the Sniper's and the LightWhip's slow on their holder). It mirrors
// the model to face the way it goes, drives the walking animation, takes knock-backs and stops the
// hero at death.
//
// The hero moves while the player holds the joystick: a touch on the screen, or, where there is no
// touch screen, movement keys or a controller's stick held away from the centre.
class HeroMovementController : public HeroMovementZone {
public:
    static constexpr const char* IsWalkingParameter = "isWalking";

    // The player holds the joystick.
    bool IsMoving() const { return isMoving_ || stickHeld_; }
    void SetIsMoving(bool isMoving) { isMoving_ = isMoving; }
    engine::Vector2 MoveVector() const { return moveVector_; }
    float MoveCoefficient() const { return moveCoefficient_; }
    float ZoneCoefficient() const override { return zoneCoefficient_; }
    bool CanMove() const { return canMove_; }
    bool HasKnockback() const { return hasKnockback_; }

    // The zone coefficient becomes 1 - zoneCoefficient / 100 (a slow of that many percent).
    void SetZoneCoefficient(float zoneCoefficient) override;
    // An attack pushes the hero away from the attacker (`direction` points from the hero to it) for
    // `duration` seconds of game time, during which the input is ignored.
    void TakeKnockback(engine::Vector3 direction, float duration, float intensity);
    // A Craig projectile hit the hero: its slow (that many percent for that many seconds) starts again.
    void Collision(engine::Collider2D& col, float slowAmount, float duration);
    // The hero died: it stops and its bars are hidden.
    void PlayerDeath();
    void DeactivateAfterReviveRoutine();
    // Stops the Craig slow and the after-revive timer.
    void ToDefaultState();

    // Template set-up.
    void SetInput(std::shared_ptr<InputReaderSO> input) { input_ = std::move(input); }
    void SetModel(engine::GameObject& model) { model_ = model; }
    void SetBody(engine::Rigidbody2D& body) { rb2d_ = body; }
    void SetHealthBar(engine::GameObject& healthBar) { healthBar_ = healthBar; }
    void SetBulletCounter(engine::GameObject& bulletCounter) { bulletCounter_ = bulletCounter; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMove(engine::Vector2 moveVector);
    void OnTouchStart(engine::Vector2 position);
    void OnTouchStop(engine::Vector2 position);
    void OnHeroRevive();
    void SetWalking(bool walking);
    void SetBarsShown(bool shown);
    engine::Routine CraigSlowRoutine(float slowAmount, float duration);
    engine::Routine KnockbackRoutine(float duration);
    engine::Routine AfterReviveMovementRoutine(float duration);

    std::shared_ptr<InputReaderSO> input_;
    engine::Ref<HeroStatsController> heroStats_;
    engine::Ref<engine::GameObject> model_;
    engine::Ref<engine::Rigidbody2D> rb2d_;
    engine::Ref<engine::GameObject> healthBar_;
    engine::Ref<engine::GameObject> bulletCounter_;
    engine::Ref<engine::Animator> animator_;
    bool isMoving_ = false;
    // Keys or a controller's stick are held while no finger is on the screen.
    bool stickHeld_ = false;
    engine::Vector2 moveVector_;
    float moveCoefficient_ = 1.0f;
    float zoneCoefficient_ = 1.0f;
    engine::Ref<engine::GameObject> craigBullet_;
    bool canMove_ = true;
    bool hasKnockback_ = false;
    engine::RoutineHandle craigSlowRoutine_;
    engine::RoutineHandle knockbackRoutine_;
    engine::RoutineHandle afterReviveMovementRoutine_;
};

} // namespace vexium

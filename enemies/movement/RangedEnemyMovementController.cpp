/*
 * Replaces the chase with a walk between drawn points, using the base class for pauses, facing and
 * the step itself. The wander target and its time stamp are the shared state: Update renews them
 * when the time is up, FixedUpdate on arrival and TriggerWander on a touch.
 */
#include "enemies/movement/RangedEnemyMovementController.h"

#include "engine/core/World.h"

#include <cmath>
#include <numbers>

namespace vexium {

namespace {

// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kArrivedSquared = 0.0000000001f;

} // namespace

void RangedEnemyMovementController::OnEnable() {
    StartWandering();
    isRangedController_ = true;
}

void RangedEnemyMovementController::RestartCooldown() {
    isWandering_ = true;
    engine::World& world = GetWorld();
    // An absolute stamp, not a countdown: at game time 10 a draw of 4.5 gives 14.5.
    wanderCooldownTimer_ =
        static_cast<float>(world.Time().Time()) + world.Rng().Range(MinWanderCooldown, MaxWanderCooldown);
}

void RangedEnemyMovementController::StartWandering() {
    RestartCooldown();
    engine::World& world = GetWorld();
    const engine::Vector3 position = GetTransform().Position();
    const engine::GameObject* const hero = Hero();
    for (int draw = 0; draw < WanderDraws; ++draw) {
        const float angle = world.Rng().Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
        // The distance is drawn evenly, not by area, so nearby points come up more often than far
        // ones.
        const float distance = world.Rng().Range(0.0f, WanderRange);
        wanderTarget_ = position + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f} * distance;
        // The first point at least 2.7 from the hero ends the draws; without a hero the first draw
        // stands.
        if (hero == nullptr || engine::Vector3::Distance(wanderTarget_, hero->GetTransform().Position()) >=
                                   SafeDistanceFromPlayer) {
            break;
        }
    }
}

void RangedEnemyMovementController::Update() {
    // Pauses are not looked at here, so the target can change while the enemy stands still.
    if (isWandering_ && static_cast<float>(GetWorld().Time().Time()) >= wanderCooldownTimer_) {
        StartWandering();
    }
}

void RangedEnemyMovementController::FixedUpdate() {
    if (Paused()) {
        return;
    }
    WanderStep();
    if (isStuck_) {
        StartWandering();
    }
}

void RangedEnemyMovementController::WanderStep() {
    engine::Rigidbody2D* const body = Body();
    if (body == nullptr) {
        return;
    }
    const engine::Vector2 position = body->Position();
    const engine::Vector2 toTarget = engine::Vector2{wanderTarget_.x, wanderTarget_.y} - position;
    const float distance = toTarget.Magnitude();
    const engine::Vector2 direction = toTarget.Normalized();
    if (ForceMoveStop()) {
        body->SetVelocity({});
    }
    SetMovement(direction);
    StepAlong(direction, GetWorld().Time().DeltaTime());
    // Measured before this step's move; FixedUpdate reads it right afterwards and picks a new
    // point.
    isStuck_ = distance < ArrivalDistance;
    if (toTarget.SqrMagnitude() < kArrivedSquared) {
        StartWandering();
    }
}

void RangedEnemyMovementController::TriggerWander(engine::Vector3 position) {
    // Heads away from what it touched, to a point at a wander's distance on that side.
    const engine::Vector3 own = GetTransform().Position();
    engine::Vector3 away = own - position;
    // Depth is dropped before normalising, or it would shorten the push in the plane.
    away.z = 0.0f;
    away = away.Normalized();
    wanderTarget_ = own + away * GetWorld().Rng().Range(0.0f, WanderRange);
    // Gives the new point a full cooldown; an old stamp about to run out would replace it at once.
    RestartCooldown();
}

} // namespace vexium

/*
 * Runs a charge as a chain of timed routines: StartCharge starts ChargeRoutine, which freezes,
 * winds up and pushes the body; DashTimer then ends the dash through DeactivateCharge, and
 * CooldownRoutine allows the next one. canCharge_ holds back a new charge until a cooldown has run
 * out, while isCharging_ decides whether bounces and touches of the hero count. Obstacles made
 * passable are remembered in ignoredObstacles_ and released from that same list.
 * InitializeOnEnable has to run at each spawn, because OnDisable stops the routines but leaves
 * both flags as they are.
 */
#include "enemies/kinds/ChargerController.h"

#include "core/physics/ColliderTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/kinds/ChargerStatsSO.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexium {

namespace {

// Compared with the product of two lengths, so it catches a vector of almost no length, not two
// parallel ones.
constexpr float kParallel = 1e-15f;

engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Degrees from `from` to `to`, counter-clockwise positive; 0 when either is all but zero.
float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    if (from.Magnitude() * to.Magnitude() < kParallel) {
        return 0.0f;
    }
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

// The run's hero, when there is one.
HeroController* CurrentHero(const RunContext* run) {
    return run != nullptr ? run->hero.Get() : nullptr;
}

} // namespace

void ChargerController::SetParts(const Parts& parts) {
    stats_ = parts.stats;
    movementController_.Reset(parts.movementController);
    damageable_.Reset(parts.damageable);
    animator_.Reset(parts.animator);
    rb_.Reset(parts.rb);
    col_.Reset(parts.col);
    warningSign_.Reset(parts.warningSign);
}

// The routines stop first, so that no charge or cooldown of the previous life can change the flags
// after they are reset.
void ChargerController::InitializeOnEnable() {
    StopRoutines();
    canCharge_ = true;
    isCharging_ = false;
    zoneContactPending_ = false;
}

void ChargerController::StopRoutines() {
    // The cooldown is started without keeping its handle, so stopping the two known handles would
    // leave it running.
    StopAllRoutines();
    chargeRoutine_ = {};
    dashRoutine_ = {};
}

void ChargerController::StartCharge() {
    if (!canCharge_ || !IsActiveAndEnabled()) {
        return;
    }
    StopRoutine(chargeRoutine_);
    chargeRoutine_ = StartRoutine(ChargeRoutine());
}

// With the waits of 0.3 s and 0.2 s the push comes about 0.5 s after the start, and DashTimer ends
// the dash 0.66 s later, at about 1.16 s.
engine::Routine ChargerController::ChargeRoutine() {
    canCharge_ = false;
    if (engine::Animator* const animator = animator_.Get()) {
        // The art freezes in its default pose.
        animator->Rebind();
        animator->Update(0.0f);
        animator->SetSpeed(0.0f);
    }
    engine::Vector3 direction;
    // The direction is fixed here, before the waits, so a hero who moves during the wind-up can
    // dodge the dash.
    if (const HeroController* const hero = CurrentHero(run_.get())) {
        const engine::Vector3 toHero = hero->GetTransform().Position() - GetTransform().Position();
        direction = toHero.Normalized();
    }
    // The flags are (false, true) while the charger stands, (false, false) for the dash and (true,
    // false) once it walks again.
    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(false, true);
    }
    // The walking speed is cleared so that it does not add to the dash's impulse.
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetVelocity(engine::Vector2{});
    }
    SetWarningSign(true);
    IgnoreCollisionsWithTag(true);
    co_await engine::WaitForSeconds(FreezeSeconds);

    isCharging_ = true;
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetSpeed(1.0f);
        animator->SetTrigger(Charge);
    }
    co_await engine::WaitForSeconds(ChargeLookSeconds);

    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(false, false);
    }
    targetMoveDirection_ = direction;
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        const float speed = stats_ ? stats_->ChargeSpeed() : 0.0f;
        // An impulse changes velocity by its size divided by the body's mass: a ChargeSpeed of 10
        // gives 10 units per second at mass 1, but 5 at mass 2. Without stats the push is zero.
        body->AddForce(engine::Vector2{direction.x, direction.y} * speed, engine::ForceMode2D::Impulse);
    }
    SetWarningSign(false);
    // A timer still running from a dash that ended early on the hero must not cut this one short.
    StopRoutine(dashRoutine_);
    dashRoutine_ = StartRoutine(DashTimer());
}

engine::Routine ChargerController::DashTimer() {
    co_await engine::WaitForSeconds(DashSeconds);
    DeactivateCharge();
}

void ChargerController::DeactivateCharge() {
    isCharging_ = false;
    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(true, false);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Walk);
    }
    IgnoreCollisionsWithTag(false);
    StartCooldown();
}

// On a charger that is switched off no cooldown starts, and canCharge_ stays false until
// InitializeOnEnable sets it.
void ChargerController::StartCooldown() {
    if (IsActiveAndEnabled()) {
        StartRoutine(CooldownRoutine());
    }
}

engine::Routine ChargerController::CooldownRoutine() {
    co_await engine::WaitForSeconds(stats_ ? stats_->ChargeCooldown() : 0.0f);
    canCharge_ = true;
}

// Searches everything below the location for the two obstacle tags; without a run or a location
// the list is empty and the dash passes through nothing. References are kept instead of pointers
// because an obstacle may be gone by the time it is released.
std::vector<engine::Ref<engine::Collider2D>> ChargerController::GatherObstacles() const {
    std::vector<engine::Ref<engine::Collider2D>> obstacles;
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location == nullptr) {
        return obstacles;
    }
    for (engine::Collider2D* const collider : location->GetComponentsInChildren<engine::Collider2D>()) {
        if (collider->CompareTag(TagToIgnore) || collider->CompareTag(TagToIgnore2)) {
            obstacles.emplace_back(collider);
        }
    }
    return obstacles;
}

void ChargerController::IgnoreCollisionsWithTag(bool ignore) {
    engine::CircleCollider2D* const own = col_.Get();
    engine::PhysicsSystem* const physics = GetWorld().FindSystem<engine::PhysicsSystem>();
    // Releasing with an empty list does nothing, so OnDisable can call this after DeactivateCharge
    // has already done so.
    if (own == nullptr || physics == nullptr || (!ignore && ignoredObstacles_.empty())) {
        return;
    }
    // Each charge passes through the obstacles of the location this run plays in, and lets go of
    // exactly those it passed through.
    if (ignore) {
        // Releases what an earlier charge may still hold before the list is overwritten; otherwise
        // those obstacles would stay passable with nothing left to restore them. The inner call
        // passes false, so it goes no deeper.
        IgnoreCollisionsWithTag(false);
        ignoredObstacles_ = GatherObstacles();
    }
    for (const engine::Ref<engine::Collider2D>& obstacle : ignoredObstacles_) {
        if (engine::Collider2D* const collider = obstacle.Get()) {
            physics->IgnoreCollision(*own, *collider, ignore);
        }
    }
    if (!ignore) {
        ignoredObstacles_.clear();
    }
}

void ChargerController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The zone's contacts reach this object too, as the body's: only the charger's own touch counts.
    if (zoneContactPending_) {
        zoneContactPending_ = false;
        return;
    }
    if (!isCharging_ || !other.CompareTag(ColliderTags::Player)) {
        return;
    }
    if (EnemyMovementController* const movement = movementController_.Get()) {
        movement->ChangeEnemyMove(true, false);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Walk);
    }
    // From here on, wall contacts and further touches are ignored. The obstacles stay passable
    // until the dash timer reaches DeactivateCharge.
    isCharging_ = false;
    if (!IsActiveAndEnabled()) {
        return;
    }
    StartCooldown();
    const EnemyDamageable* const damageable = damageable_.Get();
    HeroController* const hero = CurrentHero(run_.get());
    HeroMovementController* const heroMovement = hero != nullptr ? hero->MovementController() : nullptr;
    if (damageable != nullptr && damageable->IsElite() && heroMovement != nullptr && stats_) {
        // Toward the charger: the hero's side pushes the other way.
        heroMovement->TakeKnockback(GetTransform().Position() - hero->GetTransform().Position(),
                                    stats_->KnockbackDuration(), stats_->KnockbackForce());
    }
}

// Turning the reversed direction by twice its angle to the normal mirrors it. A dash along (1, -1)
// onto a floor with normal (0, 1) has back (-1, 1) and theta -45, and a turn of -90 degrees gives
// (1, 1). At 80 degrees from the normal theta is cut to 75, so the turn is 150 instead of 160 and
// the bounce leaves at 70.
engine::Vector2 ChargerController::BounceDirection(engine::Vector2 direction, engine::Vector2 contactNormal) {
    const engine::Vector2 back{-direction.x, -direction.y};
    const float theta = std::clamp(SignedAngle(back, contactNormal), -MaxRotationAngle, MaxRotationAngle);
    return Rotated(back, 2.0f * theta);
}

void ChargerController::HandleObstacleCollision(engine::Vector2 contactNormal) {
    if (!isCharging_) {
        return;
    }
    const engine::Vector2 bounced =
        BounceDirection(engine::Vector2{targetMoveDirection_.x, targetMoveDirection_.y}, contactNormal);
    if (EnemyMovementController* const movement = movementController_.Get()) {
        // A bounce to the right mirrors the movement object on x; one to the left or straight up
        // or down restores the plain scale.
        movement->GetTransform().SetLocalScale(bounced.x > 0.0f ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                                : engine::Vector3::One());
    }
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->AddForce(bounced * (stats_ ? stats_->ChargeSpeed() : 0.0f), engine::ForceMode2D::Impulse);
    }
}

void ChargerController::SetWarningSign(bool shown) {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(shown);
    }
}

void ChargerController::OnDisable() {
    // With the routines stopped, DeactivateCharge will not come, so the sign and the obstacles are
    // put back here.
    StopRoutines();
    SetWarningSign(false);
    // A charger taken back in the middle of a dash must not stay ghosting through obstacles.
    IgnoreCollisionsWithTag(false);
}

} // namespace vexium

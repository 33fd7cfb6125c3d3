/*
 * Turns a chase direction, a set of pause flags and the effects' factors into one body move per
 * physics step. InitializeOnEnable opens a life by aiming the navigation and subscribing the
 * effect handlers. After that the handlers, the knock-back and the rhythm routine leave flags and
 * factors behind, which FixedUpdate and StepAlong read on the next step. OnDisable puts these back
 * to neutral and drops the subscriptions, so that nothing carries over into the next life.
 */
#include "enemies/movement/EnemyMovementController.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/navigation/EnemyMovementNavigationBase.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>

namespace vexium {

namespace {

// Slowing effects that can be in force together: the two slows and the freeze.
constexpr std::size_t kSlowingEffects = 3;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

// The unit vector from `from` to `to`; none when the two are all but the same point.
engine::Vector2 UnitToward(engine::Vector2 from, engine::Vector2 to) {
    return (to - from).Normalized();
}

} // namespace

void EnemyMovementController::SetParts(EnemyStatsController& enemyStats, EnemyDamageable& enemyDamageable,
                                       engine::Rigidbody2D& rb,
                                       EnemyMovementNavigationBase* movementNavigation,
                                       engine::GameObject* artModel) {
    enemyStats_.Reset(&enemyStats);
    enemyDamageable_.Reset(&enemyDamageable);
    rb_.Reset(&rb);
    movementNavigation_.Reset(movementNavigation);
    artModel_.Reset(artModel);
}

void EnemyMovementController::Awake() {
    // Room for one entry per slowing effect; clearing the list keeps this capacity, so slows in
    // later lives need no new allocation.
    speedLosses_.reserve(kSlowingEffects);
}

void EnemyMovementController::InitializeOnEnable() {
    hasKnockBack_ = false;
    const EnemyDamageable* const parts = enemyDamageable_.Get();
    // Seeds the copy at the start of a life; later changes arrive through
    // DamageableAttackingChanged.
    damageableAttacking_ = parts != nullptr && parts->IsAttacking();
    damageableElite_ = parts != nullptr && parts->IsElite();
    if (EnemyMovementNavigationBase* const navigation = movementNavigation_.Get()) {
        // The navigation has to be readied before it gets its target: the immediate recalculation
        // only gives a real proposal once the navigation knows whether it is available.
        navigation->InitializeMovementNavigation();
        navigation->ApplyTarget(Hero(), true);
    }
    EnemyDamageable* const damageable = enemyDamageable_.Get();
    if (EnemyEffectsControl* const effects = damageable != nullptr ? damageable->EffectsControl() : nullptr) {
        SubscribeInfluences(*effects);
    }
}

void EnemyMovementController::SubscribeInfluences(EnemyEffectsControl& effects) {
    // A second initialisation in one life must not hear every effect twice.
    UnsubscribeInfluences();
    // Each pair of influence and handler here needs its match in UnsubscribeInfluences, or the
    // handler stays registered after the life ends.
    effects.SubscribeAction(EffectInfluenceType::Freeze, this,
                            &EnemyMovementController::HandleFreezeEffectEvent);
    effects.SubscribeAction(EffectInfluenceType::Slow, this, &EnemyMovementController::HandleSlowEffectEvent);
    effects.SubscribeAction(EffectInfluenceType::ReverseControl, this,
                            &EnemyMovementController::HandleReverseControlEvent);
    effects.SubscribeAction(EffectInfluenceType::ReverseMovement, this,
                            &EnemyMovementController::HandleReverseMovementEvent);
    effects.SubscribeAction(EffectInfluenceType::ReloadTaserStun, this,
                            &EnemyMovementController::HandleReloadTaserStunEvent);
    subscribedEffects_.Reset(&effects);
}

void EnemyMovementController::UnsubscribeInfluences() {
    // Works from the remembered effects part, the one actually subscribed to, and forgets it
    // first, so a repeated call finds nothing and returns.
    EnemyEffectsControl* const effects = subscribedEffects_.Get();
    subscribedEffects_.Reset();
    if (effects == nullptr) {
        return;
    }
    effects->UnsubscribeAction(EffectInfluenceType::Freeze, this,
                               &EnemyMovementController::HandleFreezeEffectEvent);
    effects->UnsubscribeAction(EffectInfluenceType::Slow, this,
                               &EnemyMovementController::HandleSlowEffectEvent);
    effects->UnsubscribeAction(EffectInfluenceType::ReverseControl, this,
                               &EnemyMovementController::HandleReverseControlEvent);
    effects->UnsubscribeAction(EffectInfluenceType::ReverseMovement, this,
                               &EnemyMovementController::HandleReverseMovementEvent);
    effects->UnsubscribeAction(EffectInfluenceType::ReloadTaserStun, this,
                               &EnemyMovementController::HandleReloadTaserStunEvent);
}

engine::GameObject* EnemyMovementController::Hero() const {
    const RunContext* const run = run_.get();
    HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    return hero != nullptr ? &hero->GetGameObject() : nullptr;
}

bool EnemyMovementController::Paused() const {
    return damageableAttacking_ || hasKnockBack_ || !canMove_ || Hero() == nullptr;
}

// The order of the checks matters. A forced stop clears the velocity even while another pause
// holds, and the still half of the rhythm clears it and ends the step. A knock-back returns
// without touching the velocity, so the push can carry the body.
void EnemyMovementController::FixedUpdate() {
    engine::Rigidbody2D* const body = rb_.Get();
    if (body == nullptr) {
        return;
    }
    if (forceMoveStop_) {
        body->SetVelocity({});
    }
    if (isHeady_) {
        body->SetVelocity({});
        return;
    }
    if (damageableAttacking_ || hasKnockBack_ || !canMove_) {
        return;
    }
    const engine::GameObject* const hero = Hero();
    if (hero == nullptr) {
        return;
    }
    const float stepLength = GetWorld().Time().DeltaTime();
    const engine::Vector2 direction =
        Direction(body->Position(), Planar(hero->GetTransform().Position()), stepLength);
    // Kept for the next step, where Direction blends from it toward the navigation's proposal.
    movement_ = direction;
    StepAlong(*body, direction, stepLength);
}

engine::Vector2 EnemyMovementController::Direction(engine::Vector2 position, engine::Vector2 heroPosition,
                                                   float stepLength) const {
    const EnemyMovementNavigationBase* const navigation = movementNavigation_.Get();
    if (navigation != nullptr && navigation->IsNavigationAvailable()) {
        // The share of the turn made in this step: at 0.02 seconds it is 0.02 * 10 = 0.2. The
        // clamp keeps a long step from turning past the proposal. The blend is not normalised, so
        // a sharp turn also slows the walk: from (1, 0) toward (0, 1) it gives (0.8, 0.2), about
        // 0.82 long.
        const float t = std::clamp(stepLength * RotationSpeed, 0.0f, 1.0f);
        return engine::Vector2::Lerp(movement_, Planar(navigation->GetPreferMovementDirection()), t);
    }
    return UnitToward(position, heroPosition);
}

void EnemyMovementController::StepAlong(engine::Vector2 direction, float stepLength) {
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        StepAlong(*body, direction, stepLength);
    }
}

void EnemyMovementController::StepAlong(engine::Rigidbody2D& body, engine::Vector2 direction,
                                        float stepLength) {
    // c flips both the step and the facing, while k scales the step alone. A control factor of
    // -0.5 by itself therefore backs the enemy away at half pace with its picture still turned to
    // the hero; a reverse factor of -1 by itself turns the picture too.
    float c = reverseMovementCoefficient_;
    float k = movementControlCoefficient_ * stunModifier_;
    if (movementControlCoefficient_ < 0.0f && reverseMovementCoefficient_ < 0.0f) {
        // Both reversals cancel out into walking away at the stronger one's pace, stunned or not.
        c = -1.0f;
        // With -0.5 and -2 the plain product would be +1, a walk toward the hero; here c is -1 and
        // k is 2, a walk away at double pace.
        k = std::abs(std::min(movementControlCoefficient_, reverseMovementCoefficient_));
    }

    // An elite with an art model mirrors only that model, which leaves the scale of its own object
    // alone; others mirror the whole object.
    engine::GameObject* const turned = damageableElite_ && artModel_ ? artModel_.Get() : &GetGameObject();
    // Walking right mirrors the x scale to -1; walking left or straight up or down gives the plain
    // scale.
    const engine::Vector3 facing =
        c * direction.x > 0.0f ? engine::Vector3{-1.0f, 1.0f, 1.0f} : engine::Vector3::One();
    engine::Transform& turnedTransform = turned->GetTransform();
    // Written only on a turn: a scale change reaches the body's shapes.
    if (turnedTransform.LocalScale() != facing) {
        turnedTransform.SetLocalScale(facing);
    }

    const EnemyStatsController* const stats = enemyStats_.Get();
    // Without stats the speed is 0: the enemy still turns but stays in place.
    const float moveSpeed = stats != nullptr ? stats->MoveSpeed() : 0.0f;
    // For example 0.02 seconds, k of 1, a move speed of 2 and a speed modifier of 0.5 make a step
    // of 0.02 units.
    const float step = stepLength * k * (moveSpeed * speedModifier_);
    const engine::Vector2 position = body.Position();
    body.MovePosition({position.x + c * direction.x * step, position.y + c * direction.y * step});
}

// The walk itself depends on canMove_; the forced stop only makes FixedUpdate clear the velocity
// on each step, where taking the walk away clears it once.
void EnemyMovementController::ChangeEnemyMove(bool isMoveAvailable, bool forceMoveStopper) {
    forceMoveStop_ = forceMoveStopper;
    canMove_ = isMoveAvailable;
    if (!isMoveAvailable) {
        if (engine::Rigidbody2D* const body = rb_.Get()) {
            body->SetVelocity({});
        }
    }
}

void EnemyMovementController::TriggerKnockBack() {
    if (hasKnockBack_ || !canMove_) {
        return;
    }
    // The flag is clear at this point, so a routine still held belongs to an earlier knock-back;
    // if it were running, it could end the new one too soon.
    StopRoutine(knockBackRoutine_);
    hasKnockBack_ = true;
    // The rhythm's still half clears the velocity on every step and would swallow the push.
    StopHeadyRhythm();

    const engine::Vector2 position = Planar(GetTransform().Position());
    const engine::GameObject* const hero = Hero();
    // Going from the hero to the enemy gives the direction away from the hero. Without a hero it
    // is zero: no push, but the pause and the text still happen.
    const engine::Vector2 away =
        hero != nullptr ? UnitToward(Planar(hero->GetTransform().Position()), position) : engine::Vector2{};
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        // Clearing the old velocity first makes the push equally strong whatever the body was
        // doing before.
        body->SetVelocity({});
        body->AddForce(away * KnockBackImpulse, engine::ForceMode2D::Impulse);
    }
    if (IsActiveAndEnabled()) {
        knockBackRoutine_ = StartRoutine(KnockBackRoutine());
    }
    if (eventWorldText_) {
        eventWorldText_->RaiseEvent(EventWorldTextConfig{
            {position.x, position.y + KnockedTextHeight}, WorldTextType::Knocked, "Knocked"});
    }
}

engine::Routine EnemyMovementController::KnockBackRoutine() {
    co_await engine::WaitForSeconds(KnockBackSeconds);
    // The flag has to fall for the walk to resume; the rhythm started next goes on until it is
    // stopped or the enemy is disabled.
    hasKnockBack_ = false;
    CallHeadyMovement();
}

void EnemyMovementController::CallHeadyMovement() {
    // A second loop beside the first would write isHeady_ against it and break the timing.
    if (IsRoutineRunning(headyRoutine_) || !IsActiveAndEnabled()) {
        return;
    }
    headyRoutine_ = StartRoutine(HeadyRoutine());
}

void EnemyMovementController::StopHeadyRhythm() {
    StopRoutine(headyRoutine_);
    headyRoutine_ = {};
    // The routine may be stopped in its still half, and then nothing else would lift the flag and
    // let the enemy walk again.
    isHeady_ = false;
}

engine::Routine EnemyMovementController::HeadyRoutine() {
    while (IsActiveAndEnabled()) {
        // True marks the still half. One round takes 0.1 + 0.28 = 0.38 seconds, of which the enemy
        // walks roughly 74 percent.
        isHeady_ = true;
        co_await engine::WaitForSeconds(HeadyStopSeconds);
        isHeady_ = false;
        co_await engine::WaitForSeconds(HeadyMoveSeconds);
    }
}

void EnemyMovementController::TriggerWander(engine::Vector3 /*position*/) {}

// Keeps one entry per effect type and works the modifier out afresh from the whole list, so
// effects may end in any order without leaving a remainder.
void EnemyMovementController::SetSlow(bool activated, float value, EffectType effectType) {
    const auto found =
        std::find_if(speedLosses_.begin(), speedLosses_.end(),
                     [effectType](const SpeedLoss& loss) { return loss.effectType == effectType; });
    if (activated) {
        // A refreshed effect replaces what it took before instead of taking more.
        if (found != speedLosses_.end()) {
            found->value = value;
        } else {
            speedLosses_.push_back({effectType, value});
        }
    } else if (found != speedLosses_.end()) {
        speedLosses_.erase(found);
    }
    float lost = 0.0f;
    for (const SpeedLoss& loss : speedLosses_) {
        lost += loss.value;
    }
    // Losses add up: 0.3 and 0.5 leave 0.2 of the speed. 0.6 and 0.7 would leave -0.3, which the
    // clamp turns into a standstill instead of a walk backwards.
    speedModifier_ = std::clamp(1.0f - lost, 0.0f, 1.0f);
}

void EnemyMovementController::HandleFreezeEffectEvent(bool activated, float value, EffectType effectType) {
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->SetHasBeenFrozen(true);
    }
    SetSlow(activated, value, effectType);
}

void EnemyMovementController::HandleSlowEffectEvent(bool activated, float value, EffectType effectType) {
    SetSlow(activated, value, effectType);
}

void EnemyMovementController::HandleReverseControlEvent(bool activated, float value,
                                                        EffectType /*effectType*/) {
    // The value is the factor itself, so it reverses the walk only when negative; 1 is neutral.
    movementControlCoefficient_ = activated ? value : 1.0f;
}

void EnemyMovementController::HandleReverseMovementEvent(bool activated, float value,
                                                         EffectType /*effectType*/) {
    reverseMovementCoefficient_ = activated ? value : 1.0f;
}

void EnemyMovementController::HandleReloadTaserStunEvent(bool activated, float value,
                                                         EffectType /*effectType*/) {
    // A zero factor makes the step zero while the rest of StepAlong still runs, so a stunned enemy
    // can still turn.
    stunModifier_ = activated ? 0.0f : 1.0f;
    // The stun's hit lands once, as it starts.
    if (activated) {
        if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
            // The cast drops the fraction: a value of 2.9 deals 2.
            damageable->TakeOuterDamage(static_cast<int>(value), "", WorldTextType::Electric);
        }
    }
}

void EnemyMovementController::OnDisable() {
    hasKnockBack_ = false;
    isHeady_ = false;
    canMove_ = true;
    forceMoveStop_ = false;
    // The effects' end events can no longer arrive once the handlers are unsubscribed, so each
    // factor is put back to neutral by hand.
    speedLosses_.clear();
    speedModifier_ = 1.0f;
    movementControlCoefficient_ = 1.0f;
    reverseMovementCoefficient_ = 1.0f;
    stunModifier_ = 1.0f;
    UnsubscribeInfluences();
}

} // namespace vexium

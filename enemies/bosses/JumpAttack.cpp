/*
 * Carries out the steps of a jump for the boss that owns it: WindUp, LeapTo, Land and Recover, in
 * that order. It does no waiting itself, so the owner's routine has to let each step's time pass
 * before the next. LeapTo switches the body collider off, and Land or StopOnKill switches it back
 * on.
 */
#include "enemies/bosses/JumpAttack.h"

#include "core/types/WorldTextType.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void JumpAttack::SetParts(engine::Animator& animator, EnemyStatsController& stats,
                          EnemyMovementController& movement, engine::CircleCollider2D& collider) {
    animator_.Reset(&animator);
    stats_.Reset(&stats);
    movement_.Reset(&movement);
    collider_.Reset(&collider);
}

// Has to run before anything in the life changes the speed, or a run speed would be kept as the
// walking speed.
void JumpAttack::TakeLifeSpeed() {
    if (const EnemyStatsController* const stats = stats_.Get()) {
        initialSpeed_ = stats->MoveSpeed();
    }
}

void JumpAttack::SetMoveSpeed(float speed) {
    if (EnemyStatsController* const stats = stats_.Get()) {
        stats->SetMoveSpeed(speed);
    }
}

void JumpAttack::StopOnKill() {
    // Killed without completing, unlike in Land, so the body stays where it is instead of jumping
    // to the target.
    jumpTween_.Kill();
    SetBodyCollider(true);
}

void JumpAttack::WindUp(int trigger) {
    ChangeMove(false, true);
    Trigger(trigger);
}

void JumpAttack::LeapTo(engine::Transform& jumper, engine::Vector3 target, const Leap& leap) {
    ChangeMove(false, false);
    SetBodyCollider(false);
    // The target is fixed at the start of the leap; a hero who moves on is not followed.
    jumpTween_ = engine::TweenJump(jumper, target, leap.power, 1, leap.seconds).SetEase(leap.ease);
}

void JumpAttack::Land(const engine::Transform& jumper, const Landing& landing, const HeroAtLanding& hero) {
    // Completing the arc puts the jumper on its target before the distance is measured. Otherwise
    // a wait that ends a little before the tween would measure from a point short of it.
    jumpTween_.Kill(true);
    ChangeMove(false, true);
    // Height (z) is left out and the edge counts as a hit: with a radius of 1.6, a hero 1 unit off
    // in both x and y (1.41 away) is hit, one 1.2 off in both (1.70) is not.
    if (hero.position != nullptr &&
        engine::Vector2::Distance(jumper.Position().XY(), hero.position->XY()) <= landing.damageRadius) {
        if (hero.damageable != nullptr) {
            hero.damageable->TakeOuterDamage(landing.damage, "", WorldTextType::EnemyHit);
        }
        if (hero.movement != nullptr) {
            hero.movement->TakeKnockback((jumper.Position() - *hero.position).Normalized(),
                                         landing.knockbackDuration, landing.knockbackForce);
        }
    }
    SetBodyCollider(true);
}

void JumpAttack::ChangeMove(bool isMoveAvailable, bool forceMoveStopper) {
    if (EnemyMovementController* const movement = movement_.Get()) {
        movement->ChangeEnemyMove(isMoveAvailable, forceMoveStopper);
    }
}

void JumpAttack::SetBodyCollider(bool enabled) {
    if (engine::CircleCollider2D* const collider = collider_.Get()) {
        collider->SetEnabled(enabled);
    }
}

void JumpAttack::Trigger(int id) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(id);
    }
}

} // namespace vexium

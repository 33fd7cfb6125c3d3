#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Transform;
} // namespace engine

namespace vexium {

class EnemyMovementController;
class EnemyStatsController;
class HeroDamageable;
class HeroMovementController;

// The jumping bosses' shared attack: it winds up on the spot, leaps in an arc to where the hero
// stood with its body out of the way, lands there and hurts and throws back a hero still within
// its radius, then recovers before it walks again. The boss's routine waits between the steps,
// so each boss keeps its own timing and what it adds round them (a warning, a landing zone).
//
// It also holds what a jumper's life and death share: the life's walking speed, and a jumper
// killed in the air coming down where it died with its body back.
class JumpAttack {
public:
    // The arc of a leap.
    struct Leap {
        float power = 0.0f;
        engine::Ease ease = engine::Ease::Linear;
        float seconds = 0.0f;
    };
    // What a landing does to a hero within reach.
    struct Landing {
        float damageRadius = 0.0f;
        int damage = 0;
        float knockbackDuration = 0.0f;
        float knockbackForce = 0.0f;
    };
    // The hero as the boss lands: none when the run has none.
    struct HeroAtLanding {
        const engine::Vector3* position = nullptr;
        HeroDamageable* damageable = nullptr;
        HeroMovementController* movement = nullptr;
    };

    // Template set-up: the jumper's own parts.
    void SetParts(engine::Animator& animator, EnemyStatsController& stats, EnemyMovementController& movement,
                  engine::CircleCollider2D& collider);

    // A new life walks at the speed its stats give it.
    void TakeLifeSpeed();
    float InitialSpeed() const { return initialSpeed_; }
    void WalkAtLifeSpeed() { SetMoveSpeed(initialSpeed_); }
    void SetMoveSpeed(float speed);
    // Killed: a jumper in the air comes down where it died, its body back in place.
    void StopOnKill();
    // Disabled: the arc stops where it is.
    void StopLeap() { jumpTween_.Kill(); }

    // Held on the spot with the animation's trigger.
    void WindUp(int trigger);
    // Off the ground with its body out of the way, toward the target.
    void LeapTo(engine::Transform& jumper, engine::Vector3 target, const Leap& leap);
    // Down where the arc ends, whatever part of a frame it still had to go: a hero within the
    // radius is hurt and thrown back away from the jumper; its body is back.
    void Land(const engine::Transform& jumper, const Landing& landing, const HeroAtLanding& hero);
    // Free to walk again.
    void Recover() { ChangeMove(true, false); }

    void ChangeMove(bool isMoveAvailable, bool forceMoveStopper);
    void SetBodyCollider(bool enabled);
    void Trigger(int id);

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EnemyStatsController> stats_;
    engine::Ref<EnemyMovementController> movement_;
    engine::Ref<engine::CircleCollider2D> collider_;
    engine::Tween jumpTween_;
    float initialSpeed_ = 0.0f;
};

} // namespace vexium

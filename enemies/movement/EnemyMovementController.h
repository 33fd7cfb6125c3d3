#pragma once

#include "core/channels/EventWorldText.h"
#include "enemies/EffectType.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class EnemyDamageable;
class EnemyEffectsControl;
class EnemyMovementNavigationBase;
class EnemyStatsController;

// Walks an enemy toward the hero on every physics step by moving its body, turning its picture the
// way it walks. It stands still while the enemy attacks, while a kind's own part holds it
// (ChangeEnemyMove) and during a knock-back, after which it keeps a stop-and-go rhythm for the rest
// of its life. With a navigation that is available in the location it turns toward the
// navigation's proposal instead of walking straight at the hero. Status effects slow it, freeze
// it, reverse its control or its direction and stun it; each effect takes back on its end what its
// start did, whatever other effects came and went in between.
class EnemyMovementController : public engine::Component, public ICreatureInitialize {
public:
    // How fast the walking direction turns toward the navigation's proposal, per second.
    static constexpr float RotationSpeed = 10.0f;
    static constexpr float KnockBackImpulse = 0.0005f;
    static constexpr float KnockBackSeconds = 0.12f;
    // The stop-and-go rhythm: still, then walking.
    static constexpr float HeadyStopSeconds = 0.1f;
    static constexpr float HeadyMoveSeconds = 0.28f;
    static constexpr float KnockedTextHeight = 0.15f;

    // Template set-up. The navigation and the art model may be absent.
    void SetParts(EnemyStatsController& enemyStats, EnemyDamageable& enemyDamageable, engine::Rigidbody2D& rb,
                  EnemyMovementNavigationBase* movementNavigation, engine::GameObject* artModel);
    void SetEventWorldTextChannel(std::shared_ptr<EventWorldText> eventWorldText) {
        eventWorldText_ = std::move(eventWorldText);
    }

    // A new life: no knock-back, the navigation aimed at the hero, the effects' handlers subscribed.
    void InitializeOnEnable() override;

    // A kind's own part takes the walking away (or gives it back); a forced stop holds the body
    // still on every step. Taking it away stops the body at once.
    void ChangeEnemyMove(bool isMoveAvailable, bool forceMoveStopper);
    // Pushes the enemy away from the hero and pauses it; nothing while a knock-back is under way or
    // the walking is taken away.
    void TriggerKnockBack();
    // The enemy's hit box touched a wall or the hero's range at `position`; only a wanderer reacts.
    virtual void TriggerWander(engine::Vector3 position);
    // Starts the stop-and-go rhythm unless it already runs.
    void CallHeadyMovement();

    bool IsRangedController() const { return isRangedController_; }
    bool CanMove() const { return canMove_; }
    bool ForceMoveStop() const { return forceMoveStop_; }
    bool HasKnockBack() const { return hasKnockBack_; }
    bool IsHeady() const { return isHeady_; }
    bool RunsHeadyRhythm() const { return IsRoutineRunning(headyRoutine_); }
    // The share of its speed the enemy keeps (0..1).
    float SpeedModifier() const { return speedModifier_; }
    float MovementControlCoefficient() const { return movementControlCoefficient_; }
    float ReverseMovementCoefficient() const { return reverseMovementCoefficient_; }
    float StunModifier() const { return stunModifier_; }
    // The direction of the last step, before the reverse factor.
    engine::Vector2 Movement() const { return movement_; }

    // The effects' handlers: (started or ended, the effect's value, which effect).
    void HandleFreezeEffectEvent(bool activated, float value, EffectType effectType);
    void HandleSlowEffectEvent(bool activated, float value, EffectType effectType);
    void HandleReverseControlEvent(bool activated, float value, EffectType effectType);
    void HandleReverseMovementEvent(bool activated, float value, EffectType effectType);
    void HandleReloadTaserStunEvent(bool activated, float value, EffectType effectType);

    // The damageable tells each change of its attacking: the walk stands still while it attacks and
    // reads its copy rather than the damageable on every step.
    void DamageableAttackingChanged(bool attacking) { damageableAttacking_ = attacking; }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // The walk's pause conditions: attacking, knocked back, walking taken away, or no hero.
    bool Paused() const;
    // The hero's object while there is one.
    engine::GameObject* Hero() const;
    // Faces the way `direction` goes and moves the body one step along it, by the effects' factors.
    void StepAlong(engine::Vector2 direction, float stepLength);
    void StepAlong(engine::Rigidbody2D& body, engine::Vector2 direction, float stepLength);
    // Stamps the current direction.
    void SetMovement(engine::Vector2 direction) { movement_ = direction; }

    engine::Rigidbody2D* Body() const { return rb_.Get(); }
    EnemyStatsController* Stats() const { return enemyStats_.Get(); }

    bool isRangedController_ = false;

private:
    // The chase direction: toward the navigation's proposal, or straight at the hero.
    engine::Vector2 Direction(engine::Vector2 position, engine::Vector2 heroPosition, float stepLength) const;
    void SetSlow(bool activated, float value, EffectType effectType);
    void SubscribeInfluences(EnemyEffectsControl& effects);
    void UnsubscribeInfluences();
    void StopHeadyRhythm();
    engine::Routine KnockBackRoutine();
    engine::Routine HeadyRoutine();

    // What one slowing effect takes from the speed while it is in force.
    struct SpeedLoss {
        EffectType effectType = EffectType::None;
        float value = 0.0f;
    };

    engine::Vector2 movement_;
    engine::Ref<EnemyStatsController> enemyStats_;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    engine::Ref<engine::Rigidbody2D> rb_;
    engine::Ref<EnemyMovementNavigationBase> movementNavigation_;
    engine::Ref<engine::GameObject> artModel_;
    engine::Ref<EnemyEffectsControl> subscribedEffects_;
    bool hasKnockBack_ = false;
    engine::RoutineHandle knockBackRoutine_;
    engine::RoutineHandle headyRoutine_;
    bool canMove_ = true;
    bool forceMoveStop_ = false;
    bool isHeady_ = false;
    // Copies of the damageable's attacking (told on each change) and elite mark (fixed by the
    // template), which every step reads.
    bool damageableAttacking_ = false;
    bool damageableElite_ = false;
    float speedModifier_ = 1.0f;
    std::vector<SpeedLoss> speedLosses_;
    float movementControlCoefficient_ = 1.0f;
    float reverseMovementCoefficient_ = 1.0f;
    float stunModifier_ = 1.0f;
    std::shared_ptr<EventWorldText> eventWorldText_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

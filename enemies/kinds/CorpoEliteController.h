#pragma once

#include "enemies/kinds/CorpoEliteSettings.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

class EnemyMovementController;
class EnemyStatsController;
class HeroController;
class HeroDamageable;
class HeroMovementController;

// Corpo's spin: when the hero comes near and its cooldown is over it stands, winds up and spins
// for 1.4 s, chasing the hero at its spin speed; every 0.05 s of the spin a hero within the spin
// range takes a hit and is pushed away. Then it pauses, walks on at its walking speed and cools
// down before it can spin again.
class CorpoEliteController : public engine::Component, public ICreatureInitialize {
public:
    using Settings = CorpoEliteSettings;

    static constexpr float CheckDistanceDelay = 0.25f;
    static constexpr float WindUpSeconds = 0.1f;
    static constexpr float SpinSeconds = 1.4f;
    static constexpr float SpinHitInterval = 0.05f;
    static constexpr float RecoverySeconds = 0.13f;
    static constexpr int Spin = engine::Animator::StringToHash("spin");
    static constexpr int Walk = engine::Animator::StringToHash("walk");

    // Template set-up.
    void SetParts(EnemyMovementController& movementController, engine::Animator& animator,
                  EnemyStatsController& statsController);
    void SetSettings(std::shared_ptr<const Settings> settings) { settings_ = std::move(settings); }

    // Every life starts able to spin, walking at this life's speed, against this run's hero. (Read
    // only once, a Corpo taken back to its pool in the middle of a spin or a cooldown never spun
    // again, and walked at a speed read before its stats were worked out.)
    void InitializeOnEnable() override;

    bool IsPlayerWithinSpinRange() const;
    bool CooldownOver() const { return cooldownOver_; }
    bool Spinning() const { return IsRoutineRunning(attackRoutine_); }
    float InitialSpeed() const { return initialSpeed_; }
    const Settings& Tuning() const;

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // The distance checks run while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The 3D distance to the hero; none without a hero.
    bool HeroDistance(float& distance) const;
    engine::Routine CheckDistance();
    engine::Routine SpinAttack();
    engine::Routine CooldownRoutine();
    void SpinHit();

    engine::Ref<EnemyMovementController> movementController_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EnemyStatsController> statsController_;
    std::shared_ptr<const Settings> settings_;
    engine::Ref<HeroController> hero_;
    engine::Ref<HeroDamageable> heroDamageable_;
    engine::Ref<HeroMovementController> heroMovement_;
    float initialSpeed_ = 0.0f;
    bool cooldownOver_ = true;
    engine::RoutineHandle checkRoutine_;
    engine::RoutineHandle attackRoutine_;
    engine::RoutineHandle cooldownRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

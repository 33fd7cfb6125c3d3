#pragma once

#include "enemies/bosses/BillyBossStatsSO.h"
#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/JumpAttack.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

// Billy walks after the hero and attacks in turns: after each cooldown it spins when the hero is
// close, and otherwise leaps at the hero with a charge jump that always ends in a spin. A warning
// sign shows during each wind-up. The landing hurts and throws back a hero close enough; the spin
// chases the hero at its own speed for about two seconds, hurting and throwing it back every
// 0.05 s while it is in reach.
//
// Every life starts the loop afresh with the current hero (a mini-boss may be handed out several
// times in one run).
class BillyBossController : public BossControllerBase, public ICreatureInitialize {
public:
    static constexpr int Charge = engine::Animator::StringToHash("charge");
    static constexpr int Spin = engine::Animator::StringToHash("spin");
    static constexpr int Idle = engine::Animator::StringToHash("idle");
    static constexpr int Walk = engine::Animator::StringToHash("walk");
    static constexpr float ChargeWindUpSeconds = 0.4f;
    static constexpr float JumpSeconds = 1.33f;
    static constexpr float LandingSeconds = 0.53f;
    static constexpr float AfterChargeSeconds = 0.1f;
    static constexpr float SpinWindUpSeconds = 0.25f;
    static constexpr float SpinInterval = 0.05f;
    static constexpr float SpinDuration = 2.0f;

    // Template set-up.
    void SetStats(std::shared_ptr<const BillyBossStatsSO> stats) { stats_ = std::move(stats); }
    void SetParts(engine::Animator& animator, EnemyMovementController& movementController,
                  engine::CircleCollider2D& collider, EnemyStatsController& statsController,
                  engine::GameObject& warningSign);

    // The life's walking speed, once the stats of the life are worked out.
    void InitializeOnEnable() override;
    void OnKill() override;

    // A spin when the hero is within reach of one, else a charge jump.
    void AttemptAttack();
    void StartBillyCharge();
    void StartBillySpin();
    // The hero is within the spin's reach (full 3D distance).
    bool IsPlayerWithinSpinRange() const;

    bool IsCharging() const { return isCharging_; }
    bool IsSpinning() const { return isSpinning_; }
    bool CanAttack() const { return canAttack_; }
    float InitialSpeed() const { return jump_.InitialSpeed(); }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The current hero's damage intake and movement.
    void TakeHero();
    engine::Routine CooldownRoutine();
    engine::Routine BillyChargeAttack();
    engine::Routine BillySpinAttack();
    // One spin test: hurts and throws back a hero in reach.
    void SpinHitTest();
    void ShowWarningSign(bool shown);
    // The hero's position, or none without a hero.
    bool HeroPosition(engine::Vector3& position) const;
    // The unit vector from the hero to Billy (zero when they stand on each other).
    engine::Vector3 FromHero(engine::Vector3 heroPosition) const;

    std::shared_ptr<const BillyBossStatsSO> stats_ = std::make_shared<const BillyBossStatsSO>();
    JumpAttack jump_;
    engine::Ref<engine::GameObject> warningSign_;
    bool isCharging_ = false;
    bool isSpinning_ = false;
    bool canAttack_ = true;
    engine::Ref<HeroDamageable> heroDamageable_;
    engine::Ref<HeroMovementController> heroMovementController_;
    engine::RoutineHandle cooldownRoutine_;
    engine::RoutineHandle chargeRoutine_;
    engine::RoutineHandle spinRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

#pragma once

#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/JumpAttack.h"
#include "enemies/bosses/MassBossStatsSO.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

// Mass walks after the hero and has two zones round it: when the hero leaves the run zone it
// switches to its run speed; when the hero enters the charge zone it marks the hero's place with a
// landing zone, jumps there in an arc and, on landing, hurts and throws back a hero still within
// its damage radius. Then it recovers, walks at its own speed again and charges no more until its
// cooldown has passed.
//
// Each life walks at that life's speed, and a Mass killed in the air comes down where it died.
class MassBossController : public BossControllerBase, public ICreatureInitialize {
public:
    static constexpr int Run = engine::Animator::StringToHash("run");
    static constexpr int Charge = engine::Animator::StringToHash("charge");
    static constexpr int Walk = engine::Animator::StringToHash("walk");
    static constexpr float WindUpSeconds = 0.2f;
    static constexpr float JumpSeconds = 1.0f;
    static constexpr float RecoverySeconds = 1.4667f;

    // Template set-up.
    void SetStats(std::shared_ptr<const MassBossStatsSO> stats) { stats_ = std::move(stats); }
    void SetParts(engine::Animator& animator, EnemyStatsController& statsController,
                  EnemyMovementController& movementController, engine::CircleCollider2D& collider);

    // The life's walking speed, once the stats of the life are worked out.
    void InitializeOnEnable() override;
    void OnKill() override;

    void StartMassRun();
    void StartMassCharge();
    // For the animation's events: a charge or a run when the flags ask for one.
    void TryMassRun();
    void TryMassCharge();

    bool IsCharging() const { return isCharging_; }
    bool HitPlayer() const { return hitPlayer_; }
    float InitialSpeed() const { return jump_.InitialSpeed(); }

    // Set by the zones.
    bool isInRunRange = false;
    bool isInChargeRange = false;

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // A life starts on the ground, walking, with no charge under way.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine MassChargeAttack();
    engine::Routine MassChargeCooldown();
    void SpawnLandingZone(engine::Vector3 position);

    std::shared_ptr<const MassBossStatsSO> stats_ = std::make_shared<const MassBossStatsSO>();
    JumpAttack jump_;
    bool hitPlayer_ = false;
    bool isCharging_ = false;
    engine::RoutineHandle chargeRoutine_;
    engine::RoutineHandle cooldownRoutine_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium

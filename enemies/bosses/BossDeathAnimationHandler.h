#pragma once

#include "core/channels/EventEnemyDied.h"
#include "core/types/EnemyDeathReasonType.h"
#include "core/types/EnemyDeathType.h"
#include "core/types/ExperienceLootType.h"
#include "core/types/KilledEnemyType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Collider2D;
}

namespace vexium {

class BazookaAttackControl;
class BazookaChargePreparationAnimator;
class BazookaDamageable;
class BazookaMovementController;
class BossControllerBase;
class ChargeAttackProcessControl;
class EnemyController;
class EnemyDamageable;
class EnemyMovementController;
class UniqueAttacksControl;

// How a boss or mini-boss dies: it plays its death animation where it fell, stops every attack part
// at once, kills the ordinary enemies around it and announces its death on the death channel
// straight away, but stays in the scene for a while before it goes back to its pool and is
// announced gone. On the template's root; the damageable sits on a child (its hit box).
class BossDeathAnimationHandler : public engine::Component {
public:
    static constexpr int Death = engine::Animator::StringToHash("Death");
    // The ordinary enemies within this distance of a dying boss die with it.
    static constexpr float KillAllRadius = 10.0f;
    // At most this many enemy colliders are looked at for that.
    static constexpr std::size_t KillAllCollidersLimit = 100;
    static constexpr float DefaultDeathObjectDestroyDelay = 2.3f;

    // Template set-up. The movement and the unique attacks may be absent.
    void SetDeathObjectDestroyDelay(float seconds) { deathObjectDestroyDelay_ = seconds; }
    void SetParts(engine::Animator& animator, EnemyDamageable& enemyDamageable,
                  EnemyMovementController* enemyMovementController,
                  UniqueAttacksControl* uniqueAttacksControl);
    // The boss's own attack controllers, stopped in this order at its death.
    void SetBossControllers(std::vector<engine::Ref<BossControllerBase>> bossControllers) {
        bossControllers_ = std::move(bossControllers);
    }
    void AddBossController(BossControllerBase& bossController);
    // The Bazooka's own parts, stopped at its death: its touch window, its wind-up and dash, and its
    // attack checks.
    struct BazookaParts {
        engine::Ref<BazookaMovementController> bazookaMovement;
        engine::Ref<BazookaDamageable> bazookaDamageable;
        engine::Ref<ChargeAttackProcessControl> bazookaAttack;
        engine::Ref<BazookaAttackControl> bazookaAttackControl;
        engine::Ref<BazookaChargePreparationAnimator> bazookaAim;
    };
    void SetBazookaParts(BazookaParts parts, UniqueAttacksControl& uniqueAttacksControl);

    float DeathObjectDestroyDelay() const { return deathObjectDestroyDelay_; }
    bool Dying() const { return IsRoutineRunning(bossDiedRoutine_); }

    // Called by the damage intake once it has marked the boss dead and raised its died event.
    void StartDeathAnimation(std::shared_ptr<EventEnemyDied> enemyDied, EnemyDeathType deathType,
                             KilledEnemyType killedEnemyType, engine::Ref<EnemyController> enemyController,
                             float poofSize, EnemyDeathReasonType enemyDeathReasonType, bool hasBeenFrozen,
                             ExperienceLootType experienceLootType);
    // Kills every enemy around the boss that is neither a boss, nor a mini-boss, nor an elite.
    void KillAllEnemiesAfterDeath();
    // The boss's parts as a new life needs them: hit box on, movement on, art in place and rebound.
    void ToDefaultState();

protected:
    // "Spawned" on the bus at every hand-out.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BossDiedDelay(std::shared_ptr<EventEnemyDied> enemyDied, EnemyDeathType deathType,
                                  KilledEnemyType killedEnemyType,
                                  engine::Ref<EnemyController> enemyController, float poofSize,
                                  EnemyDeathReasonType enemyDeathReasonType, bool hasBeenFrozen,
                                  ExperienceLootType experienceLootType);

    float deathObjectDestroyDelay_ = DefaultDeathObjectDestroyDelay;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    engine::Ref<EnemyMovementController> enemyMovementController_;
    engine::Ref<UniqueAttacksControl> uniqueAttacksControl_;
    std::vector<engine::Ref<BossControllerBase>> bossControllers_;
    BazookaParts bazooka_;
    engine::RoutineHandle bossDiedRoutine_;
    engine::Vector3 enemyScale_ = engine::Vector3::One();
    std::array<engine::Collider2D*, KillAllCollidersLimit> killAllColliders_{};
};

} // namespace vexium

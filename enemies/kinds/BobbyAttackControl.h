#pragma once

#include "enemies/kinds/BobbyAttackConfigSo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>

namespace vexium {

class BobbyAnimatorControl;
class BobbyDeathHandler;
class BobbyExplosionControl;
class BobbyPhysicsInteractionProvider;
class EnemyDamageable;
struct EnemyConfig;
class EnemyMovementController;

// Bobby's attack: when the hero touches it, it stops, charges for a moment and explodes next to
// the hero, dying of its own blast. Whenever it dies out of a charge (shot, or right after its own
// blast) it leaves a hump that blows up a moment later where it fell; killed while it charges, it
// leaves nothing.
class BobbyAttackControl : public engine::Component {
public:
    // Template set-up; the movement may be absent.
    struct Parts {
        std::shared_ptr<const BobbyAttackConfigSo> bobbyAttackConfig;
        BobbyExplosionControl* bobbyExplosionControl = nullptr;
        BobbyPhysicsInteractionProvider* bobbyPhysicsInteractionProvider = nullptr;
        EnemyMovementController* enemyMovementController = nullptr;
        EnemyDamageable* enemyDamageable = nullptr;
        BobbyAnimatorControl* bobbyAnimatorControl = nullptr;
        BobbyDeathHandler* deathHandler = nullptr;
    };
    void SetParts(const Parts& parts);

    // The hero touched Bobby.
    void HandlePlayerInteractedExplosionAttack();
    // A contact attack is under way.
    bool Exploded() const { return exploded_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ExplodeRoutine();
    void OnExplosionComplete(bool exploded);
    // Walking and harmless again, ready for the next touch.
    void ForgetAttack();
    void HandleDeath(std::shared_ptr<const EnemyConfig> enemyConfig);
    void StopExplodeRoutine();

    std::shared_ptr<const BobbyAttackConfigSo> bobbyAttackConfig_;
    engine::Ref<BobbyExplosionControl> bobbyExplosionControl_;
    engine::Ref<BobbyPhysicsInteractionProvider> bobbyPhysicsInteractionProvider_;
    engine::Ref<EnemyMovementController> enemyMovementController_;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    engine::Ref<BobbyAnimatorControl> bobbyAnimatorControl_;
    engine::Ref<BobbyDeathHandler> deathHandler_;
    engine::RoutineHandle explodeRoutine_;
    bool exploded_ = false;
    bool isDead_ = false;
};

} // namespace vexium

#pragma once

#include "enemies/EnemyController.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

class BazookaAttackControl;
class BazookaBodyAnimator;
class BazookaDamageable;
class BazookaMovementController;
class UniqueAttacksControl;
struct BazookaStatsSo;

// The Bazooka's root: an enemy whose walk and attacks are its own. Each spawn initialises it as any
// enemy, then, on its first spawn, hands its stats to its unique attacks, damage intake, attack
// control and walk.
class BazookaController : public EnemyController {
public:
    struct BazookaParts {
        std::shared_ptr<const BazookaStatsSo> bazookaStats;
        engine::Ref<UniqueAttacksControl> uniqueAttacksControl;
        engine::Ref<BazookaDamageable> bazookaDamageable;
        engine::Ref<BazookaAttackControl> bazookaAttackControl;
        engine::Ref<BazookaMovementController> bazookaMovementController;
        engine::Ref<BazookaBodyAnimator> bazookaBodyAnimator;
    };
    void SetBazookaParts(BazookaParts parts) { bazooka_ = std::move(parts); }
    const BazookaParts& Bazooka() const { return bazooka_; }

    void InitializeEnemy(
        std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemyParamsModifiers) override;

private:
    BazookaParts bazooka_;
};

} // namespace vexium

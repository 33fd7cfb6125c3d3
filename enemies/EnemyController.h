#pragma once

#include "core/events/MulticastEvent.h"
#include "core/fsm/FSMOwner.h"
#include "core/types/EnemyType.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

class CreatureInitializeController;
class EnemyDamageable;
class EnemyStatsController;
class EnemyVisualPartsContainer;

// The root of every enemy and boss: names its kind, holds its main parts, runs its two-state
// machine (moving, attacking) and asks its pool to take it back.
class EnemyController : public FSMOwner {
public:
    // (sender, enemy): both this controller.
    using ReleaseEvent = MulticastEvent<EnemyController&, EnemyController&>;

    // Template set-up. The initialiser may be absent.
    void SetEnemyType(EnemyType enemyType) { enemyType_ = enemyType; }
    void SetParts(CreatureInitializeController* creatureInitializeController,
                  EnemyStatsController* enemyStatsController,
                  EnemyVisualPartsContainer* enemyVisualPartsContainer, EnemyDamageable* enemyDamageable);

    EnemyType AttachedEnemyType() const { return enemyType_; }
    EnemyDamageable* AttachedEnemyDamageable() const { return enemyDamageable_.Get(); }
    EnemyVisualPartsContainer* VisualPartsContainer() const { return enemyVisualPartsContainer_.Get(); }
    EnemyStatsController* StatsController() const { return enemyStatsController_.Get(); }

    // Called by the pool once it has handed the enemy out, configured and placed it: resets the
    // parts for this life, with the spawn's modifiers (or none) given to the stats first. Without
    // an initialiser nothing happens and the enemy keeps the state of its previous life.
    virtual void
    InitializeEnemy(std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemyParamsModifiers);

    // Both ask the pool to take the enemy back.
    void DestroyEnemy();
    void ReturnEnemyToPool();

    // The damage intake's attacking flag turned: the machine, which follows that flag alone, looks
    // again at the next update (and only then).
    void AttackingChanged() { machineMayMove_ = true; }

    // The pool listens while the enemy is out and leaves before it deactivates it, so a release
    // raised by that deactivation reaches nobody.
    ReleaseEvent OnRelease;

protected:
    // Caches the damage intake for the states under its base class and builds the machine.
    void Awake() override;
    // Wires the machine with this controller as provider and enters the moving state.
    void Start() override;
    void Update() override;
    // The spawn sound cue.
    void OnEnable() override;
    // Whatever switched the enemy off, its pool takes it back.
    void OnDisable() override;

private:
    void RaiseRelease();

    EnemyType enemyType_ = EnemyType::Undefined;
    engine::Ref<CreatureInitializeController> creatureInitializeController_;
    engine::Ref<EnemyStatsController> enemyStatsController_;
    engine::Ref<EnemyVisualPartsContainer> enemyVisualPartsContainer_;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    bool machineMayMove_ = true;
};

} // namespace vexium

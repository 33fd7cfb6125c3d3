#pragma once

#include "enemies/EnemyDamageable.h"
#include "engine/core/Routine.h"

#include <memory>

namespace vexium {

struct BazookaStatsSo;

// The Bazooka's damage intake. Besides the common contact timing, from its second life on, it
// opens its touch for a moment at the end of every contact interval; its contact damage is a
// charge's own while the charge runs.
class BazookaDamageable : public EnemyDamageable {
public:
    // Seconds the touch stays open at the end of each interval.
    static constexpr float TouchWindowSeconds = 0.02f;

    // The first call keeps the stats.
    void InitializeDamageable(std::shared_ptr<const BazookaStatsSo> bazookaStats);
    // The common start of a life, then this life's touch window.
    void InitializeOnEnable() override;
    // Restarts the touch window; nothing before the stats are kept. Health and contact damage stay
    // those of the common start, raised by the location and the run as every enemy's are.
    void ToInitialState();
    void ChangeAttackState(bool isAttackActive) { SetIsAttacking(isAttackActive); }
    // This life's contact damage while no charge runs, and a charge's in its place.
    int LifeDamage() const { return lifeDamage_; }
    void SetContactDamage(int damage) { damage_ = damage; }
    void ResetContactDamage() { damage_ = lifeDamage_; }
    // Both stop the touch window.
    void ToDefaultState() { DeactivateAttackRoutine(); }
    void DeactivateAttackRoutine();

    bool UseDefaultAnimatorValues() const override { return false; }
    bool TouchWindowRunning() const { return IsRoutineRunning(attackRoutine_); }

protected:
    void OnDisable() override;

private:
    engine::Routine AttackRoutine();

    std::shared_ptr<const BazookaStatsSo> bazookaStats_;
    engine::RoutineHandle attackRoutine_;
    int lifeDamage_ = 0;
    bool initialized_ = false;
};

} // namespace vexium

#pragma once

#include "core/fsm/FSMState.h"
#include "engine/core/Object.h"

#include <optional>
#include <typeindex>

namespace vexium {

class Damageable;

namespace enemy {

// What an enemy's walking and attacking states share: the enemy's damage intake, whose attacking
// flag moves the enemy from one to the other.
class EnemyState : public FSMState {
public:
    void WireUp(FSM& f) override;

protected:
    // Moves on to `next` once the enemy's attacking flag reads `attacking`.
    bool SwitchWhenAttacking(bool attacking, std::type_index next,
                             std::optional<std::type_index>& nextState) const;

private:
    engine::Ref<Damageable> enemyDamageable_;
};

} // namespace enemy
} // namespace vexium

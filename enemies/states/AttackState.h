#pragma once

#include "core/fsm/FSMState.h"
#include "engine/core/Object.h"

namespace vexium {

class Damageable;

namespace enemy {

// The hero is within the enemy's reach; the enemy goes back to moving once the hero leaves it.
class AttackState : public FSMState {
public:
    void WireUp(FSM& f) override;
    bool Update(std::optional<std::type_index>& nextState) override;

private:
    engine::Ref<Damageable> enemyDamageable_;
};

} // namespace enemy
} // namespace vexium

#pragma once

#include "core/fsm/FSMState.h"
#include "engine/core/Object.h"

namespace vexium {

class Damageable;

namespace enemy {

// The enemy walks toward the hero; it turns to attacking once the hero is within reach.
class MoveState : public FSMState {
public:
    void WireUp(FSM& f) override;
    bool Update(std::optional<std::type_index>& nextState) override;

private:
    engine::Ref<Damageable> enemyDamageable_;
};

} // namespace enemy
} // namespace vexium

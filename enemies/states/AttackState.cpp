#include "enemies/states/AttackState.h"

#include "core/fsm/FSM.h"
#include "enemies/shared/Damageable.h"
#include "enemies/states/MoveState.h"

namespace vexium::enemy {

void AttackState::WireUp(FSM& f) {
    FSMState::WireUp(f);
    enemyDamageable_ = &f.ThingProvider()->GetThing<Damageable>();
}

bool AttackState::Update(std::optional<std::type_index>& nextState) {
    const Damageable* const damageable = enemyDamageable_.Get();
    if (damageable != nullptr && !damageable->IsAttacking()) {
        nextState = std::type_index(typeid(MoveState));
        return true;
    }
    nextState.reset();
    return false;
}

} // namespace vexium::enemy

#include "enemies/states/MoveState.h"

#include "core/fsm/FSM.h"
#include "enemies/shared/Damageable.h"
#include "enemies/states/AttackState.h"

namespace vexium::enemy {

void MoveState::WireUp(FSM& f) {
    FSMState::WireUp(f);
    enemyDamageable_ = &f.ThingProvider()->GetThing<Damageable>();
}

bool MoveState::Update(std::optional<std::type_index>& nextState) {
    const Damageable* const damageable = enemyDamageable_.Get();
    if (damageable != nullptr && damageable->IsAttacking()) {
        nextState = std::type_index(typeid(AttackState));
        return true;
    }
    nextState.reset();
    return false;
}

} // namespace vexium::enemy

#include "enemies/states/EnemyState.h"

#include "core/fsm/FSM.h"
#include "enemies/shared/Damageable.h"

namespace vexium::enemy {

void EnemyState::WireUp(FSM& f) {
    FSMState::WireUp(f);
    enemyDamageable_ = &f.ThingProvider()->GetThing<Damageable>();
}

bool EnemyState::SwitchWhenAttacking(bool attacking, std::type_index next,
                                     std::optional<std::type_index>& nextState) const {
    const Damageable* const damageable = enemyDamageable_.Get();
    if (damageable != nullptr && damageable->IsAttacking() == attacking) {
        nextState = next;
        return true;
    }
    nextState.reset();
    return false;
}

} // namespace vexium::enemy

#include "enemies/states/AttackState.h"

#include "enemies/states/MoveState.h"

namespace vexium::enemy {

bool AttackState::Update(std::optional<std::type_index>& nextState) {
    return SwitchWhenAttacking(false, std::type_index(typeid(MoveState)), nextState);
}

} // namespace vexium::enemy

#include "enemies/states/MoveState.h"

#include "enemies/states/AttackState.h"

namespace vexium::enemy {

bool MoveState::Update(std::optional<std::type_index>& nextState) {
    return SwitchWhenAttacking(true, std::type_index(typeid(AttackState)), nextState);
}

} // namespace vexium::enemy

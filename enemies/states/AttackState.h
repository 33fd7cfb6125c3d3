#pragma once

#include "enemies/states/EnemyState.h"

namespace vexium::enemy {

// The hero is within the enemy's reach; the enemy goes back to moving once the hero leaves it.
class AttackState : public EnemyState {
public:
    bool Update(std::optional<std::type_index>& nextState) override;
};

} // namespace vexium::enemy

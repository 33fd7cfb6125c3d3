#pragma once

#include "enemies/states/EnemyState.h"

namespace vexium::enemy {

// The enemy walks toward the hero; it turns to attacking once the hero is within reach.
class MoveState : public EnemyState {
public:
    bool Update(std::optional<std::type_index>& nextState) override;
};

} // namespace vexium::enemy

#pragma once

#include "hero/states/HeroState.h"

namespace vexium::hero {

// The hero walks: it stands when the player lets go of the joystick and dies at zero health.
class MoveState : public HeroState {
public:
    bool Update(std::optional<std::type_index>& nextState) override { return SwitchToCurrent(nextState); }
};

} // namespace vexium::hero

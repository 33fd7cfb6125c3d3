#pragma once

#include "hero/states/HeroState.h"

namespace vexium::hero {

// The hero stands: it starts moving when the player holds the joystick and dies at zero health.
class IdleState : public HeroState {
public:
    bool Update(std::optional<std::type_index>& nextState) override { return SwitchToCurrent(nextState); }
};

} // namespace vexium::hero

#pragma once

#include "hero/states/HeroState.h"

namespace vexium::hero {

// The hero is dead; a revive brings it back to standing or walking.
class DeathState : public HeroState {
public:
    bool Update(std::optional<std::type_index>& nextState) override { return SwitchToCurrent(nextState); }
};

} // namespace vexium::hero

#pragma once

#include "core/fsm/FSMState.h"
#include "engine/core/Object.h"

#include <optional>
#include <typeindex>

namespace vexium {

class HeroDamageable;
class HeroMovementController;

namespace hero {

// What the hero's states share: the hero's movement and damage intake, wired from the machine's
// owner, and the rule that picks the state the hero is in.
class HeroState : public FSMState {
public:
    // Takes the movement from the owner and the first damage intake on its object or below.
    void WireUp(FSM& f) override;

protected:
    // Switches to the state the hero is in (dead first, then moving, else idle) unless it is this one.
    bool SwitchToCurrent(std::optional<std::type_index>& nextState) const;

private:
    engine::Ref<HeroMovementController> heroMovementController_;
    engine::Ref<HeroDamageable> heroDamageable_;
};

} // namespace hero
} // namespace vexium

/*
 * Works out afresh, from the hero's health and movement, which state fits, so the states need no
 * transition tables of their own. WireUp has to run before SwitchToCurrent can see the hero.
 */
#include "hero/states/HeroState.h"

#include "core/fsm/FSM.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "hero/states/DeathState.h"
#include "hero/states/IdleState.h"
#include "hero/states/MoveState.h"

#include <typeinfo>

namespace vexium::hero {

void HeroState::WireUp(FSM& f) {
    FSMState::WireUp(f);
    HeroMovementController& movement = f.ThingProvider()->GetThing<HeroMovementController>();
    heroMovementController_ = movement;
    heroDamageable_ = movement.GetGameObject().GetComponentInChildren<HeroDamageable>(true);
}

bool HeroState::SwitchToCurrent(std::optional<std::type_index>& nextState) const {
    const HeroDamageable* const damageable = heroDamageable_.Get();
    const HeroMovementController* const movement = heroMovementController_.Get();
    // A missing damage intake counts as alive and a missing movement as standing, which leaves
    // idle.
    std::type_index current = typeid(IdleState);
    if (damageable != nullptr && damageable->IsDead()) {
        current = typeid(DeathState);
    } else if (movement != nullptr && movement->IsMoving()) {
        current = typeid(MoveState);
    }
    // typeid(*this) yields the concrete state. After a revive without movement, DeathState gets
    // IdleState here, sees a difference and switches; IdleState then finds itself and stays.
    if (current == std::type_index(typeid(*this))) {
        nextState.reset();
        return false;
    }
    nextState = current;
    return true;
}

} // namespace vexium::hero

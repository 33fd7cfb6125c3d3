#pragma once

#include <optional>
#include <string>
#include <typeindex>

namespace vexium {

class FSM;

// One state of a creature's state machine. The machine keys each state by its own class.
class FSMState {
public:
    virtual ~FSMState() = default;

    // The short name of the state's class, e.g. "IdleState".
    std::string Name() const;

    virtual void EnterState() {}
    // One tick; returns true and sets `nextState` to switch, false to stay.
    virtual bool Update(std::optional<std::type_index>& nextState) {
        nextState.reset();
        return false;
    }
    virtual void ExitState() {}
    virtual void WireUp(FSM& f) { fsm = &f; }

protected:
    // States reach the provider through the machine's ThingProvider.
    FSM* fsm = nullptr;
};

} // namespace vexium

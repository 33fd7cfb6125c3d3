#pragma once

#include "core/fsm/FSMState.h"
#include "core/fsm/IProvideThings.h"
#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexium {

// A small state machine of states keyed by their own class; each tick the current state decides
// whether to switch and to which class.
class FSM {
public:
    FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    // Registers a state under its run-time class; a second state of one class is refused (throws).
    void AddState(std::unique_ptr<FSMState> state);
    template <class S, class... Args> S& AddState(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        AddState(std::move(owned));
        return ref;
    }
    void SetInitialState(std::type_index state) { initialState_ = state; }
    template <class S> void SetInitialState() { SetInitialState(std::type_index(typeid(S))); }

    // Stores the provider and wires every state, in registration order.
    void WireUp(IProvideThings& thingProvider);
    // Enters the initial state. Starting with an unregistered class throws (an owner's mistake).
    void Start();
    // One tick: at most one switch.
    void Update();

    // The current state's name, or nothing before Start.
    std::optional<std::string> CurrentStateName() const;
    FSMState* CurrentState() const { return currentState_; }
    IProvideThings* ThingProvider() const { return thingProvider_; }
    void SetThingProvider(IProvideThings* provider) { thingProvider_ = provider; }

    // (previous state, new state), raised after the new state's EnterState.
    engine::Signal<FSMState&, FSMState&> StatedChangedEvent;
    // Kept for owners that listen; the machine never raises it.
    engine::Signal<> DoneEvent;

private:
    void ChangeState(std::type_index toState);
    FSMState& StateOf(std::type_index type) const;

    std::vector<std::pair<std::type_index, std::unique_ptr<FSMState>>> states_; // registration order
    std::optional<std::type_index> initialState_;
    FSMState* currentState_ = nullptr;
    IProvideThings* thingProvider_ = nullptr;
};

} // namespace vexium

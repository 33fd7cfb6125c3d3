#include "core/fsm/FSM.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace vexium {

std::string FSMState::Name() const {
    return engine::ShortTypeName(typeid(*this));
}

void FSM::AddState(std::unique_ptr<FSMState> state) {
    const FSMState& added = *state;
    const std::type_index key(typeid(added));
    for (const auto& [type, existing] : states_) {
        if (type == key) {
            throw std::invalid_argument("A state of class " + engine::ShortTypeName(typeid(added)) +
                                        " is already registered");
        }
    }
    states_.emplace_back(key, std::move(state));
}

void FSM::WireUp(IProvideThings& thingProvider) {
    thingProvider_ = &thingProvider;
    for (const auto& [type, state] : states_) {
        state->WireUp(*this);
    }
}

FSMState& FSM::StateOf(std::type_index type) const {
    for (const auto& [key, state] : states_) {
        if (key == type) {
            return *state;
        }
    }
    throw std::out_of_range(std::string("No state registered for class ") + type.name());
}

void FSM::Start() {
    if (!initialState_) {
        throw std::out_of_range("The state machine has no initial state");
    }
    currentState_ = &StateOf(*initialState_);
    currentState_->EnterState();
}

void FSM::Update() {
    if (currentState_ == nullptr) {
        return;
    }
    std::optional<std::type_index> next;
    if (currentState_->Update(next) && next) {
        ChangeState(*next);
    }
}

void FSM::ChangeState(std::type_index toState) {
    FSMState& target = StateOf(toState); // a missing class fails before the old state exits
    FSMState& previous = *currentState_;
    previous.ExitState();
    currentState_ = &target;
    target.EnterState();
    StatedChangedEvent.Emit(previous, target);
}

std::optional<std::string> FSM::CurrentStateName() const {
    if (currentState_ == nullptr) {
        return std::nullopt;
    }
    return currentState_->Name();
}

} // namespace vexium

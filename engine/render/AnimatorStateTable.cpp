#include "engine/render/AnimatorStateTable.h"

#include "engine/render/NameHash.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorStateTable& AnimatorStateTable::AddState(std::string name, float length, bool loop) {
    if (FindState(name)) {
        throw std::invalid_argument("animator state '" + name + "' added twice");
    }
    AnimatorState state;
    state.hash = NameHash(name);
    state.name = std::move(name);
    state.length = std::max(length, 0.0f);
    state.loop = loop;
    states_.push_back(std::move(state));
    if (!default_) {
        default_ = 0;
    }
    return *this;
}

AnimatorStateTable& AnimatorStateTable::SetDefaultState(std::string_view name) {
    default_ = RequireState(name);
    return *this;
}

AnimatorStateTable& AnimatorStateTable::AddEvent(std::string_view state, float time, std::string eventName) {
    AnimatorState& s = states_[RequireState(state)];
    const AnimatorEvent event{std::clamp(time, 0.0f, s.length), std::move(eventName)};
    const auto at = std::upper_bound(s.events.begin(), s.events.end(), event.time,
                                     [](float t, const AnimatorEvent& e) { return t < e.time; });
    s.events.insert(at, event);
    return *this;
}

AnimatorStateTable& AnimatorStateTable::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    const int id = NameHash(name);
    parameters_.push_back({std::move(name), id, type, defaultValue});
    return *this;
}

AnimatorStateTable& AnimatorStateTable::AddTransition(AnimatorTransition transition) {
    const auto valid = [this](const std::optional<std::size_t>& index) {
        return !index || *index < states_.size();
    };
    if (!valid(transition.from) || !valid(transition.to)) {
        throw std::invalid_argument("animator transition names a state that does not exist");
    }
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorStateTable& AnimatorStateTable::OnTrigger(std::string_view from, std::string_view trigger,
                                                  std::string_view to) {
    AnimatorTransition t;
    t.from = OptionalState(from);
    t.to = OptionalState(to);
    t.conditions.push_back({AnimatorConditionMode::Trigger, NameHash(trigger), 0.0f});
    return AddTransition(std::move(t));
}

AnimatorStateTable& AnimatorStateTable::OnBool(std::string_view from, std::string_view parameter, bool value,
                                               std::string_view to) {
    AnimatorTransition t;
    t.from = OptionalState(from);
    t.to = OptionalState(to);
    t.conditions.push_back(
        {value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, NameHash(parameter), 0.0f});
    // A held bool would otherwise restart its state on every evaluation.
    t.canTransitionToSelf = false;
    return AddTransition(std::move(t));
}

AnimatorStateTable& AnimatorStateTable::AtEnd(std::string_view from, std::string_view to) {
    AnimatorTransition t;
    t.from = RequireState(from);
    t.to = OptionalState(to);
    t.exitTime = 1.0f;
    return AddTransition(std::move(t));
}

std::optional<std::size_t> AnimatorStateTable::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorStateTable::FindState(std::string_view name) const {
    return FindState(NameHash(name));
}

std::optional<std::size_t> AnimatorStateTable::DefaultState() const {
    return default_;
}

std::size_t AnimatorStateTable::RequireState(std::string_view name) const {
    if (const auto index = FindState(name)) {
        return *index;
    }
    throw std::invalid_argument("animator state '" + std::string(name) + "' does not exist");
}

std::optional<std::size_t> AnimatorStateTable::OptionalState(std::string_view name) const {
    if (name.empty()) {
        return std::nullopt;
    }
    return RequireState(name);
}

} // namespace engine

#pragma once

#include "engine/render/AnimatorParameters.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named moment in a state's clip, in seconds from its start. The animator delivers it to its
// listeners when its time is crossed, once per loop of a looping state.
struct AnimatorEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float length = 0.0f; // seconds; a state of length 0 ends as soon as it is evaluated
    bool loop = false;
    std::vector<AnimatorEvent> events; // sorted by time
};

enum class AnimatorConditionMode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    int parameter = 0;      // hashed name
    float threshold = 0.0f; // for the comparisons
};

// A move from one state to another. Without an exit time it is taken as soon as its conditions
// hold; with one it is taken when the state's normalised time passes it (every loop of a looping
// state) and the conditions hold then. Triggers among the conditions are consumed when taken.
struct AnimatorTransition {
    std::optional<std::size_t> from; // state index; empty: from any state
    std::optional<std::size_t> to;   // state index; empty: the default state
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    // A transition from any state may restart the state it leads to only when this is set.
    bool canTransitionToSelf = true;
};

struct AnimatorParameterDefault {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0.0f; // bools and triggers: non-zero is set
};

// The states, events and transitions of one kind of animated object, shared (read-only) by every
// animator made from the same template. Built once with the chained calls below; names that do
// not exist throw std::invalid_argument, as that is an authoring mistake.
class AnimatorStateTable {
public:
    // The first state added is the default unless SetDefaultState says otherwise.
    AnimatorStateTable& AddState(std::string name, float length, bool loop = false);
    AnimatorStateTable& SetDefaultState(std::string_view name);
    // `time` in seconds, clamped to the state's length.
    AnimatorStateTable& AddEvent(std::string_view state, float time, std::string eventName);
    // Parameters whose value after a rebind is not 0 / false.
    AnimatorStateTable& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);

    AnimatorStateTable& AddTransition(AnimatorTransition transition);
    // Shorthands; an empty `from` is any state, an empty `to` the default state.
    AnimatorStateTable& OnTrigger(std::string_view from, std::string_view trigger, std::string_view to);
    AnimatorStateTable& OnBool(std::string_view from, std::string_view parameter, bool value,
                               std::string_view to);
    // At the end of `from`'s clip (normalised time 1).
    AnimatorStateTable& AtEnd(std::string_view from, std::string_view to = {});

    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimatorParameterDefault>& Parameters() const { return parameters_; }
    std::optional<std::size_t> FindState(int hash) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    // Empty only while the table has no state.
    std::optional<std::size_t> DefaultState() const;

private:
    std::size_t RequireState(std::string_view name) const;
    std::optional<std::size_t> OptionalState(std::string_view name) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimatorParameterDefault> parameters_;
    std::optional<std::size_t> default_;
};

} // namespace engine

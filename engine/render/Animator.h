#pragma once

#include "engine/core/Signal.h"
#include "engine/render/AnimatedComponent.h"
#include "engine/render/AnimatorParameters.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/NameHash.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorUpdateMode {
    Normal,       // game time: stands still at time scale 0
    UnscaledTime, // real time: plays while the game is paused
};

// A state machine of animation clips driven by named parameters. Headless it keeps what the
// game logic depends on: parameter values, the current state and its time, and the named events
// that fire at moments of the clips (attack frames, invulnerability windows).
//
// Without a state table it only records parameters and the state last played. With one (shared
// by every animator of a template), transitions follow triggers, bools and clip ends, and events
// fire when their time is crossed. Time advances through the world's AnimationSystem by the
// frame time (game or real, by the update mode) times Speed(), or by a manual Update(dt).
//
// Disabling the animator (or deactivating its object) resets it as Rebind() does, unless
// KeepStateOnDisable is set.
class Animator : public AnimatedComponent {
public:
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorStateTable> table);

    // Replaces the state table and rebinds.
    void SetStateTable(std::shared_ptr<const AnimatorStateTable> table);
    const AnimatorStateTable* StateTable() const { return table_.get(); }

    // Parameters, by name or by StringToHash id.
    void SetTrigger(std::string_view name) { parameters_.SetTrigger(NameHash(name), name); }
    void SetTrigger(int id) { parameters_.SetTrigger(id); }
    void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(NameHash(name)); }
    void ResetTrigger(int id) { parameters_.ResetTrigger(id); }
    bool IsTriggerSet(std::string_view name) const { return parameters_.IsTriggerSet(NameHash(name)); }
    bool IsTriggerSet(int id) const { return parameters_.IsTriggerSet(id); }
    int TriggerCount(std::string_view name) const { return parameters_.TriggerCount(NameHash(name)); }
    int TriggerCount(int id) const { return parameters_.TriggerCount(id); }
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(NameHash(name), value, name); }
    void SetBool(int id, bool value) { parameters_.SetBool(id, value); }
    bool GetBool(std::string_view name) const { return parameters_.GetBool(NameHash(name)); }
    bool GetBool(int id) const { return parameters_.GetBool(id); }
    void SetInteger(std::string_view name, int value) { parameters_.SetInteger(NameHash(name), value, name); }
    void SetInteger(int id, int value) { parameters_.SetInteger(id, value); }
    int GetInteger(std::string_view name) const { return parameters_.GetInteger(NameHash(name)); }
    int GetInteger(int id) const { return parameters_.GetInteger(id); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(NameHash(name), value, name); }
    void SetFloat(int id, float value) { parameters_.SetFloat(id, value); }
    float GetFloat(std::string_view name) const { return parameters_.GetFloat(NameHash(name)); }
    float GetFloat(int id) const { return parameters_.GetFloat(id); }
    const AnimatorParameters& Parameters() const { return parameters_; }

    // Enters a state. Without `normalizedTime`, playing the current state again keeps its time and
    // any other state starts from 0; with it the state starts there and events before that moment
    // do not fire. The layer is accepted for familiarity: there is one layer. With a table, an
    // unknown state is reported and ignored. Called from an event listener, it ends that update.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

    // Back to the default state at time 0 with the parameters at their defaults. The next
    // evaluation (even by 0 s) fires the events at the start of the clip.
    void Rebind();

    // Advances by deltaTime x Speed() now, firing events and taking transitions. Works while the
    // component is disabled, not while its object is inactive. (The frame hook of the same name
    // stays Component's own: the animation system drives animators.)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void Update(float deltaTime);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    float Speed() const {
        return speed_;
    }
    // Negative speeds are taken as 0: clips do not play backwards.
    void SetSpeed(float speed) {
        speed_ = speed > 0.0f ? speed : 0.0f;
    }
    AnimatorUpdateMode UpdateMode() const {
        return updateMode_;
    }
    void SetUpdateMode(AnimatorUpdateMode mode) {
        updateMode_ = mode;
    }
    bool KeepStateOnDisable() const {
        return keepStateOnDisable_;
    }
    void SetKeepStateOnDisable(bool keep) {
        keepStateOnDisable_ = keep;
    }

    // Current state: 0 and "" before any state is known (no table and nothing played).
    int CurrentStateHash() const {
        return stateHash_;
    }
    const std::string& CurrentStateName() const {
        return stateName_;
    }
    bool IsInState(std::string_view name) const {
        return stateHash_ == NameHash(name);
    }
    // Seconds since the state was entered (counting from where it was entered).
    double StateTime() const {
        return stateTime_;
    }
    // Time over the clip length; grows past 1 as a looping state repeats and as a finished
    // non-looping state stays. Without a table, the normalised time it was played at.
    float NormalizedTime() const;
    float CurrentStateLength() const;
    // Transitions are instantaneous.
    bool IsInTransition() const {
        return false;
    }

    // Animation events. OnEvent listens to one name; Events() carries every event's name.
    [[nodiscard]] Connection OnEvent(std::string name, std::function<void()> handler);
    Signal<std::string_view>& Events() {
        return events_;
    }
    // The hash of each state entered by a transition or by Play.
    Signal<int>& StateEntered() {
        return stateEntered_;
    }
    // After every evaluation: the current state's hash and normalised time, for anything that
    // follows the clip's progress (a sweeping hit ray, a fading glow).
    Signal<int, float>& Progressed() {
        return progressed_;
    }

protected:
    void OnDisable() override;
    void Advance(float scaledDelta, float unscaledDelta) override;

private:
    void Evaluate(float deltaTime);
    void PlayWithoutTable(int stateHash, std::string_view stateName, std::optional<float> normalizedTime);
    void ResetToDefault();
    // Enters the state at the given time; emits StateEntered. Returns false when a listener
    // changed the animator from outside (Play, Rebind) meanwhile.
    bool EnterState(std::optional<std::size_t> index, double time);
    bool TakeImmediateTransitions();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    bool AppliesHere(const AnimatorTransition& transition) const;
    double NextExitPoint(const AnimatorTransition& transition, double from, bool inclusive) const;
    bool FireEvents(const AnimatorState& state, double from, double to, bool inclusive);
    const AnimatorState* CurrentState() const;

    std::shared_ptr<const AnimatorStateTable> table_;
    AnimatorParameters parameters_;
    std::optional<std::size_t> stateIndex_; // into the table's states
    int stateHash_ = 0;
    std::string stateName_;
    double stateTime_ = 0.0;
    float playedNormalizedTime_ = 0.0f; // without a table
    bool firstEvaluation_ = true;       // the entry moment's events are still due
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    // Bumped by every change from outside an evaluation, so an evaluation running the listener
    // that caused it stops.
    std::uint64_t generation_ = 0;
    Signal<std::string_view> events_;
    Signal<int> stateEntered_;
    Signal<int, float> progressed_;
};

} // namespace engine

#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Bounds on one evaluation, so a table whose states lead back into each other at once, or a
// huge step over a short looping clip, cannot stall the frame.
constexpr int kMaxStepsPerEvaluation = 32;
constexpr double kMaxLoopsPerEvaluation = 64.0;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Whether a moment lies in the evaluated stretch: (from, to], or [from, to] on the first
// evaluation of a state so its entry moment counts.
bool Crossed(double moment, double from, double to, bool inclusive) {
    return (inclusive ? moment >= from : moment > from) && moment <= to;
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorStateTable> table) : table_(std::move(table)) {
    ResetToDefault();
}

void Animator::SetStateTable(std::shared_ptr<const AnimatorStateTable> table) {
    table_ = std::move(table);
    ++generation_;
    ResetToDefault();
}

const AnimatorState* Animator::CurrentState() const {
    return table_ && stateIndex_ ? &table_->States()[*stateIndex_] : nullptr;
}

void Animator::ResetToDefault() {
    parameters_.Clear();
    stateIndex_.reset();
    if (table_) {
        for (const AnimatorParameterDefault& p : table_->Parameters()) {
            parameters_.Declare(p.id, p.type, p.value, p.name);
        }
        stateIndex_ = table_->DefaultState();
    }
    if (const AnimatorState* state = CurrentState()) {
        stateHash_ = state->hash;
        stateName_ = state->name;
    } else {
        stateHash_ = 0;
        stateName_.clear();
    }
    stateTime_ = 0.0;
    playedNormalizedTime_ = 0.0f;
    firstEvaluation_ = true;
}

void Animator::Rebind() {
    ++generation_;
    ResetToDefault();
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    if (table_) {
        Play(NameHash(stateName), layer, normalizedTime);
    } else {
        PlayWithoutTable(NameHash(stateName), stateName, normalizedTime);
    }
}

void Animator::Play(int stateHash, int /*layer*/, std::optional<float> normalizedTime) {
    if (!table_) {
        // The name is known only when it is the current state's.
        PlayWithoutTable(stateHash, stateHash == stateHash_ ? std::string(stateName_) : std::string(),
                         normalizedTime);
        return;
    }
    const auto index = table_->FindState(stateHash);
    if (!index) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "' has no state with hash " +
                     std::to_string(stateHash));
        return;
    }
    if (index == stateIndex_ && !normalizedTime) {
        return;
    }
    ++generation_;
    const double startAt = normalizedTime ? std::max(*normalizedTime, 0.0f) : 0.0;
    EnterState(index, startAt * table_->States()[*index].length);
}

void Animator::PlayWithoutTable(int stateHash, std::string_view stateName,
                                std::optional<float> normalizedTime) {
    if (stateHash == stateHash_ && !normalizedTime) {
        return;
    }
    ++generation_;
    stateHash_ = stateHash;
    stateName_ = std::string(stateName);
    stateTime_ = 0.0;
    playedNormalizedTime_ = normalizedTime ? std::max(*normalizedTime, 0.0f) : 0.0f;
    firstEvaluation_ = true;
    stateEntered_.Emit(stateHash_);
}

bool Animator::EnterState(std::optional<std::size_t> index, double time) {
    stateIndex_ = index ? index : table_->DefaultState();
    const AnimatorState& state = table_->States()[*stateIndex_];
    stateHash_ = state.hash;
    stateName_ = state.name;
    stateTime_ = time;
    firstEvaluation_ = true;
    const std::uint64_t generation = generation_;
    stateEntered_.Emit(stateHash_);
    return generation == generation_;
}

void Animator::Update(float deltaTime) {
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    Evaluate(std::max(deltaTime, 0.0f) * speed_);
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
    Evaluate((updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * speed_);
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    if (!keepStateOnDisable_) {
        Rebind();
    }
}

void Animator::Evaluate(float deltaTime) {
    // Keeps the table alive for this evaluation even if a listener replaces it.
    const std::shared_ptr<const AnimatorStateTable> table = table_;
    const std::uint64_t generation = generation_;
    if (!table || CurrentState() == nullptr) {
        stateTime_ += deltaTime;
        firstEvaluation_ = false;
        progressed_.Emit(stateHash_, NormalizedTime());
        return;
    }
    if (!TakeImmediateTransitions()) {
        return;
    }
    double remaining = deltaTime;
    for (int step = 0; step < kMaxStepsPerEvaluation; ++step) {
        const AnimatorState& state = *CurrentState();
        const double from = stateTime_;
        const double to = from + remaining;
        // The earliest exit moment in this stretch whose transition may be taken.
        const AnimatorTransition* exit = nullptr;
        double exitAt = kNever;
        for (const AnimatorTransition& t : table->Transitions()) {
            if (!t.exitTime || !AppliesHere(t)) {
                continue;
            }
            const double at = NextExitPoint(t, from, firstEvaluation_);
            if (at <= to && at < exitAt && ConditionsHold(t)) {
                exit = &t;
                exitAt = at;
            }
        }
        const double end = exit != nullptr ? exitAt : to;
        if (!FireEvents(state, from, end, firstEvaluation_)) {
            return;
        }
        stateTime_ = end;
        firstEvaluation_ = false;
        remaining = to - end;
        if (exit == nullptr) {
            break;
        }
        // The events up to the exit may have changed the parameters; if the transition no
        // longer holds, the exit moment passes and the state goes on.
        if (ConditionsHold(*exit)) {
            ConsumeTriggers(*exit);
            if (!EnterState(exit->to, 0.0) || !TakeImmediateTransitions()) {
                return;
            }
        }
    }
    if (generation == generation_) {
        progressed_.Emit(stateHash_, NormalizedTime());
    }
}

bool Animator::TakeImmediateTransitions() {
    const std::shared_ptr<const AnimatorStateTable> table = table_;
    for (int step = 0; step < kMaxStepsPerEvaluation; ++step) {
        const AnimatorState& state = *CurrentState();
        const AnimatorTransition* taken = nullptr;
        // Transitions from any state come first, then the current state's own, each in the
        // order they were added.
        for (int pass = 0; pass < 2 && taken == nullptr; ++pass) {
            for (const AnimatorTransition& t : table->Transitions()) {
                const bool fromAny = !t.from;
                if ((pass == 0) != fromAny || !AppliesHere(t)) {
                    continue;
                }
                if (t.exitTime) {
                    // A non-looping state already past its exit moment (played from beyond it, or
                    // its conditions failed then) leaves as soon as the conditions hold.
                    const double exitAt = static_cast<double>(*t.exitTime) * state.length;
                    if (state.loop || stateTime_ <= exitAt) {
                        continue;
                    }
                } else if (fromAny && !t.canTransitionToSelf &&
                           (t.to ? *t.to : *table->DefaultState()) == *stateIndex_) {
                    continue;
                }
                if (ConditionsHold(t)) {
                    taken = &t;
                    break;
                }
            }
        }
        if (taken == nullptr) {
            return true;
        }
        ConsumeTriggers(*taken);
        if (!EnterState(taken->to, 0.0)) {
            return false;
        }
    }
    return true;
}

bool Animator::AppliesHere(const AnimatorTransition& transition) const {
    return !transition.from || transition.from == stateIndex_;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::Trigger:
            holds = parameters_.IsTriggerSet(c.parameter);
            break;
        case AnimatorConditionMode::If:
            holds = parameters_.GetBool(c.parameter);
            break;
        case AnimatorConditionMode::IfNot:
            holds = !parameters_.GetBool(c.parameter);
            break;
        case AnimatorConditionMode::Greater:
            holds = parameters_.GetFloat(c.parameter) > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = parameters_.GetFloat(c.parameter) < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = parameters_.GetFloat(c.parameter) == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = parameters_.GetFloat(c.parameter) != c.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        if (c.mode == AnimatorConditionMode::Trigger) {
            parameters_.ResetTrigger(c.parameter);
        }
    }
}

double Animator::NextExitPoint(const AnimatorTransition& transition, double from, bool inclusive) const {
    const AnimatorState& state = *CurrentState();
    const double length = state.length;
    const double first = static_cast<double>(*transition.exitTime) * length;
    const bool ahead = inclusive ? first >= from : first > from;
    if (ahead) {
        return first;
    }
    if (!state.loop || length <= 0.0) {
        return kNever;
    }
    // A looping state passes the exit moment once per loop.
    double at = first + std::ceil((from - first) / length) * length;
    if (inclusive ? at < from : at <= from) {
        at += length;
    }
    return at;
}

bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool inclusive) {
    if (state.events.empty() || to < from) {
        return true;
    }
    const std::uint64_t generation = generation_;
    const auto fire = [&](const AnimatorEvent& event, double moment) {
        if (Crossed(moment, from, to, inclusive)) {
            const std::string name = event.name; // listeners may replace the table
            events_.Emit(name);
        }
        return generation == generation_;
    };
    const double length = state.length;
    if (!state.loop || length <= 0.0) {
        for (const AnimatorEvent& event : state.events) {
            if (!fire(event, event.time)) {
                return false;
            }
        }
        return true;
    }
    double loop = std::floor(from / length);
    const double lastLoop = std::floor(to / length);
    if (lastLoop - loop > kMaxLoopsPerEvaluation) {
        // Skips the events of loops beyond the bound.
        loop = lastLoop - kMaxLoopsPerEvaluation;
        from = loop * length;
        inclusive = true;
    }
    for (; loop <= lastLoop; loop += 1.0) {
        for (const AnimatorEvent& event : state.events) {
            if (!fire(event, loop * length + event.time)) {
                return false;
            }
        }
    }
    return true;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = CurrentState();
    if (state == nullptr) {
        return playedNormalizedTime_;
    }
    if (state->length <= 0.0f) {
        return firstEvaluation_ ? 0.0f : 1.0f;
    }
    return static_cast<float>(stateTime_ / state->length);
}

float Animator::CurrentStateLength() const {
    const AnimatorState* state = CurrentState();
    return state != nullptr ? state->length : 0.0f;
}

Connection Animator::OnEvent(std::string name, std::function<void()> handler) {
    return events_.Connect([name = std::move(name), handler = std::move(handler)](std::string_view event) {
        if (event == name) {
            handler();
        }
    });
}

} // namespace engine

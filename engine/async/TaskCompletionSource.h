#pragma once

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskState.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

// A task completed by hand, to bridge callback-style completions into awaitable tasks. Awaiters
// resume synchronously inside the call that sets the outcome.
//
// A source destroyed before it set an outcome leaves its task Canceled; coroutines awaiting that
// task are destroyed without being resumed, as nothing could ever resume them.
template <typename T = void> class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    TaskCompletionSource(TaskCompletionSource&& other) noexcept
        : state_(std::exchange(other.state_, nullptr)) {}
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::exchange(other.state_, nullptr);
        }
        return *this;
    }
    TaskCompletionSource(const TaskCompletionSource&) = delete;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = delete;
    ~TaskCompletionSource() { Abandon(); }

    Task<T> GetTask() const {
        if (!state_) {
            throw std::logic_error("TaskCompletionSource used after being moved from");
        }
        return Task<T>(state_);
    }

    // Each returns false, changing nothing, when the task has already completed.
    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) {
        return Complete([&](detail::TaskState<T>& state) { state.SetValue(std::move(value)); });
    }
    bool TrySetResult() requires std::is_void_v<T> {
        return Complete([](detail::TaskState<T>& state) { state.SetValue(); });
    }
    // An OperationCanceledException makes the task Canceled, anything else Faulted.
    bool TrySetException(std::exception_ptr error) {
        return Complete([&](detail::TaskState<T>& state) { state.SetError(std::move(error)); });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    template <typename SetOutcome> bool Complete(SetOutcome&& setOutcome) {
        // An awaiter resumed below may destroy this source; the local keeps the state alive.
        const std::shared_ptr<detail::TaskState<T>> state = state_;
        if (!state || state->IsCompleted()) {
            return false;
        }
        setOutcome(*state);
        state->RunContinuations();
        return true;
    }
    void Abandon() {
        if (state_ && !state_->IsCompleted()) {
            state_->Abandon();
        }
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

} // namespace engine

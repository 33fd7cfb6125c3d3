#pragma once

#include "engine/async/CoroutineOwner.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskState.h"
#include "engine/async/TaskStatus.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T = void> class Task;
template <typename T> class TaskCompletionSource;

namespace detail {

template <typename T> class TaskPromise;

// Resumes the awaiters of a finished task after its frame is gone, so nothing they do can reach a
// frame that is being torn down.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
        const std::shared_ptr<TaskStateBase> state = handle.promise().State();
        handle.destroy();
        state->RunContinuations();
    }
    void await_resume() const noexcept {}
};

template <typename T> class TaskPromiseCommon : public AsyncPromiseBase {
public:
    TaskPromiseCommon() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseCommon(const TaskPromiseCommon&) = delete;
    TaskPromiseCommon& operator=(const TaskPromiseCommon&) = delete;
    // A frame destroyed before it finished (its wait was torn down) leaves the task Canceled.
    ~TaskPromiseCommon() {
        if (!state_->IsCompleted()) {
            state_->Abandon();
        }
    }

    Task<T> get_return_object();
    // Tasks start at once and run until their first real wait.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { state_->SetError(std::current_exception()); }

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }

protected:
    std::shared_ptr<TaskState<T>> state_;
};

template <typename T> class TaskPromise final : public TaskPromiseCommon<T> {
public:
    // The defaulted parameter lets `co_return {a, b};` build a T.
    template <typename U = T>
    requires std::constructible_from<T, U&&>
    void return_value(U&& value) { this->state_->SetValue(std::forward<U>(value)); }
};

template <> class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    void return_void() { state_->SetValue(); }
};

template <typename T, bool MoveResult> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->IsCompleted(); }
    template <AsyncPromise Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        state_->AddAwaiter(CoroutineOwner(handle));
    }
    T await_resume() const {
        state_->RethrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (MoveResult) {
            return std::move(state_->Value());
        } else {
            return state_->Value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

} // namespace detail

// An asynchronous operation written as a coroutine. It starts running when called and goes on
// until its first wait; later parts run wherever its waits resume it (the scheduler's tick, or the
// completion of a task it awaits). `co_await` on a task gives its result or rethrows its exception.
//
// A Task is a cheap shared handle: copies see the same operation, and dropping every handle does
// not stop the coroutine. The coroutine frame belongs to what it waits on, never to the handle.
// A task nobody awaits is handed to Forget, so that its faults are reported.
//
// GCC 12 destroys a lambda or aggregate temporary made inside a co_await expression twice. Captures
// of `this`, pointers, references and plain numbers do not mind; anything owning a resource
// (shared_ptr, string, function) must be built in a statement before the co_await.
template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    static_assert(!std::is_reference_v<T>, "a task gives its result by value");

    // An already succeeded task.
    Task() requires std::is_void_v<T> : state_(std::make_shared<detail::TaskState<void>>()) {
        state_->SetValue();
    }
    Task(const Task&) = default;
    Task& operator=(const Task&) = default;
    ~Task() = default;

    static Task Completed() requires std::is_void_v<T> { return Task(); }
    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceledException()));
    }

    TaskStatus Status() const { return state_->Status(); }
    bool IsCompleted() const { return state_->IsCompleted(); }
    // The exception of a Canceled or Faulted task, null otherwise.
    std::exception_ptr Exception() const { return state_->Error(); }

    // The result of a succeeded task; rethrows the exception of a failed one and throws
    // std::logic_error while pending.
    decltype(auto) Result() const {
        if (!state_->IsCompleted()) {
            throw std::logic_error("Task::Result read while the task is pending");
        }
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(state_->Value());
        }
    }

    // Runs the callback once the task completes, or at once if it has. The callback must not
    // throw; if it does the exception is logged as an error.
    void OnCompleted(std::function<void()> callback) { state_->AddCallback(std::move(callback)); }

    // Lets the task run without anyone awaiting it. If it ends Faulted, its exception goes to
    // `onFault`, or to the log as an error without one; it never ends the process. Cancellation is silent.
    void Forget(std::function<void(std::exception_ptr)> onFault = nullptr) {
        const std::weak_ptr<detail::TaskStateBase> weak = state_;
        state_->AddCallback([weak, onFault = std::move(onFault)] {
            const auto state = weak.lock();
            if (!state || state->Status() != TaskStatus::Faulted) {
                return;
            }
            if (onFault) {
                onFault(state->Error());
            } else {
                detail::ReportUnobservedFault(state->Error());
            }
        });
    }

    // Awaiting copies the result; a result that cannot be copied can only be taken by awaiting
    // an rvalue task, which moves it out.
    auto operator co_await() const& noexcept requires(std::is_void_v<T> || std::copy_constructible<T>) {
        return detail::TaskAwaiter<T, false>(state_);
    }
    auto operator co_await() const&& noexcept {
        if constexpr (std::is_void_v<T> || std::copy_constructible<T>) {
            return detail::TaskAwaiter<T, false>(state_);
        } else {
            return detail::TaskAwaiter<T, true>(state_);
        }
    }

private:
    friend class detail::TaskPromiseCommon<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    // Never null.
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T> Task<T> detail::TaskPromiseCommon<T>::get_return_object() {
    return Task<T>(state_);
}

} // namespace engine

#pragma once

#include "engine/async/CoroutineOwner.h"
#include "engine/async/TaskStatus.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

// Outcome of one task and the work waiting for it, shared by the Task handles, the coroutine that
// produces it and the combinators that watch it.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return error_; }
    // Rethrows the stored exception of a Canceled or Faulted task.
    void RethrowIfFailed() const;

    // The state owns the awaiting frame until it completes. Only while pending.
    void AddAwaiter(CoroutineOwner coroutine);
    // Runs at once when already completed.
    void AddCallback(std::function<void()> callback);

    // Records a failure: an OperationCanceledException makes the task Canceled, anything else
    // Faulted. Continuations are left for RunContinuations.
    void SetError(std::exception_ptr error);
    // Resumes awaiters and runs callbacks in registration order, synchronously.
    void RunContinuations();
    // The producer is gone without an outcome: the task reads Canceled, and whatever waited on it
    // is destroyed without being resumed (it could never go on).
    void Abandon();

protected:
    void MarkSucceeded() { status_ = TaskStatus::Succeeded; }

private:
    struct Continuation {
        CoroutineOwner coroutine;
        std::function<void()> callback;
    };

    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <typename T> class TaskState final : public TaskStateBase {
public:
    template <typename U> void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
        MarkSucceeded();
    }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <> class TaskState<void> final : public TaskStateBase {
public:
    void SetValue() { MarkSucceeded(); }
};

// Where a faulted task that nobody awaits reports its exception when no handler was given.
void ReportUnobservedFault(const std::exception_ptr& error) noexcept;

} // namespace engine::detail

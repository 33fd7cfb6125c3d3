#include "engine/async/TaskState.h"

#include "engine/async/OperationCanceledException.h"

#include "engine/platform/Log.h"

#include <string>

namespace engine::detail {

void TaskStateBase::RethrowIfFailed() const {
    if ((status_ == TaskStatus::Canceled || status_ == TaskStatus::Faulted) && error_) {
        std::rethrow_exception(error_);
    }
}

void TaskStateBase::AddAwaiter(CoroutineOwner coroutine) {
    continuations_.push_back(Continuation{std::move(coroutine), nullptr});
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (IsCompleted()) {
        callback();
        return;
    }
    continuations_.push_back(Continuation{CoroutineOwner(), std::move(callback)});
}

void TaskStateBase::SetError(std::exception_ptr error) {
    error_ = std::move(error);
    try {
        std::rethrow_exception(error_);
    } catch (const OperationCanceledException&) {
        status_ = TaskStatus::Canceled;
    } catch (...) {
        status_ = TaskStatus::Faulted;
    }
}

void TaskStateBase::RunContinuations() {
    std::vector<Continuation> ready = std::exchange(continuations_, {});
    for (Continuation& continuation : ready) {
        if (continuation.coroutine) {
            continuation.coroutine.Resume();
        } else if (continuation.callback) {
            // A throwing callback must not unwind into the coroutine that just completed.
            try {
                continuation.callback();
            } catch (...) {
                ReportUnobservedFault(std::current_exception());
            }
        }
    }
}

void TaskStateBase::Abandon() {
    if (IsCompleted()) {
        return;
    }
    status_ = TaskStatus::Canceled;
    error_ =
        std::make_exception_ptr(OperationCanceledException("The task was torn down before it completed."));
    // Destroying the awaiters may release the last reference to this state: work on a local.
    std::vector<Continuation> dropped = std::exchange(continuations_, {});
    dropped.clear();
}

void ReportUnobservedFault(const std::exception_ptr& error) noexcept {
    if (!error) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved exception in asynchronous work: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved exception of unknown type in asynchronous work");
    }
}

} // namespace engine::detail

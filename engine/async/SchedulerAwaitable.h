#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CoroutineOwner.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/ScheduledWait.h"
#include "engine/async/SchedulerQueue.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// A wait on the task scheduler (a delay, the next frame, a condition), to be awaited once, inside a
// Task coroutine: `co_await scheduler.Delay(1.0, TimeKind::Real, token);`.
//
// A token already cancelled when awaited throws OperationCanceledException at once without
// suspending; one cancelled while waiting resumes the coroutine at once, inside Cancel(), throwing
// OperationCanceledException there. A scheduler destroyed while the coroutine waits destroys the
// coroutine, and a scheduler already gone makes the await throw OperationCanceledException.
class SchedulerAwaitable {
public:
    class Awaiter {
    public:
        Awaiter(std::weak_ptr<detail::SchedulerQueue> queue, std::shared_ptr<detail::ScheduledWait> wait,
                CancellationToken token)
            : queue_(std::move(queue)), wait_(std::move(wait)), token_(std::move(token)) {}

        bool await_ready() const noexcept { return !CanSuspend(); }

        template <detail::AsyncPromise Promise> bool await_suspend(std::coroutine_handle<Promise> handle) {
            const std::shared_ptr<detail::SchedulerQueue> queue = queue_.lock();
            if (!CanSuspend()) {
                return false;
            }
            wait_->coroutine = detail::CoroutineOwner(handle);
            queue->Add(wait_);
            // The wait owns its registration, which goes before the wait does: a plain pointer
            // (which std::function keeps without allocating) cannot outlive it.
            detail::ScheduledWait* const wait = wait_.get();
            wait_->registration = token_.Register([wait] { detail::SchedulerQueue::Cancel(*wait); });
            return true;
        }

        void await_resume() const {
            if (wait_->error) {
                std::rethrow_exception(wait_->error);
            }
            if (wait_->canceled || !wait_->finished) {
                throw OperationCanceledException();
            }
        }

    private:
        bool CanSuspend() const {
            const std::shared_ptr<detail::SchedulerQueue> queue = queue_.lock();
            return queue && !queue->IsClosed() && !token_.IsCancellationRequested();
        }

        std::weak_ptr<detail::SchedulerQueue> queue_;
        std::shared_ptr<detail::ScheduledWait> wait_;
        CancellationToken token_;
    };

    SchedulerAwaitable(std::weak_ptr<detail::SchedulerQueue> queue,
                       std::shared_ptr<detail::ScheduledWait> wait, CancellationToken token)
        : queue_(std::move(queue)), wait_(std::move(wait)), token_(std::move(token)) {}
    SchedulerAwaitable(SchedulerAwaitable&&) noexcept = default;
    SchedulerAwaitable& operator=(SchedulerAwaitable&&) noexcept = default;
    SchedulerAwaitable(const SchedulerAwaitable&) = delete;
    SchedulerAwaitable& operator=(const SchedulerAwaitable&) = delete;
    ~SchedulerAwaitable() = default;

    // Only an rvalue can be awaited, so one wait is never awaited twice.
    Awaiter operator co_await() && {
        if (!wait_) {
            throw std::logic_error("a scheduler wait was awaited twice");
        }
        return Awaiter(std::move(queue_), std::move(wait_), std::move(token_));
    }

private:
    std::weak_ptr<detail::SchedulerQueue> queue_;
    std::shared_ptr<detail::ScheduledWait> wait_;
    CancellationToken token_;
};

} // namespace engine

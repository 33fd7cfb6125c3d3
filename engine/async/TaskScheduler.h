#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/ScheduledCallback.h"
#include "engine/async/SchedulerAwaitable.h"
#include "engine/async/TimeSnapshot.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
class WaitPool;
}

// Resumes asynchronous tasks on the main loop. The world calls Tick once per frame, after the
// frame's updates; every wait completes inside a Tick, in the order the waits were started.
//
// Timing: a wait counts from the frame it was started in. Started during a Tick (by a coroutine that
// tick resumed), that is the tick's frame, and it is first checked at the next Tick. Started between
// ticks (during the frame's updates), it belongs to the coming frame: it takes that Tick's clocks
// and is checked from that Tick on. So a delay of 0 or less, like a condition that already holds,
// completes at the next Tick, and NextFrame completes at the first Tick of a later frame.
//
// Destroying the scheduler destroys every coroutine still waiting on it (their tasks read Canceled,
// and tasks awaiting those are destroyed in turn) and drops every pending callback unrun.
class TaskScheduler {
public:
    TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    TaskScheduler(TaskScheduler&&) = delete;
    TaskScheduler& operator=(TaskScheduler&&) = delete;
    ~TaskScheduler();

    void Tick(const TimeSnapshot& now);
    // The clocks of the last Tick (all zero before the first).
    const TimeSnapshot& Now() const;

    // Completes at the first Tick whose clock of the given kind is `seconds` past the start. Scaled
    // delays stand still while game time does.
    [[nodiscard]] SchedulerAwaitable Delay(double seconds, TimeKind kind, CancellationToken token = {});
    [[nodiscard]] SchedulerAwaitable NextFrame(CancellationToken token = {});
    // Checks the condition once per Tick; an exception it throws is rethrown in the waiting task. A
    // lambda capturing more than `this`, pointers, references or numbers is built before the
    // co_await statement (see Task.h on GCC 12).
    [[nodiscard]] SchedulerAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token = {});

    // Runs the callback at a Tick, with the timing of Delay. Cancelling the handle or the token
    // before then means it never runs. An exception it throws goes to the fault handler.
    ScheduledCallback ScheduleCallback(double delay, TimeKind kind, std::function<void()> callback,
                                       CancellationToken token = {});

    // Receives exceptions thrown by scheduled callbacks; without one they are logged as errors.
    void SetFaultHandler(std::function<void(std::exception_ptr)> handler);
    // Waits and callbacks not yet completed or cancelled.
    std::size_t PendingCount() const;

private:
    SchedulerAwaitable MakeAwaitable(std::shared_ptr<detail::ScheduledWait> wait,
                                     CancellationToken token) const;
    std::shared_ptr<detail::ScheduledWait> NewWait() const;

    std::shared_ptr<detail::SchedulerQueue> queue_;
    std::shared_ptr<detail::WaitPool> waits_;
};

} // namespace engine

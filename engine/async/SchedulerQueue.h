#pragma once

#include "engine/async/ScheduledWait.h"
#include "engine/async/TimeSnapshot.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// The pending waits of a task scheduler, shared with the awaitables it hands out so that an
// awaitable outliving its scheduler finds it gone instead of dangling.
class SchedulerQueue {
public:
    SchedulerQueue() = default;
    SchedulerQueue(const SchedulerQueue&) = delete;
    SchedulerQueue& operator=(const SchedulerQueue&) = delete;
    ~SchedulerQueue();

    // A wait added during a tick is anchored to that tick's clocks and first checked at the next
    // one; a wait added between ticks is anchored to and checked from the next tick.
    void Add(std::shared_ptr<ScheduledWait> wait);
    void Tick(const TimeSnapshot& now);
    // Destroys every suspended coroutine and drops every callback; further waits are refused.
    void Close();

    bool IsClosed() const { return closed_; }
    const TimeSnapshot& Now() const { return now_; }
    std::size_t PendingCount() const;
    void SetFaultHandler(std::function<void(std::exception_ptr)> handler) {
        faultHandler_ = std::move(handler);
    }

    // Ends a pending wait as cancelled; a waiting coroutine is resumed at once and throws
    // OperationCanceledException.
    static void Cancel(ScheduledWait& wait);

private:
    void Anchor(ScheduledWait& wait) const;
    bool IsDue(ScheduledWait& wait) const;
    void Fire(ScheduledWait& wait);

    TimeSnapshot now_;
    std::vector<std::shared_ptr<ScheduledWait>> active_;
    std::vector<std::shared_ptr<ScheduledWait>> incoming_;
    std::function<void(std::exception_ptr)> faultHandler_;
    bool ticking_ = false;
    bool closed_ = false;
};

} // namespace engine::detail

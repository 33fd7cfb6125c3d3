#include "engine/async/TaskScheduler.h"

#include "engine/async/ScheduledWait.h"
#include "engine/async/SchedulerQueue.h"
#include "engine/async/WaitPool.h"

#include <utility>

namespace engine {

TaskScheduler::TaskScheduler()
    : queue_(std::make_shared<detail::SchedulerQueue>()), waits_(std::make_shared<detail::WaitPool>()) {}

std::shared_ptr<detail::ScheduledWait> TaskScheduler::NewWait() const {
    return std::allocate_shared<detail::ScheduledWait>(
        detail::WaitPoolAllocator<detail::ScheduledWait>(waits_));
}

TaskScheduler::~TaskScheduler() {
    queue_->Close();
}

void TaskScheduler::Tick(const TimeSnapshot& now) {
    // A resumed coroutine may end the scheduler's owner; the queue lives to the end of the tick.
    const std::shared_ptr<detail::SchedulerQueue> queue = queue_;
    queue->Tick(now);
}

const TimeSnapshot& TaskScheduler::Now() const {
    return queue_->Now();
}

SchedulerAwaitable TaskScheduler::Delay(double seconds, TimeKind kind, CancellationToken token) {
    auto wait = NewWait();
    wait->condition = detail::ScheduledWait::Condition::Elapsed;
    wait->timeKind = kind;
    wait->seconds = seconds;
    return MakeAwaitable(std::move(wait), std::move(token));
}

SchedulerAwaitable TaskScheduler::NextFrame(CancellationToken token) {
    auto wait = NewWait();
    wait->condition = detail::ScheduledWait::Condition::NextFrame;
    return MakeAwaitable(std::move(wait), std::move(token));
}

SchedulerAwaitable TaskScheduler::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    auto wait = NewWait();
    wait->condition = detail::ScheduledWait::Condition::Predicate;
    wait->predicate = std::move(condition);
    return MakeAwaitable(std::move(wait), std::move(token));
}

ScheduledCallback TaskScheduler::ScheduleCallback(double delay, TimeKind kind, std::function<void()> callback,
                                                  CancellationToken token) {
    if (!callback || queue_->IsClosed() || token.IsCancellationRequested()) {
        return {};
    }
    auto wait = NewWait();
    wait->condition = detail::ScheduledWait::Condition::Elapsed;
    wait->timeKind = kind;
    wait->seconds = delay;
    wait->callback = std::move(callback);
    const std::weak_ptr<detail::ScheduledWait> weak = wait;
    wait->registration = token.Register([weak] {
        if (const auto pending = weak.lock()) {
            detail::SchedulerQueue::Cancel(*pending);
        }
    });
    queue_->Add(wait);
    return ScheduledCallback(weak);
}

void TaskScheduler::SetFaultHandler(std::function<void(std::exception_ptr)> handler) {
    queue_->SetFaultHandler(std::move(handler));
}

std::size_t TaskScheduler::PendingCount() const {
    return queue_->PendingCount();
}

SchedulerAwaitable TaskScheduler::MakeAwaitable(std::shared_ptr<detail::ScheduledWait> wait,
                                                CancellationToken token) const {
    return SchedulerAwaitable(queue_, std::move(wait), std::move(token));
}

} // namespace engine

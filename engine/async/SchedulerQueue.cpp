#include "engine/async/SchedulerQueue.h"

#include "engine/async/TaskState.h"

#include <stdexcept>
#include <utility>

namespace engine::detail {

namespace {

// Resets the ticking flag however the tick is left.
class TickGuard {
public:
    explicit TickGuard(bool& ticking) : ticking_(ticking) { ticking_ = true; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
    ~TickGuard() { ticking_ = false; }

private:
    bool& ticking_;
};

void Drop(ScheduledWait& wait, std::vector<CoroutineOwner>& frames) {
    wait.finished = true;
    wait.canceled = true;
    wait.registration.Unregister();
    wait.predicate = nullptr;
    wait.callback = nullptr;
    if (wait.coroutine) {
        frames.push_back(std::move(wait.coroutine));
    }
}

} // namespace

SchedulerQueue::~SchedulerQueue() {
    Close();
}

void SchedulerQueue::Add(std::shared_ptr<ScheduledWait> wait) {
    if (ticking_) {
        Anchor(*wait);
    }
    incoming_.push_back(std::move(wait));
}

void SchedulerQueue::Tick(const TimeSnapshot& now) {
    if (ticking_) {
        throw std::logic_error("TaskScheduler::Tick called from inside a tick");
    }
    const TickGuard guard(ticking_);
    now_ = now;
    for (std::shared_ptr<ScheduledWait>& wait : incoming_) {
        if (!wait->anchored) {
            Anchor(*wait);
        }
        active_.push_back(std::move(wait));
    }
    incoming_.clear();
    // Indexed: resumed coroutines add their next waits to incoming_, never to active_.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::shared_ptr<ScheduledWait> wait = active_[i];
        if (!wait->finished && IsDue(*wait)) {
            Fire(*wait);
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<ScheduledWait>& wait) { return wait->finished; });
}

void SchedulerQueue::Close() {
    closed_ = true;
    // Destroying a frame may, through its destructors, touch the queue again; repeat until empty.
    while (!active_.empty() || !incoming_.empty()) {
        std::vector<CoroutineOwner> frames;
        std::vector<std::shared_ptr<ScheduledWait>> waits = std::exchange(active_, {});
        for (std::shared_ptr<ScheduledWait>& wait : incoming_) {
            waits.push_back(std::move(wait));
        }
        incoming_.clear();
        // Every wait is ended before any frame is destroyed, so a cancellation raised by a
        // destructor finds nothing left to resume.
        for (const std::shared_ptr<ScheduledWait>& wait : waits) {
            Drop(*wait, frames);
        }
        frames.clear();
    }
}

std::size_t SchedulerQueue::PendingCount() const {
    std::size_t count = 0;
    for (const auto* list : {&active_, &incoming_}) {
        for (const std::shared_ptr<ScheduledWait>& wait : *list) {
            count += wait->finished ? 0 : 1;
        }
    }
    return count;
}

void SchedulerQueue::Cancel(ScheduledWait& wait) {
    if (wait.finished) {
        return;
    }
    wait.finished = true;
    wait.canceled = true;
    wait.registration.Unregister();
    // The predicate stays until the tick erases the wait: it may be the very code cancelling.
    wait.callback = nullptr;
    if (wait.coroutine) {
        CoroutineOwner coroutine = std::move(wait.coroutine);
        coroutine.Resume();
    }
}

void SchedulerQueue::Anchor(ScheduledWait& wait) const {
    wait.anchored = true;
    wait.anchorTime = now_.Time(wait.timeKind);
    wait.anchorFrame = now_.frameCount;
}

bool SchedulerQueue::IsDue(ScheduledWait& wait) const {
    switch (wait.condition) {
    case ScheduledWait::Condition::Elapsed:
        return wait.seconds <= 0.0 || now_.Time(wait.timeKind) >= wait.anchorTime + wait.seconds;
    case ScheduledWait::Condition::NextFrame:
        return now_.frameCount > wait.anchorFrame;
    case ScheduledWait::Condition::Predicate:
        try {
            return wait.predicate();
        } catch (...) {
            wait.error = std::current_exception();
            return true;
        }
    }
    return false;
}

void SchedulerQueue::Fire(ScheduledWait& wait) {
    wait.finished = true;
    wait.registration.Unregister();
    wait.predicate = nullptr;
    if (wait.coroutine) {
        CoroutineOwner coroutine = std::move(wait.coroutine);
        coroutine.Resume();
        return;
    }
    if (const std::function<void()> callback = std::exchange(wait.callback, nullptr)) {
        try {
            callback();
        } catch (...) {
            if (faultHandler_) {
                faultHandler_(std::current_exception());
            } else {
                ReportUnobservedFault(std::current_exception());
            }
        }
    }
}

} // namespace engine::detail

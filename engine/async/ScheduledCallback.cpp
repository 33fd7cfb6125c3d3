#include "engine/async/ScheduledCallback.h"

#include "engine/async/ScheduledWait.h"
#include "engine/async/SchedulerQueue.h"

namespace engine {

void ScheduledCallback::Cancel() {
    if (const auto wait = wait_.lock()) {
        detail::SchedulerQueue::Cancel(*wait);
    }
}

bool ScheduledCallback::IsPending() const {
    const auto wait = wait_.lock();
    return wait && !wait->finished;
}

} // namespace engine

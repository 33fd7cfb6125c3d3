#pragma once

#include <memory>

namespace engine {

namespace detail {
struct ScheduledWait;
}

// Handle of a callback scheduled on the task scheduler. Copies refer to the same callback; dropping
// every handle does not cancel it. A default handle refers to nothing.
class ScheduledCallback {
public:
    ScheduledCallback() = default;
    explicit ScheduledCallback(std::weak_ptr<detail::ScheduledWait> wait) : wait_(std::move(wait)) {}

    // The callback will not run; it is released at once. No-op once it has run.
    void Cancel();
    // True until the callback has run or been cancelled (or its scheduler is gone).
    bool IsPending() const;

private:
    std::weak_ptr<detail::ScheduledWait> wait_;
};

} // namespace engine

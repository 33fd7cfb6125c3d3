#pragma once

#include "core/services/GameInstance.h"
#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace vexium {

// A local notification waiting for its time.
struct ScheduledNotification {
    std::string title;
    std::string body;
    // Local time.
    engine::DateTime deliveryTime;
    // The scheduler brings it back after a device restart.
    bool rescheduleOnRestart = false;
};

// The local stand-in for the platform's notification scheduler. The desktop shows no notification:
// it keeps what is scheduled, which tests read.
class LocalNotificationScheduler {
public:
    static LocalNotificationScheduler& Current() {
        return GameInstance::Current().Part<LocalNotificationScheduler>();
    }

    // The scheduler gives no notification object (tests).
    bool refuseNew = false;
    // The device's offset from UTC; the system's own when not set (tests set it).
    std::optional<engine::TimeSpan> localOffset;

    void Initialize() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

    // A new notification scheduled at its local time, or nullptr when the scheduler gives none. The
    // pointer lives until the next change of the schedule.
    ScheduledNotification* Schedule(const std::string& title, const std::string& body,
                                    engine::DateTime deliveryTime);
    void CancelAll() { pending_.clear(); }
    const std::vector<ScheduledNotification>& Pending() const { return pending_; }

    engine::DateTime LocalNow(engine::DateTime utcNow) const;

private:
    bool initialized_ = false;
    std::vector<ScheduledNotification> pending_;
};

} // namespace vexium

/*
 * Keeps scheduled notifications in a list and converts UTC to device time.
 */
#include "online/platform/LocalNotificationScheduler.h"

#include <chrono>
#include <ctime>

namespace vexium {

namespace {

engine::TimeSpan SystemUtcOffset(engine::DateTime utcNow) {
    const std::time_t seconds = static_cast<std::time_t>(utcNow.ToUnixSeconds());
    std::tm local{};
    // The offset is the one in force at the given moment, so daylight saving counts; a failed
    // conversion falls back to UTC.
    if (localtime_r(&seconds, &local) == nullptr) {
        return engine::TimeSpan(0);
    }
    return std::chrono::duration_cast<engine::TimeSpan>(std::chrono::seconds(local.tm_gmtoff));
}

} // namespace

ScheduledNotification* LocalNotificationScheduler::Schedule(const std::string& title, const std::string& body,
                                                            engine::DateTime deliveryTime) {
    if (refuseNew) {
        return nullptr;
    }
    pending_.push_back(ScheduledNotification{title, body, deliveryTime, false});
    // The caller can still set rescheduleOnRestart through this pointer.
    return &pending_.back();
}

engine::DateTime LocalNotificationScheduler::LocalNow(engine::DateTime utcNow) const {
    // A zone two hours east of UTC turns 10:00 into 12:00. The system offset is computed even when
    // localOffset is set.
    return utcNow + localOffset.value_or(SystemUtcOffset(utcNow));
}

} // namespace vexium

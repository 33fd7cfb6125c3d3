#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// The schedule of local notifications. This build has no notification scheduler on the platform,
// so rebuilding the schedule only says so in the log.
class NotificationManager : public SingletonComponent<NotificationManager> {
public:
    // Cancels every scheduled notification and schedules the current set again.
    void RescheduleNotifications();

protected:
    NotificationManager& GetCurrentInstance() override { return *this; }
};

} // namespace vexium

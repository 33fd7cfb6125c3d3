#include "online/NotificationManager.h"

#include "engine/platform/Log.h"

namespace vexium {

void NotificationManager::RescheduleNotifications() {
    engine::Log::Debug("Notifications: the schedule is rebuilt (no scheduler on this platform)");
}

} // namespace vexium

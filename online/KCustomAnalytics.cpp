#include "online/KCustomAnalytics.h"

#include "engine/platform/Log.h"

#include <string>

namespace vexium {

void KCustomAnalytics::LevelUp(int level) {
    EventLog("player_level_up_" + std::to_string(level));
}

void KCustomAnalytics::EventLog(std::string_view log) {
    engine::Log::Debug("Analytics event: " + std::string(log));
}

} // namespace vexium

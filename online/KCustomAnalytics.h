#pragma once

#include <string_view>

namespace vexium {

// Named analytics events. No analytics service is connected yet: every event goes to the engine log
// at debug level, so what would be sent stays visible.
class KCustomAnalytics {
public:
    KCustomAnalytics() = delete;

    // "player_level_up_" followed by the new account level.
    static void LevelUp(int level);

    // The shared sender of every event.
    static void EventLog(std::string_view log);
};

} // namespace vexium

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
    // "{type}_tasks_amount_claimed_{amount}": type "daily" or "weekly", amount the claimed tasks of
    // that set.
    static void DailyWeeklyTasksAmountClaimed(std::string_view type, int amount);
    // "{type}_bar_rewards_nr_{nr}_reached": type "daily" or "weekly", nr the bar chest number 1 to 5.
    static void DailyWeeklyBarRewardReached(std::string_view type, int nr);

    // The shared sender of every event.
    static void EventLog(std::string_view log);
};

} // namespace vexium

#include "online/KCustomAnalytics.h"

#include "engine/platform/Log.h"

#include <string>

namespace vexium {

void KCustomAnalytics::LevelUp(int level) {
    EventLog("player_level_up_" + std::to_string(level));
}

void KCustomAnalytics::DailyWeeklyTasksAmountClaimed(std::string_view type, int amount) {
    EventLog(std::string(type) + "_tasks_amount_claimed_" + std::to_string(amount));
}

void KCustomAnalytics::DailyWeeklyBarRewardReached(std::string_view type, int nr) {
    EventLog(std::string(type) + "_bar_rewards_nr_" + std::to_string(nr) + "_reached");
}

void KCustomAnalytics::EventLog(std::string_view log) {
    engine::Log::Debug("Analytics event: " + std::string(log));
}

} // namespace vexium

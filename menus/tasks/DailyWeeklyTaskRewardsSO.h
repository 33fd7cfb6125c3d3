#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace vexium {

// The rewards of one chest on a task bar.
struct DailyWeeklyRewards {
    std::vector<RewardWithAmount> rewards;
};

// The five chests of the daily bar and the five of the weekly bar, at 20, 40, 60, 80 and 100 points,
// read from "Data/DailyWeeklyTaskRewards".
struct DailyWeeklyTaskRewardsSO {
    static constexpr std::string_view kAssetPath = "Data/DailyWeeklyTaskRewards";
    static constexpr int kChests = 5;

    std::vector<DailyWeeklyRewards> dailyRewards;
    std::vector<DailyWeeklyRewards> weeklyRewards;

    const std::vector<DailyWeeklyRewards>& Of(bool isWeekly) const {
        return isWeekly ? weeklyRewards : dailyRewards;
    }

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<DailyWeeklyTaskRewardsSO> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a bar without exactly five chests, a chest without a reward
    // (the bar shows each chest's first one), or a reward of an unknown kind, of Experience or of an
    // amount below 1.
    static DailyWeeklyTaskRewardsSO FromJson(const nlohmann::json& json);
};

} // namespace vexium

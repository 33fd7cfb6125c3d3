/*
 * Turns the task bars' reward data into two lists of chests, daily and weekly, and stops at the
 * first entry that breaks a rule. Load passes the parsed JSON to FromJson, which has ReadBar check
 * and fill the lists in file order, so a chest's place in the file is its index in the panel.
 */
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/RewardListJson.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

std::vector<DailyWeeklyRewards> ReadBar(const engine::JsonValue& bar) {
    const std::vector<engine::JsonValue> chests = bar.Elements();
    // The panel picks a chest by its index from 0 to 4, so a bar with four or six chests is turned
    // down before any is read.
    if (chests.size() != static_cast<std::size_t>(DailyWeeklyTaskRewardsSO::kChests)) {
        bar.Fail("holds " + std::to_string(chests.size()) + " chests, not " +
                 std::to_string(DailyWeeklyTaskRewardsSO::kChests));
    }
    std::vector<DailyWeeklyRewards> rewards;
    for (const engine::JsonValue& chest : chests) {
        const engine::JsonValue list = chest["rewards"];
        DailyWeeklyRewards entry{ReadRewardList(list)};
        // An empty list would leave the panel no first reward to draw.
        if (entry.rewards.empty()) {
            list.Fail("is empty; every chest grants something");
        }
        rewards.push_back(std::move(entry));
    }
    return rewards;
}

} // namespace

std::optional<DailyWeeklyTaskRewardsSO> DailyWeeklyTaskRewardsSO::Load(const engine::Resources& assets) {
    return LoadDataFile<DailyWeeklyTaskRewardsSO>(assets, kAssetPath,
                                                  {"Task bar rewards", "the task bars' chests grant nothing"},
                                                  [](const nlohmann::json& json) { return FromJson(json); });
}

DailyWeeklyTaskRewardsSO DailyWeeklyTaskRewardsSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    DailyWeeklyTaskRewardsSO config;
    config.dailyRewards = ReadBar(root["dailyRewards"]);
    config.weeklyRewards = ReadBar(root["weeklyRewards"]);
    return config;
}

} // namespace vexium

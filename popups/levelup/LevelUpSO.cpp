/*
 * Builds the level-up reward table from JSON and answers lookups by level. Load passes the parsed
 * data file to FromJson, which fills the table row by row, and RewardsOf later searches it in file
 * order. A refused row throws out of FromJson, so a partly filled table is never returned.
 */
#include "popups/levelup/LevelUpSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/RewardListJson.h"
#include "engine/persist/JsonValue.h"
#include "popups/RewardToShardHelper.h"

#include <string>

namespace vexium::levelup {

namespace {

// Far above any level an account reaches.
constexpr int kMaxRewardLevel = 10000;

} // namespace

std::vector<RewardWithAmount> LevelUpSO::RewardsOf(int level) const {
    // Repeated levels are not refused at load: with two rows for level 4, the earlier one answers
    // and the later one is not reached.
    for (const RewardLevel& entry : rewards) {
        if (entry.level == level) {
            return entry.rewards;
        }
    }
    return {};
}

std::optional<LevelUpSO> LevelUpSO::Load(const engine::Resources& assets) {
    return LoadDataFile<LevelUpSO>(assets, kAssetPath, {"Level-up rewards", "the level-ups grant nothing"},
                                   [](const nlohmann::json& json) { return FromJson(json); });
}

LevelUpSO LevelUpSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    LevelUpSO config;
    for (const engine::JsonValue& row : root["rewards"].Elements()) {
        RewardLevel entry;
        entry.level = row["level"].IntIn(2, kMaxRewardLevel);
        const engine::JsonValue list = row["rewards"];
        entry.rewards = ReadRewardList(list);
        const std::vector<engine::JsonValue> items = list.Elements();
        // One index walks both lists, so ReadRewardList has to keep one reward per JSON element,
        // in order, for the error to name the right item.
        for (std::size_t i = 0; i < entry.rewards.size(); ++i) {
            if (RewardToShardHelper::WholeWeaponType(entry.rewards[i].type).has_value()) {
                items[i]["type"].Fail(EnumExtensions::NameOf(entry.rewards[i].type) +
                                      " is a whole weapon, which the level-up popup does not grant");
            }
        }
        config.rewards.push_back(std::move(entry));
    }
    return config;
}

} // namespace vexium::levelup

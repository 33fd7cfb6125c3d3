#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

// In a namespace of its own: the run's level curve is a LevelUpSO too.
namespace vexium::levelup {

// The rewards of one account level.
struct RewardLevel {
    int level = 0;
    std::vector<RewardWithAmount> rewards;
};

// What the account level-up popup grants at each level, read from "Data/LevelUpRewards". A level
// without an entry grants nothing.
struct LevelUpSO {
    static constexpr std::string_view kAssetPath = "Data/LevelUpRewards";

    std::vector<RewardLevel> rewards;

    // The rewards of the first entry of that level; empty when there is none.
    std::vector<RewardWithAmount> RewardsOf(int level) const;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<LevelUpSO> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a level below 2 (the first level is where an account starts)
    // or a reward the popup cannot grant: Experience, a whole weapon (the popup grants the weapons of
    // their levels itself), an unknown kind or an amount below 1.
    static LevelUpSO FromJson(const nlohmann::json& json);
};

} // namespace vexium::levelup

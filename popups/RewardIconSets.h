#pragma once

#include "engine/persist/Resources.h"
#include "popups/RewardTypeToSprite.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace vexium {

// The reward icons' sets, read from "Data/RewardIcons" and shared by every icon template. The first
// set is also what a kind without a set of its own shows.
struct RewardIconSets {
    static constexpr std::string_view kAssetPath = "Data/RewardIcons";

    std::vector<RewardTypeToSprite> rewardTypeToSprites;

    // An empty table, with an error logged, when the file is missing or not sound: the icons then
    // show no picture.
    static std::shared_ptr<const RewardIconSets> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for an unknown kind, a kind given twice, an empty picture or an
    // empty table.
    static RewardIconSets FromJson(const nlohmann::json& json);
};

} // namespace vexium

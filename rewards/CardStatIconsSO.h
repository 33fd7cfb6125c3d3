#pragma once

#include "rewards/CardStatType.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// One stat icon: a sprite id of the look table.
struct CardStatIcons {
    CardStatType cardType = CardStatType::XpDrop;
    std::string statIcon;
};

// The icons of the card stats; the first entry of a type counts.
struct CardStatIconsSO {
    static constexpr std::string_view kAssetPath = "Rewards/CardStatIcons";

    std::vector<CardStatIcons> cardStatIcons;

    static CardStatIconsSO FromJson(const nlohmann::json& json);
};

} // namespace vexium
